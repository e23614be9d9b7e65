/*
 * Describes mounted volumes and optical drives from the system files named in paths_. mounts
 * parses mountinfo and classifies each line with kindOf, using the block device that blockDeviceOf
 * finds. identify looks that device up in udev's by-label and by-uuid link folders, and falls back
 * to a libblkid probe only when neither folder names it. labelOf and serialOf build on identify.
 * opticalDrives joins sysfs's sr devices with the mount table and fstab.
 */
#include "platform/linux_volume_layer.h"

#include <blkid/blkid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/mount_text.h"

namespace tunarium::platform {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, which the parsers turn into no lines.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The block device of a mount: the device node named as its source, else the kernel's
// major:minor when it names a real device (major 0 is an anonymous filesystem).
std::optional<dev_t> blockDeviceOf(std::string_view source, std::string_view majorMinor) {
    // A source that stat shows to be a block device wins. Otherwise the major:minor field is
    // parsed: "8:1" gives makedev(8, 1), and "0:45" gives nullopt.
    if (source.starts_with("/dev/")) {
        struct stat st {};
        if (::stat(std::string(source).c_str(), &st) == 0 && S_ISBLK(st.st_mode))
            return st.st_rdev;
    }
    const auto colon = majorMinor.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    unsigned major = 0;
    unsigned minor = 0;
    const auto* begin = majorMinor.data();
    if (std::from_chars(begin, begin + colon, major).ec != std::errc{} ||
        std::from_chars(begin + colon + 1, begin + majorMinor.size(), minor).ec != std::errc{} ||
        major == 0) {
        return std::nullopt;
    }
    return makedev(major, minor);
}

// The name in a /dev/disk/by-* folder whose link leads to `device`.
std::optional<std::string> udevNameOf(const std::string& folder, dev_t device) {
    std::error_code ec;
    // The error code keeps a missing folder from throwing, and the loop then does nothing. stat
    // follows the link, so st_rdev is the target's device number.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        struct stat st {};
        if (::stat(entry.path().c_str(), &st) == 0 && S_ISBLK(st.st_mode) && st.st_rdev == device)
            return unescapeUdevName(entry.path().filename().string());
    }
    return std::nullopt;
}

struct ProbeDeleter {
    void operator()(blkid_probe probe) const { blkid_free_probe(probe); }
};

std::optional<LinuxVolumeLayer::Identity> probeWithBlkid(const std::string& devicePath) {
    std::unique_ptr<blkid_struct_probe, ProbeDeleter> probe(
        blkid_new_probe_from_filename(devicePath.c_str()));
    if (!probe)
        return std::nullopt;
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(),
                                      BLKID_SUBLKS_LABEL | BLKID_SUBLKS_UUID | BLKID_SUBLKS_TYPE);
    // Any nonzero result from the safe probe counts as nothing known.
    if (blkid_do_safeprobe(probe.get()) != 0)
        return std::nullopt;
    LinuxVolumeLayer::Identity id;
    // A value that is missing or null becomes an empty string, so an Identity may hold empty
    // fields.
    auto value = [&](const char* name) {
        const char* data = nullptr;
        return blkid_probe_lookup_value(probe.get(), name, &data, nullptr) == 0 && data
                   ? std::string(data)
                   : std::string();
    };
    id.label = value("LABEL");
    id.uuid = value("UUID");
    id.fsType = value("TYPE");
    return id;
}

std::string canonicalDeviceName(const std::string& name) {
    std::error_code ec;
    fs::path p = fs::canonical(name, ec);
    // Resolves links such as /dev/cdrom to the node they lead to; on any error the name is
    // returned unchanged.
    return ec ? name : p.string();
}

// Example: "/mnt/DISK" gives "DISK", while "/" gives an empty string.
std::string lastName(std::string_view mountPoint) {
    const auto slash = mountPoint.rfind('/');
    return std::string(slash == std::string_view::npos ? mountPoint : mountPoint.substr(slash + 1));
}

bool readsOne(const fs::path& file) {
    std::ifstream in(file);
    int value = 0;
    return static_cast<bool>(in >> value) && value == 1;
}

}  // namespace

media::VolumeKind LinuxVolumeLayer::kindOf(std::string_view fsType, std::string_view source,
                                           std::optional<dev_t> device) const {
    // The order decides the kind: a network type first, then an optical device name (as given or
    // after resolving links), then the SCSI CD-ROM major, then the sysfs removable flags. Anything
    // left undecided is Fixed.
    if (isNetworkFsType(fsType))
        return media::VolumeKind::Network;
    if (isOpticalDeviceName(source) ||
        (source.starts_with("/dev/") &&
         isOpticalDeviceName(canonicalDeviceName(std::string(source)))))
        return media::VolumeKind::Optical;
    if (!device)
        return media::VolumeKind::Fixed;
    constexpr unsigned kScsiCdromMajor = 11;
    if (major(*device) == kScsiCdromMajor)
        return media::VolumeKind::Optical;
    // The removable flag sits on the whole disk; a partition's sysfs folder is inside it.
    std::error_code ec;
    // Example: device 8:1 resolves to the partition's sysfs folder, whose parent is the disk's
    // folder, so both removable files are read. A resolved path running through a usb node also
    // counts as removable.
    const fs::path sys =
        fs::canonical(fs::path(paths_.sysDevBlock) /
                          (std::to_string(major(*device)) + ":" + std::to_string(minor(*device))),
                      ec);
    if (ec)
        return media::VolumeKind::Fixed;
    if (readsOne(sys / "removable") || readsOne(sys.parent_path() / "removable") ||
        sys.string().find("/usb") != std::string::npos)
        return media::VolumeKind::Removable;
    return media::VolumeKind::Fixed;
}

