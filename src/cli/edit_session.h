// What the editing subcommands share: the catalog loaded, the grid rows the list options select,
// the context the core's editing commands work in, and saving the catalog afterwards.
#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

#include "cli/catalog_loading.h"
#include "cli/console_interaction.h"
#include "cli/list_options.h"
#include "core/app/session.h"
#include "core/commands/user_interaction.h"
#include "core/edit/edit_context.h"
#include "core/edit/file_operations.h"
#include "core/settings/settings.h"
#include "core/tags/mp3_info.h"
#include "core/views/grid.h"

namespace tunarium::cli {

inline constexpr int kUsageError = 2;

struct RowCommandOptions {
    std::string catalogPath;
    ListOptions list;
};

// CATALOG and the list options.
void addRowCommandArguments(CLI::App& command, RowCommandOptions& options);

// Goes on through every batch: confirmations are answered OK without a word, a failure question
// prints its first line and answers OK (go on with the next file), notices print whole.
class GoOnConsole : public ConsoleInteraction {
public:
    GoOnConsole() : ConsoleInteraction(std::cerr, app::Answer::Ok) {}
    app::Answer ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) override;
};

class EditSession {
public:
    // Loads the catalog and builds the grid of the rows; nothing when that worked, else the exit
    // status (after the reason was printed).
    std::optional<int> open(const RowCommandOptions& options);

    edit::EditContext context(commands::UserInteraction& ui) {
        return {session, grid, ui, ui, ui, views, files, mp3Info, settings};
    }

    // Saves the catalog back to the file it came from; false after printing why.
    bool save(commands::UserInteraction& ui);

    app::Session session;
    views::Grid grid{session.catalog};
    NoViews views;
    edit::SystemFileOperations files;
    tags::TMP3Info mp3Info;
    settings::Settings settings;

private:
    std::string path_;
};

}  // namespace tunarium::cli
