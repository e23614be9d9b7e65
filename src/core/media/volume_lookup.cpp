/*
 * Finds which mount holds a path and the label or serial that names its volume. Paths starting
 * with a backslash are named by their server without asking the volume layer. Other paths go
 * through mountHolding, which picks the longest matching mount point; network mounts report their
 * server in place of a label or serial.
 */
#include "core/media/volume_lookup.h"

namespace tunarium::media {

std::string_view volumeKindName(VolumeKind kind) {
    switch (kind) {
        case VolumeKind::Fixed:
            return "fixed";
        case VolumeKind::Optical:
            return "optical";
        case VolumeKind::Removable:
            return "removable";
        case VolumeKind::Network:
            return "network";
    }
    return "fixed";
}

// A path is under a mount point only at a whole component: "/media/cd" holds "/media/cd" and
// "/media/cd/a" but not "/media/cdrom". Trailing slashes of the mount point are dropped first, and
// an empty mount point holds nothing.
bool isUnderMountPoint(std::string_view path, std::string_view mountPoint) {
    while (mountPoint.size() > 1 && mountPoint.back() == '/')
        mountPoint.remove_suffix(1);
    if (mountPoint.empty())
        return false;
    if (mountPoint == "/")
        return path.starts_with('/');
    if (!path.starts_with(mountPoint))
        return false;
    return path.size() == mountPoint.size() || path[mountPoint.size()] == '/';
}

// Returns a pointer into `mounts`, valid only while that vector lives; null when no mount point
// holds the path.
const Mount* mountHolding(const std::vector<Mount>& mounts, std::string_view path) {
    const Mount* best = nullptr;
    for (const Mount& m : mounts) {
        if (!isUnderMountPoint(path, m.mountPoint))
            continue;
        // ">=": a later mount on the same point hides the earlier one.
        if (best == nullptr || m.mountPoint.size() >= best->mountPoint.size())
            best = &m;
    }
    return best;
}

bool isBackslashNetworkPath(std::string_view path) {
    return path.starts_with('\\');
}

std::string serverOfBackslashPath(std::string_view path) {
    // For "\\host\share\dir" the two leading characters are skipped and the server is "host"; with
    // no further backslash the whole rest is returned.
    std::string_view rest = path.size() >= 2 ? path.substr(2) : std::string_view{};
    return std::string(rest.substr(0, rest.find('\\')));
}

std::optional<Volume> volumeOfPath(const VolumeLayer& layer, std::string_view path) {
    const std::vector<Mount> mounts = layer.mounts();
    const Mount* m = mountHolding(mounts, path);
    if (m == nullptr)
        return std::nullopt;
    Volume v{*m, {}, {}};
    // Network volumes never reach labelOf or serialOf, so their label and serial stay empty.
    if (m->kind != VolumeKind::Network) {
        v.label = layer.labelOf(*m);
        v.serial = layer.serialOf(*m);
    }
    return v;
}

namespace {

// The volume of a folder a scan just found files in; symbolic links are followed so
// that a link into another volume records that volume.
std::optional<Volume> scannedVolume(const VolumeLayer& layer, std::string_view path) {
    return volumeOfPath(layer, layer.resolvePath(path));
}

}  // namespace

std::string DiskLabelOfPath(const VolumeLayer& layer, std::string_view path) {
    if (isBackslashNetworkPath(path))
        return serverOfBackslashPath(path);
    const auto v = scannedVolume(layer, path);
    if (!v)
        return {};
    return v->mount.kind == VolumeKind::Network ? v->mount.server : v->label;
}

std::string DiskSerialOfPath(const VolumeLayer& layer, std::string_view path) {
    if (isBackslashNetworkPath(path))
        return serverOfBackslashPath(path);
    const auto v = scannedVolume(layer, path);
    if (!v)
        return {};
    return v->mount.kind == VolumeKind::Network ? v->mount.server : v->serial;
}

}  // namespace tunarium::media
