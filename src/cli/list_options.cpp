/*
 * Registers the list options on a subcommand, turns their text into a GridRequest and builds the
 * grid from it. The --find and --sort checks run before any catalog is loaded. Both helpers print
 * their reason to standard error and leave the exit code to the caller.
 */
#include "cli/list_options.h"

#include <iostream>

#include "cli/cli_command.h"

namespace tunarium::cli {

void addListOptions(CLI::App& command, ListOptions& options) {
    command.add_option("--node", options.node,
                       "Tree node: \"Show All\", \"Most Played\", \"Artists/ABBA/Gold\", "
                       "\"Genres/Rock\", \"Playlists/Party\"...");
    command.add_option("--find", options.find, "COLUMN=TEXT, COLUMN one of Artist to Disk");
    command.add_flag("--only-available", options.onlyAvailable, "Available files only");
    command.add_option("--sort", options.sort, "COLUMN[:desc], COLUMN one of Artist to Count");
}

std::optional<views::GridRequest> gridRequestOf(const ListOptions& options) {
    views::GridRequest request;
    request.node = options.node;
    request.onlyAvailable = options.onlyAvailable;
    if (!options.find.empty()) {
        const std::size_t eq = options.find.find('=');
        const auto column = eq == std::string::npos
                                ? std::nullopt
                                : views::ColumnByName(options.find.substr(0, eq), 1, 9);
        if (!column) {
            std::cerr << "--find takes COLUMN=TEXT with a column from Artist to Disk\n";
            return std::nullopt;
        }
        request.findColumn = *column;
        request.findText = options.find.substr(eq + 1);
    }
    if (!options.sort.empty()) {
        std::string_view name = options.sort;
        bool descending = false;
        // "Title:desc" sorts descending, while "Title:asc" or a bare "Title" sorts ascending.
        // --sort accepts the wider range 1 to 12.
        if (name.ends_with(":desc")) {
            name.remove_suffix(5);
            descending = true;
        } else if (name.ends_with(":asc")) {
            name.remove_suffix(4);
        }
        const auto column = views::ColumnByName(name, 1, 12);
        if (!column) {
            std::cerr << "--sort takes COLUMN[:desc] with a column from Artist to Count\n";
            return std::nullopt;
        }
        request.sort = views::SortOrder{*column, descending};
    }
    return request;
}

bool buildGridForCommand(app::Session& session, const views::GridRequest& request,
                         views::Grid& grid) {
    if (views::BuildRequestedGrid(session, request, grid) == views::GridRequestStatus::Ok)
        return true;
    // Any status other than Ok is reported as an unknown node.
    fail("No such tree node: " + request.node);
    return false;
}

}  // namespace tunarium::cli
