// The main window's start and close as decisions: reading the configuration, opening the
// start-up catalog, and the close request with its save question and configuration writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/catalog_file_commands.h"
#include "core/commands/file_commands.h"
#include "core/settings/configuration_file.h"
#include "core/settings/settings.h"
#include "core/views/columns.h"

namespace tunarium::commands {

// Reads the configuration file over the defaults in `settings`. A missing file keeps the
// defaults silently; an unreadable one keeps them too and is reported, since the next close
// would replace the file with the defaults.
settings::ReadStatus readStartupConfiguration(UserInteraction& ui,
                                              const std::filesystem::path& configurationFile,
                                              settings::Settings& settings);

// The user's font and tree as a first start measures them.
struct FirstStartMeasures {
    views::TextWidth captionWidth;  // a header caption with the room for the sort mark
    views::TextWidth cellWidth;     // a cell's text with its margins
    int treeHeight = 0;             // the tree showing its eight categories, frame included
};

// A start that read no configuration (none yet, or an unreadable one) fits the design layout
// to the user's font: every column wide enough for its caption and a typical value, the tree
// tall enough for its eight categories. Widths and sizes a configuration gave stay as stored.
void fitFirstStartLayout(settings::ReadStatus status, const FirstStartMeasures& measures,
                         settings::Settings& settings);

// The start-up opening input filled from the settings' OpenDefault and DefaultDatabase.
StartupOpeningInput startupOpeningInput(const settings::Settings& settings,
                                        std::vector<std::string> arguments,
                                        std::string currentDirectory);

struct CloseQueryResult {
    bool mayClose = true;
    // Why the configuration file could not be written (already shown to the user).
    std::optional<std::string> configurationError;
};

// FormCloseQuery: the save question while the catalog is modified (Cancel, and Yes with a save
// that was cancelled or failed, keep the window open), then the configuration file is written in
// every case, Cancel included. A failed write is shown and does not keep the window open when the
// question allowed it to close, so the user is never trapped in a window that cannot be closed.
CloseQueryResult FormCloseQuery(CatalogFileContext& context, const settings::Settings& settings,
                                const std::filesystem::path& configurationFile);

}  // namespace tunarium::commands
