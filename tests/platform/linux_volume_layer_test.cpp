/*
 * Checks how LinuxVolumeLayer turns a mount table, an fstab and sysfs device numbers into mounts,
 * kinds, labels, serials and optical drives. SetUp writes each of these tables into a temporary
 * folder and points LinuxVolumePaths at them. Each test changes paths only before it builds a
 * layer from them. Labels and serials are read through media::DiskLabelOfPath and
 * DiskSerialOfPath, so the layer is tested the way those helpers see it. A last test reads the
 * host's real tables and only asks that the root is found.
 */
#include "platform/linux_volume_layer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/media/volume_lookup.h"
#include "support/temp_dir.h"

namespace tunarium::platform {
namespace {

namespace fs = std::filesystem;
using media::VolumeKind;

// True only when stat succeeds and the node is a block device. A missing path and a regular file
// both give false, which lets the udev test skip on hosts without a loop device.
bool isBlockDevice(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISBLK(st.st_mode);
}

// A fake /proc, /etc, /dev/disk and /sys in a temporary folder.
class LinuxVolumeLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Five mounts: a root on a device that does not exist, an optical disc on 11:0, an NFS
        // share, a loop device on 7:0 whose mount point holds an octal-escaped space, and a tmpfs.
        // The kinds expected in KindsAndServersFromTheMountTable follow from these lines together
        // with the sysfs files written below.
        paths.mountinfo = dir.write("mountinfo",
                                    "28 1 0:99 / / rw - ext4 /dev/nonexistent-root rw\n"
                                    "36 28 11:0 / /media/u/DISC ro - iso9660 /dev/sr0 ro\n"
                                    "40 28 0:45 / /mnt/nas rw - nfs4 nas.local:/export rw\n"
                                    "43 28 7:0 / /media/u/MY\\040STICK rw - vfat /dev/loop0 rw\n"
                                    "44 28 0:46 / /run/user/1000 rw - tmpfs tmpfs rw\n")
                              .string();
        // /dev/sr0 appears twice, once at the point where it is mounted now, and /dev/sr1 has a
        // trailing slash. The drive-order test expects the repeated mount to be dropped and the
        // slash to be removed.
        paths.fstab = dir.write("fstab",
                                "/dev/sr0 /media/cdrom0 udf,iso9660 user,noauto 0 0\n"
                                "/dev/sr1 /media/cdrom1/ udf,iso9660 user,noauto 0 0\n"
                                "/dev/sr0 /media/u/DISC iso9660 user,noauto 0 0\n")
                          .string();
        // These udev link folders are only named here and are not created. In every test except
        // the udev one the layer therefore finds no links.
        paths.diskByLabel = (dir / "by-label").string();
        paths.diskByUuid = (dir / "by-uuid").string();
        paths.sysClassBlock = (dir / "class-block").string();
        paths.sysDevBlock = (dir / "dev-block").string();
        // With blkid off, labels and serials can come only from udev links or from the mount
        // point, so the results do not depend on the host's disks.
        paths.probeWithBlkid = false;
        // The sr0 and sr1 numbers match the 11:0 in mountinfo. Only 7:0 is marked removable, and
        // the tests expect the stick on 7:0 to be Removable while the root on 0:99, which has no
        // sysfs entry, is Fixed.
        dir.write("class-block/sr1/dev", "11:1\n");
        dir.write("class-block/sr0/dev", "11:0\n");
        dir.write("class-block/vda/dev", "254:0\n");
        dir.write("dev-block/7:0/removable", "1\n");
    }

    // Compares against the unescaped mount point the layer reports. It throws instead of returning
    // a default, so a missing mount fails the test instead of passing a wrong value.
    const media::Mount& mountAt(const std::vector<media::Mount>& mounts, std::string_view point) {
        for (const auto& m : mounts)
            if (m.mountPoint == point)
                return m;
        throw std::runtime_error("no mount at " + std::string(point));
    }

    testing::TempDir dir;
    LinuxVolumePaths paths;
};

// Every mountinfo line becomes a mount, tmpfs included, giving five. The NFS server is the part of
// the source before the colon.
TEST_F(LinuxVolumeLayerTest, KindsAndServersFromTheMountTable) {
    LinuxVolumeLayer layer(paths);
    const auto mounts = layer.mounts();
    ASSERT_EQ(mounts.size(), 5u);
    EXPECT_EQ(mountAt(mounts, "/").kind, VolumeKind::Fixed);
    EXPECT_EQ(mountAt(mounts, "/media/u/DISC").kind, VolumeKind::Optical);
    EXPECT_EQ(mountAt(mounts, "/mnt/nas").kind, VolumeKind::Network);
    EXPECT_EQ(mountAt(mounts, "/mnt/nas").server, "nas.local");
    EXPECT_EQ(mountAt(mounts, "/media/u/MY STICK").kind, VolumeKind::Removable);
    EXPECT_EQ(mountAt(mounts, "/run/user/1000").kind, VolumeKind::Fixed);
}

