/*
 * Drives MountinfoWatcher over FakeVolumes. Each processChange call returns the disc and removable
 * changes since its last look, and it passes them to the callback only while the watcher is
 * enabled. A watcher built on an unreadable table gets no descriptor and never signals.
 */
#include "platform/mountinfo_watcher.h"

#include <gtest/gtest.h>

#include "support/fake_volumes.h"

namespace tunarium::platform {
namespace {

using media::MediaChange;
using media::VolumeKind;

TEST(MountinfoWatcher, ReportsDiscsAndSticksOnlyWhileEnabled) {
    testing::FakeVolumes volumes;
    volumes.mount("/", VolumeKind::Fixed, "", "ROOT");
    volumes.addOpticalDrive("/dev/sr0", "/media/cdrom0");
    MountinfoWatcher watcher(volumes);
    std::vector<MediaChange> seen;
    watcher.setCallback([&](const MediaChange& c) { seen.push_back(c); });

    volumes.insertDisc("/dev/sr0", "DISC", "1111-2222");
    volumes.mount("/data", VolumeKind::Fixed, "DATA", "D");
    // Both the disc and the fixed /data mount appeared, yet only one change comes back, because
    // the fixed mount is not reported.
    EXPECT_EQ(watcher.processChange().size(), 1u);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].what, MediaChange::What::Mounted);
    EXPECT_EQ(seen[0].mount.mountPoint, "/media/cdrom0");

    // While disabled, the eject is still found and returned, which is why nothing is left over to
    // replay after enabling. The callback is not called.
    watcher.setEnabled(false);
    volumes.ejectDisc("/dev/sr0");
    EXPECT_EQ(watcher.processChange().size(), 1u);
    EXPECT_EQ(seen.size(), 1u) << "a disabled watcher calls nothing";

    // Enabling again does not replay what happened while disabled.
    watcher.setEnabled(true);
    EXPECT_TRUE(watcher.processChange().empty());
    volumes.mount("/media/u/STICK", VolumeKind::Removable, "STICK", "AAAA-BBBB");
    watcher.processChange();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].mount.mountPoint, "/media/u/STICK");
}

TEST(MountinfoWatcher, AnUnreadableTableNeverSignals) {
    testing::FakeVolumes volumes;
    // The second argument is the table to watch. Because it cannot be read, fd() is -1 and a
    // zero-timeout wait returns false at once.
    MountinfoWatcher watcher(volumes, "/nonexistent/mountinfo");
    EXPECT_EQ(watcher.fd(), -1);
    EXPECT_FALSE(watcher.waitForChange(0));
}

}  // namespace
}  // namespace tunarium::platform
