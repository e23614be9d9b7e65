// What the program holds besides its window, made once at start-up: the session, the window's
// interaction, the views, the tag component, the volumes and the disc watcher, the desktop's
// "open" and the data folder, the settings, the player bridge, and the command context over them
// that every command of the window is handed.
#pragma once

#include <filesystem>
#include <memory>

#include "core/app/session.h"
#include "core/commands/command_context.h"
#include "core/media/media_watcher.h"
#include "core/media/volume_layer.h"
#include "core/player/message_player.h"
#include "core/player/player_bridge.h"
#include "core/player/program_starter.h"
#include "core/settings/settings.h"
#include "core/tags/mp3_info.h"
#include "core/views/main_view.h"
#include "core/web/shell_opener.h"
#include "gui/qt_interaction.h"
#include "platform/system_players.h"

namespace tunarium::gui {

// What the window reaches outside itself; the tests put temporary files and fakes here.
struct TMainSetup {
    // Tunarium.ini; empty means no configuration is read or written.
    std::filesystem::path configurationFile;
    std::unique_ptr<media::VolumeLayer> volumes;        // none: the system's mount table
    std::unique_ptr<media::MediaWatcher> mediaWatcher;  // none: the mount table's watcher
    std::unique_ptr<web::ShellOpener> shellOpener;      // none: the desktop's
    // Where the help page and the About texts are; empty: the running program's data folder.
    std::filesystem::path dataFolder;
    // The players: none, the session bus's MPRIS player and programs started with posix_spawn.
    std::unique_ptr<player::MessagePlayer> messagePlayer;
    std::unique_ptr<player::ProgramStarter> commandLinePlayer;
    // The user's configuration file, the system's volumes, disc watcher and players.
    static TMainSetup system();
};

class ProgramState {
public:
    explicit ProgramState(TMainSetup setup);
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    app::Session session;
    QtInteraction ui;
    views::MainView view{session, ui};
    tags::TMP3Info mp3Info;
    std::unique_ptr<media::VolumeLayer> volumes;
    std::unique_ptr<media::MediaWatcher> mediaWatcher;
    std::unique_ptr<web::ShellOpener> shellOpener;
    std::filesystem::path dataFolder;
    settings::Settings settings;
    commands::CommandContext context;
    // The player bridge over the setup's players, or the system's (which read WinampPath from
    // the settings at every message).
    platform::SystemPlayers systemPlayers{[this] { return settings.WinampPath; }};
    std::unique_ptr<player::MessagePlayer> messagePlayer;
    std::unique_ptr<player::ProgramStarter> commandLinePlayer;
    player::PlayerBridge bridge{
        messagePlayer ? *messagePlayer : systemPlayers.messagePlayer(),
        commandLinePlayer ? *commandLinePlayer : systemPlayers.commandLinePlayer()};
};

}  // namespace tunarium::gui