// The label is the last name of the mount point that holds the path: /media/u/MY STICK/Pop/ gives
// MY STICK, and /run/user/1000/x/ gives 1000. A path under the root mount gives an empty label,
// because / has no last name. For a network mount the serial is the server name.
TEST_F(LinuxVolumeLayerTest, WithoutUdevOrBlkidTheLabelIsTheMountPointsLastName) {
    LinuxVolumeLayer layer(paths);
    EXPECT_EQ(media::DiskLabelOfPath(layer, "/media/u/MY STICK/Pop/"), "MY STICK");
    EXPECT_EQ(media::DiskSerialOfPath(layer, "/media/u/MY STICK/Pop/"), "");
    EXPECT_EQ(media::DiskLabelOfPath(layer, "/run/user/1000/x/"), "1000");
    EXPECT_EQ(media::DiskLabelOfPath(layer, "/home/u/"), "");
    EXPECT_EQ(media::DiskSerialOfPath(layer, "/mnt/nas/Jazz/"), "nas.local");
}

// The links point at /dev/loop0, which is the source of the stick mount, so a real block device
// must exist there. The label link name is udev-escaped, and the vfat uuid comes back upper-cased.
// The OTHER link points at a device that no mount uses, and the test expects it to be ignored.
TEST_F(LinuxVolumeLayerTest, UdevLinksGiveLabelAndSerial) {
    if (!isBlockDevice("/dev/loop0"))
        GTEST_SKIP() << "no /dev/loop0 to point links at";
    fs::create_directories(paths.diskByLabel);
    fs::create_directories(paths.diskByUuid);
    fs::create_symlink("/dev/loop0", fs::path(paths.diskByLabel) / "MY\\x20MUSIC");
    fs::create_symlink("/dev/nonexistent", fs::path(paths.diskByLabel) / "OTHER");
    fs::create_symlink("/dev/loop0", fs::path(paths.diskByUuid) / "1a2b-3c4d");
    LinuxVolumeLayer layer(paths);
    EXPECT_EQ(media::DiskLabelOfPath(layer, "/media/u/MY STICK/Pop/"), "MY MUSIC");
    EXPECT_EQ(media::DiskSerialOfPath(layer, "/media/u/MY STICK/Pop/"), "1A2B-3C4D");

    // udev knows the device but gives it no label: the filesystem has none.
    fs::remove(fs::path(paths.diskByLabel) / "MY\\x20MUSIC");
    // The same layer object is reused after the link is removed. This expectation holds only if
    // the links are read at lookup time and not once at construction.
    EXPECT_EQ(media::DiskLabelOfPath(layer, "/media/u/MY STICK/Pop/"), "");
}

TEST_F(LinuxVolumeLayerTest, OpticalDrivesMountedNowThenDeclaredInDriveOrder) {
    LinuxVolumeLayer layer(paths);
    // Drives that are mounted now come first, followed by the fstab entries. The fstab line for
    // /dev/sr0 at /media/u/DISC repeats a current mount and is not listed a second time.
    const std::vector<media::OpticalDrive> expected = {{"/dev/sr0", "/media/u/DISC"},
                                                       {"/dev/sr0", "/media/cdrom0"},
                                                       {"/dev/sr1", "/media/cdrom1"}};
    EXPECT_EQ(layer.opticalDrives(), expected);
}

TEST_F(LinuxVolumeLayerTest, MissingTablesGiveEmptyLists) {
    // Missing mountinfo, fstab and sysfs files count as empty tables, not as errors, so every
    // query still returns with an empty result.
    paths.mountinfo = (dir / "none").string();
    paths.fstab = (dir / "none").string();
    paths.sysClassBlock = (dir / "none").string();
    LinuxVolumeLayer layer(paths);
    EXPECT_TRUE(layer.mounts().empty());
    EXPECT_TRUE(layer.opticalDrives().empty());
    EXPECT_EQ(media::DiskLabelOfPath(layer, "/x/"), "");
}

// Uses the default LinuxVolumePaths, so it reads the host's own tables. The only assumption about
// the host is that / is a mount point.
TEST(LinuxVolumeLayerSystem, TheRealMountTableHoldsTheRoot) {
    LinuxVolumeLayer layer;
    const auto v = media::volumeOfPath(layer, "/");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->mount.mountPoint, "/");
}

}  // namespace
}  // namespace tunarium::platform
