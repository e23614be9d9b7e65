/*
 * Keeps an in-memory table of mounts, with label and serial stored separately by mount point, plus
 * optical drives and path prefixes to rewrite. insertDisc turns a declared drive into a mount
 * through mount, and ejectDisc removes it again by matching the mount's source. labelOf and
 * serialOf count every question about a network mount in networkIdentityQueries.
 */
#include "support/fake_volumes.h"

#include <algorithm>

namespace tunarium::testing {

media::Mount& FakeVolumes::mount(std::string mountPoint, media::VolumeKind kind, std::string label,
                                 std::string serial, std::string source) {
    // The identity is stored before mountPoint is moved from. A later mount at the same point
    // overwrites it, and unmount leaves it in place.
    identities_[mountPoint] = Identity{std::move(label), std::move(serial)};
    media::Mount m;
    m.mountPoint = std::move(mountPoint);
    m.kind = kind;
    // Default names use the number of mounts already held. For example, the third mount gets
    // source /dev/fake2 and device 0:102.
    m.source = source.empty() ? "/dev/fake" + std::to_string(mounts_.size()) : std::move(source);
    m.fsType = kind == media::VolumeKind::Network   ? "nfs4"
               : kind == media::VolumeKind::Optical ? "iso9660"
                                                    : "ext4";
    m.device = "0:" + std::to_string(100 + mounts_.size());
    if (kind == media::VolumeKind::Network) {
        // The server is the source up to its first colon, so "nas:/music" gives "nas"; a source
        // with no colon becomes the server whole.
        m.server = m.source.substr(0, m.source.find(':'));
    }
    mounts_.push_back(std::move(m));
    // The returned reference points into mounts_, so the next call to mount may move the element
    // it refers to.
    return mounts_.back();
}

void FakeVolumes::unmount(std::string_view mountPoint) {
    std::erase_if(mounts_, [&](const media::Mount& m) { return m.mountPoint == mountPoint; });
}

void FakeVolumes::addOpticalDrive(std::string device, std::string mountPoint) {
    drives_.push_back({std::move(device), std::move(mountPoint)});
}

void FakeVolumes::insertDisc(std::string_view device, std::string label, std::string serial) {
    for (const auto& d : drives_) {
        if (d.device == device) {
            // The drive's device becomes the mount's source, which is the field ejectDisc matches.
            // An unknown device changes nothing.
            mount(d.mountPoint, media::VolumeKind::Optical, std::move(label), std::move(serial),
                  d.device);
            return;
        }
    }
}

void FakeVolumes::ejectDisc(std::string_view device) {
    std::erase_if(mounts_, [&](const media::Mount& m) { return m.source == device; });
}

std::string FakeVolumes::labelOf(const media::Mount& m) const {
    if (m.kind == media::VolumeKind::Network)
        ++networkIdentityQueries;
    auto it = identities_.find(m.mountPoint);
    return it == identities_.end() ? std::string{} : it->second.label;
}

std::string FakeVolumes::serialOf(const media::Mount& m) const {
    if (m.kind == media::VolumeKind::Network)
        ++networkIdentityQueries;
    auto it = identities_.find(m.mountPoint);
    return it == identities_.end() ? std::string{} : it->second.serial;
}

std::string FakeVolumes::resolvePath(std::string_view path) const {
    // Links are tried in key order, and the first plain string prefix wins. For example, with a
    // link from "/a" to "/x", the path "/ab/c" becomes "/xb/c".
    for (const auto& [from, to] : links_) {
        if (path.starts_with(from))
            return to + std::string(path.substr(from.size()));
    }
    return std::string(path);
}

}  // namespace tunarium::testing
