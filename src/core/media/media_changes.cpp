/*
 * Compares two mount tables and reports the optical and removable mounts found in only one of
 * them: first what left, then what arrived. A mount counts as kept only when mount point, source
 * and device all match, so a disc swapped at the same mount point gives both an unmount and a
 * mount.
 */
#include <algorithm>

#include "core/media/media_watcher.h"

namespace tunarium::media {

namespace {

bool concernsMedia(const Mount& m) {
    return m.kind == VolumeKind::Optical || m.kind == VolumeKind::Removable;
}

// Same mounted filesystem at the same place.
bool sameMount(const Mount& a, const Mount& b) {
    return a.mountPoint == b.mountPoint && a.source == b.source && a.device == b.device;
}

void collect(const std::vector<Mount>& from, const std::vector<Mount>& other,
             MediaChange::What what, std::vector<MediaChange>& out) {
    for (const Mount& m : from) {
        if (!concernsMedia(m))
            continue;
        const bool stays =
            std::ranges::any_of(other, [&](const Mount& o) { return sameMount(m, o); });
        if (!stays)
            out.push_back({what, m});
    }
}

}  // namespace

std::vector<MediaChange> mediaChanges(const std::vector<Mount>& before,
                                      const std::vector<Mount>& after) {
    std::vector<MediaChange> changes;
    collect(before, after, MediaChange::What::Unmounted, changes);
    collect(after, before, MediaChange::What::Mounted, changes);
    return changes;
}

}  // namespace tunarium::media
