// What the program knows about a mounted volume: where it is mounted, what kind of drive
// holds it, and its identity (label and serial).
#pragma once

#include <string>
#include <string_view>

namespace tunarium::media {

enum class VolumeKind { Fixed, Optical, Removable, Network };

// "fixed", "optical", "removable", "network".
std::string_view volumeKindName(VolumeKind kind);

// One line of the mount table.
struct Mount {
    std::string mountPoint;  // absolute, no trailing "/" except for the root itself
    std::string source;      // the device or the remote source ("server:/export", "//host/share")
    std::string fsType;      // "ext4", "iso9660", "nfs4", ...
    std::string device;      // "major:minor" of the mounted filesystem, as the kernel shows it
    VolumeKind kind = VolumeKind::Fixed;
    std::string server;  // host part of the source for a network mount, else empty

    friend bool operator==(const Mount&, const Mount&) = default;
};

// A mount together with its identity.
struct Volume {
    Mount mount;
    std::string label;   // filesystem label; empty for a filesystem without one
    std::string serial;  // "1A2B-3C4D" for 32-bit serials, else the filesystem UUID; may be empty
};

// One mount point of an optical drive: where a disc in it is mounted now, or where
// /etc/fstab declares it is mounted. A drive may have several.
struct OpticalDrive {
    std::string device;      // "/dev/sr0"
    std::string mountPoint;  // no trailing "/"

    friend bool operator==(const OpticalDrive&, const OpticalDrive&) = default;
};

}  // namespace tunarium::media
