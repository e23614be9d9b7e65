/*
 * Unit tests for the pure text helpers: parsing mountinfo and fstab lines, undoing octal and udev
 * hex escapes, shaping volume serials by filesystem type, and deciding which filesystem types are
 * network ones and which device names are optical. Every case feeds literal strings and compares
 * the result with expected fields, so no files or devices are touched.
 */
#include "platform/mount_text.h"

#include <gtest/gtest.h>

namespace tunarium::platform {
namespace {

// The optional tags between the options and the lone dash are skipped. The line with too few
// fields and the line that ends at the dash are dropped, and a last line with no newline still
// counts, which leaves five entries. The root field is kept apart from the mount point, as /sub
// shows.
TEST(ParseMountinfo, FieldsEscapesAndOptionalTags) {
    const std::string text =
        "28 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
        "36 28 11:0 / /media/u/MY\\040DISC ro,nosuid master:7 shared:9 - iso9660 /dev/sr0 ro\n"
        "40 28 0:45 / /mnt/nas rw - nfs4 nas.local:/export/music rw,vers=4.2\n"
        "41 28 0:46 /sub /mnt/back\\134slash\\011tab rw - ext4 /dev/sdb1 rw\n"
        "broken line\n"
        "42 28 0:47 / /x rw -\n"
        "43 28 7:0 / /mnt/loop rw - ext4 /dev/loop0 rw";  // no final newline
    const auto lines = parseMountinfo(text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (MountinfoLine{"254:0", "/", "/", "ext4", "/dev/vda"}));
    EXPECT_EQ(lines[1], (MountinfoLine{"11:0", "/", "/media/u/MY DISC", "iso9660", "/dev/sr0"}));
    EXPECT_EQ(lines[2],
              (MountinfoLine{"0:45", "/", "/mnt/nas", "nfs4", "nas.local:/export/music"}));
    EXPECT_EQ(lines[3].mountPoint, "/mnt/back\\slash\ttab");
    EXPECT_EQ(lines[3].root, "/sub");
    EXPECT_EQ(lines[4].mountPoint, "/mnt/loop");
}

// An escape is a backslash followed by exactly three octal digits. A\04 has only two digits, a\08
// has a non-octal digit, and a lone backslash has none, so all three come back unchanged.
TEST(UnescapeMountField, OnlyThreeOctalDigitsAreAnEscape) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"a\\040b", "a b"}, Case{"\\012", "\n"}, Case{"\\134", "\\"}, Case{"a\\04", "a\\04"},
          Case{"a\\08x", "a\\08x"}, Case{"\\", "\\"}, Case{"plain", "plain"}}) {
        EXPECT_EQ(unescapeMountField(c.in), c.out) << c.in;
    }
}

// A udev escape is a backslash, an x and two hex digits, and each one is put back as a raw byte,
// so multi-byte text is rebuilt. A short escape or one with non-hex digits stays as written.
TEST(UnescapeUdevName, HexEscapes) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"MY\\x20DISC", "MY DISC"}, Case{"a\\x2fb", "a/b"},
          Case{"\\xc3\\xa9t\\xc3\\xa9", "\xc3\xa9t\xc3\xa9"}, Case{"bad\\x2", "bad\\x2"},
          Case{"bad\\xzz", "bad\\xzz"}, Case{"MUSIC", "MUSIC"}}) {
        EXPECT_EQ(unescapeUdevName(c.in), c.out) << c.in;
    }
}

