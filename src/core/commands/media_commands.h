// Availability commands of the window: the check the refresh pipeline runs, and the refresh that
// follows a disc inserted or removed.
#pragma once

#include <functional>

#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/media/availability.h"
#include "core/media/media_watcher.h"
#include "core/media/volume_layer.h"
#include "core/settings/settings.h"

namespace tunarium::commands {

// The check for the pipeline's third switch (MainView::setAvailabilityCheck). AutoNetwork is
// read from `settings` at every run, so a change in the preferences counts at once. The
// session, the volumes and the settings must outlive the returned function.
std::function<void()> availabilityCheck(app::Session& session, const media::VolumeLayer& volumes,
                                        const settings::Settings& settings,
                                        media::FileExists fileExists = media::fileExistsOnDisk);

// A disc inserted or removed (CDEventsAfterArrival / CDEventsAfterRemove): with AutoCd on, the
// pipeline runs with all three switches; with it off nothing happens. Returns whether it ran.
bool CDEventsMediaChanged(app::Refresher& refresher, bool autoCd);

// Makes every change the watcher reports run CDEventsMediaChanged, with AutoCd as `autoCd`
// tells at that moment. The refresher must outlive the watcher's callback.
void connectMediaWatcher(media::MediaWatcher& watcher, app::Refresher& refresher,
                         std::function<bool()> autoCd);

}  // namespace tunarium::commands
