/*
 * Checks that mediaChanges compares an earlier and a later mount list and reports only optical and
 * removable volumes. Volumes that left are listed before volumes that arrived, and fixed and
 * network mounts are ignored either way.
 */
#include <gtest/gtest.h>

#include "core/media/media_watcher.h"

namespace tunarium::media {
namespace {

// Builds a Mount from its mount point, kind and source, leaving every other field at its default.
Mount mount(std::string point, VolumeKind kind, std::string source) {
    Mount m;
    m.mountPoint = std::move(point);
    m.kind = kind;
    m.source = std::move(source);
    return m;
}

TEST(MediaChanges, OpticalAndRemovableOnlyUnmountsFirst) {
    const Mount root = mount("/", VolumeKind::Fixed, "/dev/vda");
    const Mount discA = mount("/media/cdrom0", VolumeKind::Optical, "/dev/sr0");
    const Mount stick = mount("/media/u/STICK", VolumeKind::Removable, "/dev/sdb1");
    const Mount nas = mount("/mnt/nas", VolumeKind::Network, "nas:/x");
    const Mount data = mount("/data", VolumeKind::Fixed, "/dev/vdb");
    // Another disc in the same drive at the same place, seen between two reads.
    const Mount discB = mount("/media/cdrom0", VolumeKind::Optical, "/dev/sr1");

    // Traced: discA is missing from the later list, so it is unmounted. discB shares discA's mount
    // point but has another source, so it counts as a new volume. stick and discB are mounted in
    // later-list order. data is Fixed and nas is unchanged, so neither appears.
    const auto changes = mediaChanges({root, discA, nas}, {root, stick, nas, data, discB});
    const std::vector<MediaChange> expected = {{MediaChange::What::Unmounted, discA},
                                               {MediaChange::What::Mounted, stick},
                                               {MediaChange::What::Mounted, discB}};
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(mediaChanges({root, discA}, {root, discA}).empty());
    // A network and a fixed volume appearing give no change at all.
    EXPECT_TRUE(mediaChanges({root}, {root, nas, data}).empty());
}

}  // namespace
}  // namespace tunarium::media