// vfat and exfat UUIDs are upper-cased. For the 16-hex-digit ntfs3 and fuseblk UUIDs only the last
// eight digits are kept, split into two groups of four: 0123456789abcdef gives 89AB-CDEF. Other
// types, including btrfs with the same 16 digits, pass through unchanged, and so does an empty
// UUID.
TEST(FormatVolumeSerial, ThirtyTwoBitSerialsUpperCaseOthersAsShown) {
    struct Case {
        const char* fsType;
        const char* uuid;
        const char* serial;
    };
    for (const Case& c :
         {Case{"vfat", "1a2b-3c4d", "1A2B-3C4D"}, Case{"exfat", "0A1B-2C3D", "0A1B-2C3D"},
          Case{"ntfs3", "0123456789abcdef", "89AB-CDEF"},
          Case{"fuseblk", "0123456789ABCDEF", "89AB-CDEF"},
          Case{"ext4", "0b7c2f7e-8a8e-4f53-9d1a-2b8f3c4d5e6f",
               "0b7c2f7e-8a8e-4f53-9d1a-2b8f3c4d5e6f"},
          Case{"iso9660", "2023-05-01-12-00-00-00", "2023-05-01-12-00-00-00"},
          Case{"btrfs", "0123456789abcdef", "0123456789abcdef"}, Case{"ext4", "", ""}}) {
        EXPECT_EQ(formatVolumeSerial(c.fsType, c.uuid), c.serial) << c.fsType << " " << c.uuid;
    }
}

// fuse.sshfs counts as a network type while plain fuse, fuseblk and fuse.ntfs-3g do not, so fuse
// subtypes are judged by name. The server is taken from host:path, the slash and backslash share
// forms, user@host:, a bracketed IPv6 address, and URLs with a user or a port. A source in none of
// these forms is its own server.
TEST(NetworkMounts, TypesAndServerNames) {
    for (const char* type : {"nfs", "nfs4", "cifs", "smb3", "sshfs", "fuse.sshfs", "9p", "davfs"})
        EXPECT_TRUE(isNetworkFsType(type)) << type;
    for (const char* type : {"ext4", "fuse", "fuseblk", "tmpfs", "iso9660", "fuse.ntfs-3g"})
        EXPECT_FALSE(isNetworkFsType(type)) << type;

    struct Case {
        const char* source;
        const char* server;
    };
    for (const Case& c :
         {Case{"nas.local:/export/music", "nas.local"}, Case{"//fileserver/music", "fileserver"},
          Case{"\\\\fileserver\\music", "fileserver"}, Case{"u@box:/home/u", "box"},
          Case{"box:", "box"}, Case{"[fe80::1]:/export", "fe80::1"},
          Case{"https://dav.example.org:8443/remote.php", "dav.example.org"},
          Case{"http://user@dav.example.org/x", "dav.example.org"},
          Case{"hostshare", "hostshare"}}) {
        EXPECT_EQ(serverOfMountSource(c.source), c.server) << c.source;
    }
}

TEST(ParseFstab, EntriesCommentsAndOpticalNames) {
    // Covers a comment, an indented comment, a blank line, a CRLF ending and a line with a single
    // field. The UUID= root line is kept, which makes three entries, and mount points lose their
    // trailing slash and their octal escapes.
    const auto entries = parseFstab(
        "# /etc/fstab\n"
        "UUID=1234 / ext4 errors=remount-ro 0 1\n"
        "\n"
        "/dev/sr0   /media/cdrom0/  udf,iso9660 user,noauto 0 0\n"
        "/dev/cdrom1 /media/My\\040CD iso9660 user,noauto\r\n"
        "   # indented comment\n"
        "broken\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1], (FstabEntry{"/dev/sr0", "/media/cdrom0", "udf,iso9660"}));
    EXPECT_EQ(entries[2], (FstabEntry{"/dev/cdrom1", "/media/My CD", "iso9660"}));

    // Accepted: sr followed by digits, cdrom, dvdrw and scd0 under /dev. Rejected: a bare sr, sr
    // followed by a letter, a name outside /dev and a UUID= spec.
    for (const char* d : {"/dev/sr0", "/dev/sr12", "/dev/cdrom", "/dev/dvdrw", "/dev/scd0"})
        EXPECT_TRUE(isOpticalDeviceName(d)) << d;
    for (const char* d : {"/dev/sda1", "/dev/sr", "/dev/srx", "sr0", "UUID=1"})
        EXPECT_FALSE(isOpticalDeviceName(d)) << d;
}

}  // namespace
}  // namespace tunarium::platform
