/*
 * Builds the program's shared state from a TMainSetup. Each service the setup leaves empty is
 * replaced by the system one. The members start in their declared order: the volume layer before
 * the disc watcher that uses it, and the players before the bridge over them. After that, the
 * constructor installs the locale collation and connects availability checks and disc changes to
 * the view.
 */
#include "gui/program_state.h"

#include "core/commands/media_commands.h"
#include "core/settings/configuration_file.h"
#include "gui/desktop_shell_opener.h"
#include "gui/locale_collation.h"
#include "gui/mount_table_notifier.h"
#include "platform/linux_volume_layer.h"
#include "platform/program_location.h"

namespace tunarium::gui {

TMainSetup TMainSetup::system() {
    TMainSetup setup;
    // Only the configuration path is filled in. The other members stay empty, so the constructor
    // picks the system defaults.
    setup.configurationFile = settings::configurationFilePath();
    return setup;
}

ProgramState::ProgramState(TMainSetup setup)
    : volumes(setup.volumes ? std::move(setup.volumes)
                            : std::make_unique<platform::LinuxVolumeLayer>()),
      mediaWatcher(setup.mediaWatcher ? std::move(setup.mediaWatcher)
                                      : std::make_unique<MountTableNotifier>(*volumes)),
      shellOpener(setup.shellOpener ? std::move(setup.shellOpener)
                                    : std::make_unique<DesktopShellOpener>()),
      dataFolder(setup.dataFolder.empty() ? platform::DataFolder() : std::move(setup.dataFolder)),
      context{.session = session,
              .ui = ui,
              .view = view,
              .mp3Info = mp3Info,
              .volumes = *volumes,
              .settings = settings,
              .configurationFile = std::move(setup.configurationFile),
              .timeSeparator = localeTimeSeparator()},
      messagePlayer(std::move(setup.messagePlayer)),
      commandLinePlayer(std::move(setup.commandLinePlayer)) {
    // Sorted lists compare in the user's locale, ignoring case.
    const text::Collation collation = localeCollation();
    // One collation is shared by the view and both name lists, so they all sort the same way.
    view.setCollation(collation);
    session.playlistNames.setCollation(collation);
    session.diskNames.setCollation(collation);
    // AutoNetwork is read from the settings at every check, AutoCd at every disc change.
    view.setAvailabilityCheck(commands::availabilityCheck(session, *volumes, settings));
    // The auto-CD flag is read from the view's options at each disc change, so a changed option
    // applies without reconnecting.
    commands::connectMediaWatcher(*mediaWatcher, view, [this] { return view.options().autoCd; });
}

}  // namespace tunarium::gui
