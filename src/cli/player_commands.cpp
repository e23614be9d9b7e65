// tunarium-cli play and playlist: hand grid rows or a playlist to the configured player, and
// keep playlists. Every command that changes the catalog saves it.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/catalog_loading.h"
#include "cli/cli_command.h"
#include "cli/console_interaction.h"
#include "cli/list_options.h"
#include "cli/printable.h"
#include "core/commands/catalog_file_commands.h"
#include "core/player/play_commands.h"
#include "core/playlists/playlist_commands.h"
#include "core/playlists/playlist_names.h"
#include "core/settings/configuration_file.h"
#include "platform/system_players.h"

namespace tunarium::cli {
namespace {

constexpr int kUsageError = 2;

// Prints the message like fail, but returns the usage status 2 instead of 1.
int usageError(std::string_view message) {
    fail(message);
    return kUsageError;
}

bool saveCatalog(app::Session& session, const std::string& path) {
    // A fresh ConsoleInteraction with its default answer, so any question during the save gets
    // Cancel.
    ConsoleInteraction ui(std::cerr);
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    return commands::SaveCatalog(context, path);
}

// --- play ---

struct PlayCommand {
    std::string catalogPath;
    ListOptions list;
    bool enqueue = false;
    std::string playlist;
};

// The list options are parsed even with --playlist, so their conflict with it can be checked.
int runPlay(const PlayCommand& options) {
    const auto request = gridRequestOf(options.list);
    if (!request)
        return kUsageError;
    // --playlist refuses any list option that differs from a default GridRequest: another node, a
    // find column, --only-available or a sort.
    if (!options.playlist.empty() &&
        (request->node != views::GridRequest{}.node || request->findColumn != 0 ||
         request->onlyAvailable || request->sort))
        return usageError("--playlist takes no list option.");
    settings::Settings settings;
    const auto configuration = settings::configurationFilePath();
    // Unlike export, an unreadable configuration stops play, because the player path below comes
    // from these settings.
    if (settings::ReadConfiguration(configuration, settings) == settings::ReadStatus::Unreadable)
        return fail("Cannot read " + configuration.string());
    app::Session session;
    if (!loadCatalogForCommand(session, options.catalogPath))
        return 1;

    // The lambda reads settings.WinampPath by reference each time it is called, so settings must
    // outlive players; both are locals of this function.
    platform::SystemPlayers players([&settings] { return settings.WinampPath; });
    player::PlayerBridge bridge(players.messagePlayer(), players.commandLinePlayer());
    ConsoleInteraction ui(std::cerr);
    NoViews views;
    // No preferences dialog to open: a wrong player path ends the command unsaved.
    player::PlayerContext context{session, ui, views, settings, bridge, {}};

    player::PlayOutcome outcome;
    if (!options.playlist.empty()) {
        // A playlist is played or enqueued by name, without building a grid.
        outcome = options.enqueue ? player::ActionPlayListEnqueueExecute(context, options.playlist)
                                  : player::ActionPlayListPlayExecute(context, options.playlist);
    } else {
        views::Grid grid(session.catalog);
        if (!buildGridForCommand(session, *request, grid))
            return 1;
        // As the tree popup's Play: every row the grid shows.
        outcome = options.enqueue
                      ? player::ActionEnqueueExecute(context, grid, views::ActOn::AllRows)
                      : player::ActionPlayExecute(context, grid, views::ActOn::AllRows);
    }
    // Any outcome other than Sent gives status 1 with no save, so the file on disk keeps its old
    // play counters.
    if (outcome != player::PlayOutcome::Sent)
        return 1;
    // Saving afterwards keeps the raised play counters.
    return saveCatalog(session, options.catalogPath) ? 0 : 1;
}

// --- playlist ---

struct PlaylistCommand {
    std::string catalogPath;
    ListOptions list;
    bool listNames = false;
    std::string insert;
    std::string remove;
    std::vector<std::string> rename;
    std::string deleteName;
};

int printPlaylists(app::Session& session) {
    // The grid over every record collects the names, as the window's first refill does.
    views::Grid grid(session.catalog);
    // The build status is ignored; only its filling of session.playlistNames is used.
    views::BuildRequestedGrid(session, views::GridRequest{}, grid);
    std::string out;
    for (const std::string& entry : session.playlistNames.names()) {
        // Names are printed without their marks, with control characters escaped as --list's help
        // describes.
        out += printable(playlists::unmarkedName(entry));
        out += '\n';
    }
    // One write and a flush, after which the stream state tells whether any of it failed. A
    // failure gives status 1.
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    std::cout.flush();
    return std::cout ? 0 : fail("Unable to write to standard output.");
}

int runPlaylist(const PlaylistCommand& options) {
    // Exactly one action is allowed. For example, --insert A with --delete B counts 2 and is a
    // usage error, and so is giving none.
    const int actions = (options.listNames ? 1 : 0) + (options.insert.empty() ? 0 : 1) +
                        (options.remove.empty() ? 0 : 1) + (options.rename.empty() ? 0 : 1) +
                        (options.deleteName.empty() ? 0 : 1);
    if (actions != 1)
        return usageError("Give one of --list, --insert, --remove, --rename and --delete.");
    // A name made only of playlist marks would be empty once they are stripped, so it is refused
    // before loading.
    for (const std::string* name : {&options.insert, &options.remove, &options.deleteName}) {
        if (!name->empty() && playlists::withoutPlaylistMarks(*name).empty())
            return usageError("A playlist name needs more than the \xC2\xA7 mark.");
    }
    // --rename expects two values, so index 1 is the new name. Only the new name is checked here.
    if (!options.rename.empty() && playlists::withoutPlaylistMarks(options.rename[1]).empty())
        return usageError("The new playlist name is empty.");
    // The list options are parsed for every action, so a bad --find fails even for rename or
    // delete.
    const auto request = gridRequestOf(options.list);
    if (!request)
        return kUsageError;

    app::Session session;
    if (!loadCatalogForCommand(session, options.catalogPath))
        return 1;
    // --list only reads and returns before any save.
    if (options.listNames)
        return printPlaylists(session);

    ConsoleInteraction ui(std::cerr);
    NoViews views;
    playlists::PlaylistContext context{session, ui, ui, views};
    // Only insert and remove act on grid rows, so only they build the grid from the list options.
    if (!options.insert.empty() || !options.remove.empty()) {
        views::Grid grid(session.catalog);
        if (!buildGridForCommand(session, *request, grid))
            return 1;
        const bool done = options.insert.empty()
                              ? playlists::ActionPlaylistRemoveExecute(
                                    context, grid, options.remove, views::ActOn::AllRows)
                              : playlists::ActionPlaylistAddExecute(context, grid, options.insert,
                                                                    views::ActOn::AllRows);
        // A false result ends with status 1 and no save.
        if (!done)
            return 1;
    } else if (!options.rename.empty()) {
        // Rename and delete return no result here and go straight on to the save.
        playlists::RenamePlaylistCommand(context, options.rename[0], options.rename[1]);
    } else {
        playlists::ActionPlaylistDeleteExecute(context, options.deleteName);
    }
    // Every changing action ends by saving the catalog to the file it came from. The status is 1
    // if that fails.
    return saveCatalog(session, options.catalogPath) ? 0 : 1;
}

}  // namespace

// Each command's options live in a shared_ptr. The parser fills it and the run lambda reads it
// after parsing.
void addPlayerCommands(CLI::App& app, CommandList& commands) {
    auto play = std::make_shared<PlayCommand>();
    CLI::App* playApp = app.add_subcommand(
        "play",
        "Hand the grid rows a tree node, a find text and a sort select (or a playlist) "
        "to the configured player; the play counters go up and the catalog is saved");
    playApp->add_option("CATALOG", play->catalogPath, "Catalog file (.tdb)")->required();
    addListOptions(*playApp, play->list);
    playApp->add_flag("--enqueue", play->enqueue, "Append to the player's list instead");
    playApp->add_option(
        "--playlist", play->playlist,
        "Play every track of this playlist instead, in catalog order, available or not; "
        "takes no list option");
    commands.push_back({playApp, [play] { return runPlay(*play); }});

    auto lists = std::make_shared<PlaylistCommand>();
    CLI::App* listApp = app.add_subcommand(
        "playlist", "List, fill, empty, rename or delete playlists; changes are saved");
    listApp->add_option("CATALOG", lists->catalogPath, "Catalog file (.tdb)")->required();
    listApp->add_flag("--list", lists->listNames,
                      "Print the playlist names, one a line (control characters as \\xHH)");
    listApp->add_option("--insert", lists->insert,
                        "Put the rows the list options select into playlist NAME");
    listApp->add_option("--remove", lists->remove,
                        "Take the rows the list options select out of playlist NAME");
    // expected(2) makes --rename take OLD and NEW as two separate arguments.
    listApp->add_option("--rename", lists->rename, "Rename playlist OLD to NEW (merging)")
        ->expected(2)
        ->type_name("OLD NEW");
    listApp->add_option("--delete", lists->deleteName, "Take every record out of playlist NAME");
    addListOptions(*listApp, lists->list);
    commands.push_back({listApp, [lists] { return runPlaylist(*lists); }});
}

}  // namespace tunarium::cli
