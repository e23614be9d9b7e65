// The "list options" shared by every subcommand that acts on grid rows: --node, --find,
// --only-available and --sort, and the loading of the rows they select.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "core/app/session.h"
#include "core/views/grid.h"
#include "core/views/grid_request.h"

namespace tunarium::cli {

struct ListOptions {
    std::string node = "Show All";
    std::string find;  // COLUMN=TEXT
    bool onlyAvailable = false;
    std::string sort;  // COLUMN[:desc]
};

void addListOptions(CLI::App& command, ListOptions& options);

// The request the options describe; nothing after printing a usage error on standard error.
std::optional<views::GridRequest> gridRequestOf(const ListOptions& options);

// Builds `grid` over the loaded session for `request`; false after printing
// "No such tree node: ..." on standard error.
bool buildGridForCommand(app::Session& session, const views::GridRequest& request,
                         views::Grid& grid);

}  // namespace tunarium::cli
