// Notices of discs and removable volumes coming and going, and the seam that delivers them.
#pragma once

#include <functional>
#include <vector>

#include "core/media/volume.h"

namespace tunarium::media {

struct MediaChange {
    enum class What { Mounted, Unmounted };
    What what = What::Mounted;
    Mount mount;

    friend bool operator==(const MediaChange&, const MediaChange&) = default;
};

// The mounts and unmounts between two mount tables that concern optical or removable
// drives, unmounts first, each in table order. Fixed and network volumes are ignored.
std::vector<MediaChange> mediaChanges(const std::vector<Mount>& before,
                                      const std::vector<Mount>& after);

// Delivers media changes while enabled (the AutoCd option). A disabled watcher keeps its
// view of the mount table current but calls nothing, so enabling it later does not
// replay what happened meanwhile.
class MediaWatcher {
public:
    using Callback = std::function<void(const MediaChange&)>;
    virtual ~MediaWatcher() = default;

    virtual void setCallback(Callback callback) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

}  // namespace tunarium::media
