// tunarium-cli list: the grid the window would show for a tree node, a find text and a sort.
#include <iostream>
#include <memory>
#include <string>

#include "cli/catalog_loading.h"
#include "cli/cli_command.h"
#include "cli/list_options.h"
#include "cli/printable.h"

namespace tunarium::cli {
namespace {

constexpr int kUsageError = 2;

struct ListCommand {
    std::string catalogPath;
    ListOptions list;
};

int runList(const ListCommand& options) {
    const auto request = gridRequestOf(options.list);
    // Unusable list options give status 2 before the catalog is even loaded.
    if (!request)
        return kUsageError;
    app::Session session;
    if (!loadCatalogForCommand(session, options.catalogPath))
        return 1;
    views::Grid grid(session.catalog);
    if (!buildGridForCommand(session, *request, grid))
        return 1;

    std::string out;
    // An empty grid still prints one line, built from row 0.
    const int rows = grid.GridIsEmpty() ? 1 : grid.rowCount();
    for (int row = 0; row < rows; ++row) {
        // Columns 1 to 12, joined by tabs. Each cell is escaped, so a tab or line end inside a
        // value cannot add a column or a row.
        for (int c = 1; c <= 12; ++c) {
            if (c > 1)
                out += '\t';
            out += printable(grid.cell(c, row));
        }
        out += '\n';
    }
    // The whole text goes out in one write. The stream state after the flush decides between 0 and
    // the write-failure message.
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    std::cout.flush();
    return std::cout ? 0 : fail("Unable to write to standard output.");
}

}  // namespace

void addViewCommands(CLI::App& app, CommandList& commands) {
    auto options = std::make_shared<ListCommand>();
    CLI::App* list = app.add_subcommand(
        "list",
        "Print the grid rows a tree node, a find text and a sort select (tab-separated; a tab, "
        "line end or other control character inside a value is shown as \\xHH)");
    list->add_option("CATALOG", options->catalogPath, "Catalog file (.tdb)")->required();
    addListOptions(*list, options->list);
    commands.push_back({list, [options] { return runList(*options); }});
}

}  // namespace tunarium::cli
