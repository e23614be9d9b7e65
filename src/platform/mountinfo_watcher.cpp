/*
 * Keeps the last list of mounts read through the volume layer and, each time the mount table's
 * descriptor signals a change, reads the list again and passes the differences from the previous
 * list to the callback while enabled. Event loops watching fd() call processChange; waitForChange
 * waits on the descriptor itself.
 */
#include "platform/mountinfo_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace tunarium::platform {

MountinfoWatcher::MountinfoWatcher(const media::VolumeLayer& volumes, const char* mountinfoPath)
    : volumes_(volumes),
      fd_(::open(mountinfoPath, O_RDONLY | O_CLOEXEC)),
      known_(volumes.mounts()) {}

std::vector<media::MediaChange> MountinfoWatcher::processChange() {
    if (fd_) {
        // Reading the table from the start acknowledges the change for this descriptor.
        char buffer[4096];
        ::lseek(fd_.get(), 0, SEEK_SET);
        // The contents are thrown away, since the mounts come from the volume layer; only reading
        // to the end matters here.
        while (::read(fd_.get(), buffer, sizeof buffer) > 0) {
        }
    }
    std::vector<media::Mount> now = volumes_.mounts();
    std::vector<media::MediaChange> changes = media::mediaChanges(known_, now);
    known_ = std::move(now);
    if (enabled_ && callback_) {
        for (const auto& change : changes)
            callback_(change);
    }
    return changes;
}

bool MountinfoWatcher::waitForChange(int timeoutMs) {
    if (!fd_)
        return false;
    pollfd p{fd_.get(), POLLPRI, 0};
    int ready = 0;
    do {
        // After an interrupting signal the poll restarts with the full timeout again.
        ready = ::poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0 || (p.revents & (POLLPRI | POLLERR)) == 0)
        return false;
    processChange();
    return true;
}

}  // namespace tunarium::platform
