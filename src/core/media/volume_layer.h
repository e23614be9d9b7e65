// The seam to the system's volumes: the mount table, volume identity and optical drives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/media/volume.h"

namespace tunarium::media {

class VolumeLayer {
public:
    virtual ~VolumeLayer() = default;

    // The current mount table, in the order the system lists it.
    virtual std::vector<Mount> mounts() const = 0;
    // Label and serial of a mounted volume. Neither call may block on a network share.
    virtual std::string labelOf(const Mount& mount) const = 0;
    virtual std::string serialOf(const Mount& mount) const = 0;
    // Every mount point of every optical drive (mounted now, then declared), drive by drive.
    virtual std::vector<OpticalDrive> opticalDrives() const = 0;
    // The path with symbolic links resolved where it can be done without waiting on the
    // network; the path itself otherwise. Used only where a file was just found on disk.
    virtual std::string resolvePath(std::string_view path) const { return std::string(path); }
};

}  // namespace tunarium::media
