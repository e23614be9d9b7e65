#include "gui/mount_table_notifier.h"

namespace tunarium::gui {

MountTableNotifier::MountTableNotifier(const media::VolumeLayer& volumes) : watcher_(volumes) {
    if (watcher_.fd() < 0)
        return;
    // The kernel flags a changed mount table as an exceptional condition (POLLPRI).
    notifier_ = std::make_unique<QSocketNotifier>(watcher_.fd(), QSocketNotifier::Exception);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { watcher_.processChange(); });
}

}  // namespace tunarium::gui
