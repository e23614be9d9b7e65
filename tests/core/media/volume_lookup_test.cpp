/*
 * Checks how a path is matched to the mount that holds it, and how the disk label and serial are
 * read for that path. All of this runs against a FakeVolumes table filled with mounts and symbolic
 * links. mountHolding picks a mount from a plain mount list. DiskLabelOfPath and DiskSerialOfPath
 * work on the whole table. They follow links, take the latest mount on a point, and take network
 * identities from the path or the mount source.
 */
#include "core/media/volume_lookup.h"

#include <gtest/gtest.h>

#include "support/fake_volumes.h"

namespace tunarium::media {
namespace {

using testing::FakeVolumes;

TEST(MountHolding, LongestMountPointOnWholeComponentsWins) {
    FakeVolumes v;
    v.mount("/", VolumeKind::Fixed, "root", "R");
    v.mount("/media/music", VolumeKind::Removable, "MUSIC", "M");
    v.mount("/media/music/inner", VolumeKind::Fixed, "INNER", "I");
    const auto mounts = v.mounts();
    struct Case {
        const char* path;
        const char* mountPoint;
    };
    // "/media/musicbox/" lands on "/" because a mount point must match whole path components, not
    // a text prefix. "/media/music" without a trailing slash still finds its own mount. "innerx"
    // falls back to "/media/music".
    for (const Case& c : {Case{"/home/u/", "/"}, Case{"/media/music/", "/media/music"},
                          Case{"/media/music", "/media/music"}, Case{"/media/musicbox/", "/"},
                          Case{"/media/music/inner/a/", "/media/music/inner"},
                          Case{"/media/music/innerx/", "/media/music"}}) {
        const Mount* m = mountHolding(mounts, c.path);
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->mountPoint, c.mountPoint) << c.path;
    }
    // A relative path matches no mount and gives a null pointer.
    EXPECT_EQ(mountHolding(mounts, "relative/dir/"), nullptr);
}

TEST(MountHolding, LaterMountOnTheSamePointHidesTheEarlier) {
    FakeVolumes v;
    v.mount("/mnt", VolumeKind::Fixed, "OLD", "1");
    v.mount("/mnt", VolumeKind::Removable, "NEW", "2");
    // Both mounts sit on "/mnt", and the label comes from the one mounted second.
    EXPECT_EQ(DiskLabelOfPath(v, "/mnt/a/"), "NEW");
}

TEST(DiskIdentity, LabelAndSerialOfTheVolumeHoldingThePath) {
    FakeVolumes v;
    // The root volume has an empty label but a serial. So the home path below gives an empty label
    // and still gives the root serial.
    v.mount("/", VolumeKind::Fixed, "", "0b7c2f7e-8a8e-4f53-9d1a-2b8f3c4d5e6f");
    v.mount("/media/u/STICK", VolumeKind::Removable, "STICK", "1A2B-3C4D");
    EXPECT_EQ(DiskLabelOfPath(v, "/media/u/STICK/Rock/"), "STICK");
    EXPECT_EQ(DiskSerialOfPath(v, "/media/u/STICK/Rock/"), "1A2B-3C4D");
    EXPECT_EQ(DiskLabelOfPath(v, "/home/u/Music/"), "");
    EXPECT_EQ(DiskSerialOfPath(v, "/home/u/Music/"), "0b7c2f7e-8a8e-4f53-9d1a-2b8f3c4d5e6f");
}

TEST(DiskIdentity, NetworkPathsGiveTheServerName) {
    FakeVolumes v;
    v.mount("/", VolumeKind::Fixed, "", "ROOT");
    v.mount("/mnt/nas", VolumeKind::Network, "", "", "nas.local:/export/music");
    struct Case {
        const char* path;
        const char* server;
    };
    // A backslash server path gives the server name as both label and serial. A lone backslash
    // gives empty texts. A path on a network mount gives the host part of its source, the text
    // before the colon.
    for (const Case& c :
         {Case{"\\\\server\\share\\folder\\", "server"}, Case{"\\\\server", "server"},
          Case{"\\", ""}, Case{"/mnt/nas/Jazz/", "nas.local"}}) {
        EXPECT_EQ(DiskLabelOfPath(v, c.path), c.server) << c.path;
        EXPECT_EQ(DiskSerialOfPath(v, c.path), c.server) << c.path;
    }
    // The server names come from the path or the mount source alone, so the fake's network
    // identity query is never used.
    EXPECT_EQ(v.networkIdentityQueries, 0);
}

TEST(DiskIdentity, SymbolicLinksAreFollowedToTheirVolume) {
    FakeVolumes v;
    v.mount("/", VolumeKind::Fixed, "", "ROOT");
    v.mount("/data", VolumeKind::Fixed, "DATA", "DATA-UUID");
    // "/home/u/Music" lies on the root volume, but the link sends it to "/data", so the DATA
    // identity is expected.
    v.addLink("/home/u/Music", "/data/Music");
    EXPECT_EQ(DiskLabelOfPath(v, "/home/u/Music/Pop/"), "DATA");
    EXPECT_EQ(DiskSerialOfPath(v, "/home/u/Music/Pop/"), "DATA-UUID");
}

TEST(DiskIdentity, NoMountGivesEmptyTexts) {
    FakeVolumes v;
    // With no mounts at all, both lookups give empty texts rather than failing.
    EXPECT_EQ(DiskLabelOfPath(v, "/x/"), "");
    EXPECT_EQ(DiskSerialOfPath(v, "/x/"), "");
}

}  // namespace
}  // namespace tunarium::media
