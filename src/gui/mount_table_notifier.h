// The system's disc watcher on the window's event loop: the mount table's change signal
// wakes a socket notifier, which lets the watcher report the discs mounted or unmounted.
#pragma once

#include <QSocketNotifier>
#include <memory>

#include "platform/mountinfo_watcher.h"

namespace tunarium::gui {

class MountTableNotifier : public media::MediaWatcher {
public:
    // `volumes` must outlive the notifier.
    explicit MountTableNotifier(const media::VolumeLayer& volumes);

    void setCallback(Callback callback) override { watcher_.setCallback(std::move(callback)); }
    void setEnabled(bool enabled) override { watcher_.setEnabled(enabled); }
    bool isEnabled() const override { return watcher_.isEnabled(); }

private:
    platform::MountinfoWatcher watcher_;
    std::unique_ptr<QSocketNotifier> notifier_;  // none when the table cannot be watched
};

}  // namespace tunarium::gui