std::vector<media::Mount> LinuxVolumeLayer::mounts() const {
    std::vector<media::Mount> result;
    for (MountinfoLine& line : parseMountinfo(readText(paths_.mountinfo))) {
        media::Mount m;
        // The kind is decided before the line's fields are moved out, since kindOf and
        // blockDeviceOf read them.
        m.kind = kindOf(line.fsType, line.source, blockDeviceOf(line.source, line.device));
        if (m.kind == media::VolumeKind::Network)
            m.server = serverOfMountSource(line.source);
        m.mountPoint = std::move(line.mountPoint);
        m.source = std::move(line.source);
        m.fsType = std::move(line.fsType);
        m.device = std::move(line.device);
        result.push_back(std::move(m));
    }
    return result;
}

std::optional<LinuxVolumeLayer::Identity> LinuxVolumeLayer::identify(
    const media::Mount& mount) const {
    if (mount.kind == media::VolumeKind::Network)
        return std::nullopt;
    const auto device = blockDeviceOf(mount.source, mount.device);
    if (!device)
        return std::nullopt;
    auto label = udevNameOf(paths_.diskByLabel, *device);
    auto uuid = udevNameOf(paths_.diskByUuid, *device);
    // A link in either folder is enough; the missing field stays empty and the type comes from the
    // mount table.
    if (label || uuid) {
        return Identity{label.value_or(""), uuid.value_or(""), mount.fsType};
    }
    if (!paths_.probeWithBlkid)
        return std::nullopt;
    std::string node = mount.source;
    // A source outside /dev/ is probed through its /dev/block/major:minor node instead.
    if (!node.starts_with("/dev/")) {
        node =
            "/dev/block/" + std::to_string(major(*device)) + ":" + std::to_string(minor(*device));
    }
    return probeWithBlkid(node);
}

std::string LinuxVolumeLayer::labelOf(const media::Mount& mount) const {
    const auto id = identify(mount);
    return id ? id->label : lastName(mount.mountPoint);
}

std::string LinuxVolumeLayer::serialOf(const media::Mount& mount) const {
    const auto id = identify(mount);
    if (!id)
        return {};
    // The probed type is preferred, because formatVolumeSerial shapes the UUID by type; the
    // mount's type is used when the probed one is empty.
    return formatVolumeSerial(id->fsType.empty() ? mount.fsType : id->fsType, id->uuid);
}

std::vector<media::OpticalDrive> LinuxVolumeLayer::opticalDrives() const {
    // The drives in the order the kernel numbers them: sr0, sr1, ...
    std::vector<std::pair<int, std::string>> numbered;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(paths_.sysClassBlock, ec)) {
        const std::string name = entry.path().filename().string();
        int number = 0;
        // from_chars must stop at the end of the name, so "sr1" is kept as 1 while "sr1x" is
        // skipped.
        if (name.starts_with("sr") &&
            std::from_chars(name.data() + 2, name.data() + name.size(), number).ptr ==
                name.data() + name.size()) {
            numbered.emplace_back(number, "/dev/" + name);
        }
    }
    // Pairs sort by number first, so sr2 comes before sr10, which sorting by name would not do.
    std::ranges::sort(numbered);

    const auto mountTable = mounts();
    const auto fstab = parseFstab(readText(paths_.fstab));
    std::vector<media::OpticalDrive> drives;
    // Pairs without a mount point, and exact repeats of device and mount point, are dropped, so a
    // drive that is both mounted and in fstab appears once.
    auto add = [&](const std::string& device, const std::string& mountPoint) {
        media::OpticalDrive d{device, mountPoint};
        if (!mountPoint.empty() && std::ranges::find(drives, d) == drives.end())
            drives.push_back(std::move(d));
    };
    auto sameDevice = [](const std::string& name, const std::string& device) {
        return name == device || canonicalDeviceName(name) == device;
    };
    for (const auto& [number, device] : numbered) {
        for (const auto& m : mountTable) {
            if (m.kind == media::VolumeKind::Optical && sameDevice(m.source, device))
                add(device, m.mountPoint);
        }
        for (const auto& e : fstab) {
            if (sameDevice(e.source, device))
                add(device, e.mountPoint);
        }
    }
    // Drives the kernel does not list here (no sysfs in a container) but the tables name.
    for (const auto& m : mountTable) {
        if (m.kind == media::VolumeKind::Optical)
            add(canonicalDeviceName(m.source), m.mountPoint);
    }
    // fstab lines carry no kind, so here they count only when their source name looks optical.
    for (const auto& e : fstab) {
        if (isOpticalDeviceName(e.source))
            add(canonicalDeviceName(e.source), e.mountPoint);
    }
    return drives;
}

std::string LinuxVolumeLayer::resolvePath(std::string_view path) const {
    std::error_code ec;
    // weakly_canonical also resolves paths whose tail does not exist; on error the path is
    // returned as given.
    fs::path resolved = fs::weakly_canonical(fs::path(path), ec);
    return ec ? std::string(path) : resolved.string();
}

}  // namespace tunarium::platform
