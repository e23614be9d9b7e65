// What the window's commands work on, put together once when the program starts and handed to
// every command: the session, the user interface, the views with their refresh pipeline, the
// tag component, the volumes, and the settings with the file that keeps them.
#pragma once

#include <filesystem>
#include <string>

#include "core/app/session.h"
#include "core/commands/catalog_file_commands.h"
#include "core/commands/user_interaction.h"
#include "core/media/volume_layer.h"
#include "core/settings/settings.h"
#include "core/tags/mp3_info.h"
#include "core/views/main_view.h"

namespace tunarium::commands {

struct CommandContext {
    app::Session& session;
    UserInteraction& ui;
    views::MainView& view;
    tags::TMP3Info& mp3Info;
    const media::VolumeLayer& volumes;
    settings::Settings& settings;
    // Tunarium.ini; empty: no configuration is read or written.
    std::filesystem::path configurationFile;
    // The "Disable Recursion" box of the scan's folder dialog: kept while the program runs,
    // never stored.
    bool disableRecursion = false;
    std::string timeSeparator = ":";  // the locale's, for playing times
    // The file commands' view of the same session, interaction and pipeline.
    CatalogFileContext files{session, ui, view};
};

}  // namespace tunarium::commands
