// Watches /proc/self/mountinfo (the kernel flags every change of the mount table with
// POLLPRI) and reports discs and removable volumes being mounted or unmounted.
#pragma once

#include <vector>

#include "core/fileio/file_descriptor.h"
#include "core/media/media_watcher.h"
#include "core/media/volume_layer.h"

namespace tunarium::platform {

class MountinfoWatcher : public media::MediaWatcher {
public:
    // Reads the mount table through `volumes`, which must outlive the watcher.
    explicit MountinfoWatcher(const media::VolumeLayer& volumes,
                              const char* mountinfoPath = "/proc/self/mountinfo");
    MountinfoWatcher(const MountinfoWatcher&) = delete;
    MountinfoWatcher& operator=(const MountinfoWatcher&) = delete;

    void setCallback(Callback callback) override { callback_ = std::move(callback); }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }

    // The descriptor to watch for an exceptional condition (POLLPRI; a QSocketNotifier of
    // type Exception); -1 when the table could not be opened.
    int fd() const { return fd_.get(); }
    // Rereads the mount table and, when enabled, reports every change since the last
    // call on the calling thread. Returns the changes found (also when disabled).
    std::vector<media::MediaChange> processChange();
    // Blocks up to `timeoutMs` (-1: without limit) for a change of the mount table and
    // processes it. Returns false on time-out. For programs without an event loop.
    bool waitForChange(int timeoutMs);

private:
    const media::VolumeLayer& volumes_;
    fileio::FileDescriptor fd_;
    bool enabled_ = true;
    Callback callback_;
    std::vector<media::Mount> known_;
};

}  // namespace tunarium::platform
