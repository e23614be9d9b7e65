// Reading the kernel's and the administrator's mount tables (/proc/self/mountinfo,
// /etc/fstab) and the names udev gives volumes; pure functions over text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tunarium::platform {

// One line of /proc/self/mountinfo, with the escapes undone.
struct MountinfoLine {
    std::string device;      // "major:minor"
    std::string root;        // the folder of the filesystem mounted here ("/" mostly)
    std::string mountPoint;  // "/media/u/MY DISC"
    std::string fsType;      // "ext4"
    std::string source;      // "/dev/sdb1", "server:/export", "none"

    friend bool operator==(const MountinfoLine&, const MountinfoLine&) = default;
};

// Lines that do not have the documented shape are skipped.
std::vector<MountinfoLine> parseMountinfo(std::string_view text);

// One entry of /etc/fstab.
struct FstabEntry {
    std::string source;      // "/dev/sr0", "LABEL=...", "UUID=..."
    std::string mountPoint;  // no trailing "/"
    std::string fsType;      // "iso9660,udf", "auto"

    friend bool operator==(const FstabEntry&, const FstabEntry&) = default;
};

std::vector<FstabEntry> parseFstab(std::string_view text);

// The kernel writes space, tab, newline and backslash in mount fields as "\040", "\011",
// "\012" and "\134"; any other backslash stays as it is.
std::string unescapeMountField(std::string_view field);

// udev writes unsafe characters of a label in /dev/disk/by-label names as "\xNN".
std::string unescapeUdevName(std::string_view name);

// The serial text of a volume from the UUID blkid reports: a 32-bit serial ("1a2b-3c4d",
// FAT, exFAT) upper-case with its dash; an NTFS 64-bit serial (16 hex digits) cut to its
// low 32 bits in the same form; any other UUID as it is.
std::string formatVolumeSerial(std::string_view fsType, std::string_view uuid);

// nfs, nfs4, cifs, smb3, sshfs, 9p, davfs and their FUSE forms ("fuse.sshfs").
bool isNetworkFsType(std::string_view fsType);

// The host part of a network mount's source: "nas:/export" -> "nas",
// "//host/share" -> "host", "user@host:/dir" -> "host", "[fe80::1]:/x" -> "fe80::1",
// "https://host:8443/dav" -> "host". A source without a host part is returned whole.
std::string serverOfMountSource(std::string_view source);

// "/dev/sr0", "/dev/cdrom", "/dev/dvdrw" and the like.
bool isOpticalDeviceName(std::string_view device);

}  // namespace tunarium::platform
