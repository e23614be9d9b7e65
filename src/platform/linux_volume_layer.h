// The volume layer on Linux: the mount table from /proc/self/mountinfo, labels and
// serials from udev's /dev/disk links or libblkid, optical drives from sysfs and fstab.
#pragma once

#include <sys/types.h>
#include <optional>
#include <string>

#include "core/media/volume_layer.h"

namespace tunarium::platform {

// Where the layer reads the system; tests point these at fixtures.
struct LinuxVolumePaths {
    std::string mountinfo = "/proc/self/mountinfo";
    std::string fstab = "/etc/fstab";
    std::string diskByLabel = "/dev/disk/by-label";
    std::string diskByUuid = "/dev/disk/by-uuid";
    std::string sysClassBlock = "/sys/class/block";
    std::string sysDevBlock = "/sys/dev/block";
    bool probeWithBlkid = true;
};

class LinuxVolumeLayer : public media::VolumeLayer {
public:
    LinuxVolumeLayer() = default;
    explicit LinuxVolumeLayer(LinuxVolumePaths paths) : paths_(std::move(paths)) {}

    std::vector<media::Mount> mounts() const override;
    std::string labelOf(const media::Mount& mount) const override;
    std::string serialOf(const media::Mount& mount) const override;
    std::vector<media::OpticalDrive> opticalDrives() const override;
    std::string resolvePath(std::string_view path) const override;

    // Label, UUID and type of a mount as udev or blkid report them; nullopt when
    // neither can tell anything about it.
    struct Identity {
        std::string label;
        std::string uuid;
        std::string fsType;
    };
    std::optional<Identity> identify(const media::Mount& mount) const;

private:
    media::VolumeKind kindOf(std::string_view fsType, std::string_view source,
                             std::optional<dev_t> device) const;

    LinuxVolumePaths paths_;
};

}  // namespace tunarium::platform
