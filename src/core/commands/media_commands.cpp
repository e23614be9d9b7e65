/*
 * Binds the availability check and the disc-change refresh to the session, settings and refresher.
 * The check captures references and reads AutoNetwork at each run, and connectMediaWatcher sends
 * every watcher report through CDEventsMediaChanged.
 */
#include "core/commands/media_commands.h"

#include <utility>

namespace tunarium::commands {

std::function<void()> availabilityCheck(app::Session& session, const media::VolumeLayer& volumes,
                                        const settings::Settings& settings,
                                        media::FileExists fileExists) {
    return [&session, &volumes, &settings, exists = std::move(fileExists)] {
        media::CheckAvailability(session, volumes, settings.AutoNetwork, exists);
    };
}

bool CDEventsMediaChanged(app::Refresher& refresher, bool autoCd) {
    if (!autoCd)
        return false;
    refresher.refresh(app::kRefreshAll);
    return true;
}

void connectMediaWatcher(media::MediaWatcher& watcher, app::Refresher& refresher,
                         std::function<bool()> autoCd) {
    watcher.setCallback([&refresher, autoCd = std::move(autoCd)](const media::MediaChange&) {
        // An empty autoCd function counts as AutoCd off, so no refresh runs.
        CDEventsMediaChanged(refresher, autoCd && autoCd());
    });
}

}  // namespace tunarium::commands
