// End to end through a real loop-mounted ext4 volume; skipped where mounting is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/media/availability.h"
#include "core/media/volume_lookup.h"
#include "platform/linux_volume_layer.h"
#include "platform/mountinfo_watcher.h"
#include "support/temp_dir.h"

namespace tunarium::platform {
namespace {

namespace fs = std::filesystem;

// The UUID given to mkfs. The test expects DiskSerialOfPath to return it exactly as written, since
// ext4 serials are passed through unchanged.
constexpr const char* kUuid = "3f1c2b4a-5d6e-4f70-8a9b-0c1d2e3f4a5b";

// Output is discarded and std::system's status is returned. Callers treat only zero as success.
int run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

// Mounts a fresh ext4 image labelled MUSIC; unmounts it however the test ends.
class LoopMount {
public:
    // Each step runs only if the one before it succeeded. A failed truncate or mkfs returns early
    // with mounted_ still false, and the test then skips instead of failing.
    explicit LoopMount(const testing::TempDir& dir)
        : image_(dir / "music.img"), point_(dir / "mnt") {
        fs::create_directories(point_);
        if (run("truncate -s 8M '" + image_.string() + "'") != 0)
            return;
        if (run("mkfs.ext4 -q -F -L MUSIC -U " + std::string(kUuid) + " '" + image_.string() +
                "'") != 0)
            return;
        mounted_ = run("mount -o loop '" + image_.string() + "' '" + point_.string() + "'") == 0;
    }
    ~LoopMount() { unmount(); }
    LoopMount(const LoopMount&) = delete;
    LoopMount& operator=(const LoopMount&) = delete;

    // Clears mounted_ whichever way umount ends, so the destructor runs no second umount after an
    // explicit one.
    void unmount() {
        if (mounted_)
            run("umount '" + point_.string() + "'");
        mounted_ = false;
    }
    bool mounted() const { return mounted_; }
    const fs::path& point() const { return point_; }

private:
    fs::path image_;
    fs::path point_;
    bool mounted_ = false;
};

// The watcher exists before the mount so that it sees both the mount and the unmount. The same
// catalog record is checked while mounted and again after unmounting, so its count moves from
// available to unavailable.
TEST(LoopMount, RealVolumeLabelSerialAndAvailability) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    testing::TempDir dir;
    LinuxVolumeLayer layer;
    MountinfoWatcher watcher(layer);
    // Built in place with emplace because LoopMount can be neither copied nor moved. Its
    // destructor still unmounts when an assertion ends the test early.
    std::optional<LoopMount> loop;
    loop.emplace(dir);
    if (!loop->mounted())
        GTEST_SKIP() << "mounting a loop image was refused";

    EXPECT_TRUE(watcher.waitForChange(5000)) << "mounting must signal the mount table";

    const std::string folder = loop->point().string() + "/Rock/";
    fs::create_directories(folder);
    {
        // An empty file is enough here, because CheckAvailability is given fileExistsOnDisk.
        std::FILE* f = std::fopen((folder + "a.mp3").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    const auto volume = media::volumeOfPath(layer, folder);
    ASSERT_TRUE(volume.has_value());
    EXPECT_EQ(volume->mount.mountPoint, loop->point().string());
    EXPECT_EQ(volume->mount.fsType, "ext4");
    EXPECT_EQ(media::DiskLabelOfPath(layer, folder), "MUSIC");
    EXPECT_EQ(media::DiskSerialOfPath(layer, folder), kUuid);

    // The record holds the folder, the file name and the volume serial. CheckAvailability checks
    // it using that data and the layer.
    app::Session session;
    catalog::Record r;
    r.set(catalog::Field::Path, folder);
    r.set(catalog::Field::Filename, "a.mp3");
    r.set(catalog::Field::Serial, kUuid);
    session.catalog.append(r);
    EXPECT_EQ(media::CheckAvailability(session, layer, false, media::fileExistsOnDisk).available,
              1u);

    loop->unmount();
    EXPECT_TRUE(watcher.waitForChange(5000)) << "unmounting must signal the mount table";
    EXPECT_EQ(media::CheckAvailability(session, layer, false, media::fileExistsOnDisk).unavailable,
              1u);
}

}  // namespace
}  // namespace tunarium::platform
