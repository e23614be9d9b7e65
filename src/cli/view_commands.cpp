// tunarium-cli list: the grid the window would show for a tree node, a find text and a sort.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_command.h"
#include "cli/console_interaction.h"
#include "core/commands/catalog_file_commands.h"
#include "core/views/columns.h"
#include "core/views/grid_builder.h"
#include "core/views/sort.h"
#include "core/views/tree.h"

namespace tunarium::cli {
namespace {

constexpr int kUsageError = 2;

class NoViews : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

struct ListOptions {
    std::string catalogPath;
    std::string node = "Show All";
    std::string find;
    bool onlyAvailable = false;
    std::string sort;
};

// A column given by its caption (any letter case) or its number, within [first, last].
std::optional<int> columnByName(std::string_view name, int first, int last) {
    for (int c = first; c <= last; ++c) {
        if (text::compareIgnoringCase(name, views::kColumnCaptions[static_cast<std::size_t>(c)]) ==
                0 ||
            name == std::to_string(c))
            return c;
    }
    return std::nullopt;
}

// Finds the node named by texts joined with "/"; a name holding "/" itself (AC/DC) is matched
// whole, the longest name first.
std::optional<views::TreePath> findNode(const std::vector<views::TreeNode>& level,
                                        std::string_view rest) {
    std::optional<views::TreePath> best;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < level.size(); ++i) {
        const std::string& t = level[i].text;
        if (!rest.starts_with(t) || (rest.size() > t.size() && rest[t.size()] != '/'))
            continue;
        if (best && t.size() <= bestLength)
            continue;
        std::optional<views::TreePath> path;
        if (rest.size() == t.size()) {
            path = views::TreePath{};
        } else {
            path = findNode(level[i].children, rest.substr(t.size() + 1));
        }
        if (!path)
            continue;
        path->insert(path->begin(), static_cast<int>(i));
        best = std::move(path);
        bestLength = t.size();
    }
    return best;
}

int runList(const ListOptions& options) {
    views::GridBuildInput input;
    input.onlyAvailable = options.onlyAvailable;
    input.force = true;
    if (!options.find.empty()) {
        const std::size_t eq = options.find.find('=');
        const auto column =
            eq == std::string::npos ? std::nullopt : columnByName(options.find.substr(0, eq), 1, 9);
        if (!column) {
            std::cerr << "--find takes COLUMN=TEXT with a column from Artist to Disk\n";
            return kUsageError;
        }
        input.findColumn = *column;
        input.findText = options.find.substr(eq + 1);
    }
    std::optional<views::SortOrder> sort;
    if (!options.sort.empty()) {
        std::string_view name = options.sort;
        bool descending = false;
        if (name.ends_with(":desc")) {
            name.remove_suffix(5);
            descending = true;
        } else if (name.ends_with(":asc")) {
            name.remove_suffix(4);
        }
        const auto column = columnByName(name, 1, 12);
        if (!column) {
            std::cerr << "--sort takes COLUMN[:desc] with a column from Artist to Count\n";
            return kUsageError;
        }
        sort = views::SortOrder{*column, descending};
    }

    app::Session session;
    ConsoleInteraction ui(std::cerr);
    NoViews noViews;
    commands::CatalogFileContext context{session, ui, noViews};
    if (!commands::LoadCatalog(context, options.catalogPath)) {
        std::error_code ec;
        if (!std::filesystem::exists(options.catalogPath, ec))
            return fail("No such file: " + options.catalogPath);
        return 1;
    }

    // A first refill over every record collects the playlist names the tree lists.
    views::Grid grid(session.catalog);
    views::ViewFilter lastFilter;
    views::CategoryTree tree;
    views::GridBuildInput all;
    all.node = views::NodeRef{1, "Show All", false, 0};
    all.force = true;
    views::buildGrid(grid, lastFilter, all, session.playlistNames);
    views::buildTree(tree, session.catalog, session.playlistNames, session.diskNames,
                     text::compareIgnoringCase);
    const auto path = findNode(tree.roots(), options.node);
    if (!path)
        return fail("No such tree node: " + options.node);
    tree.select(*path);
    input.node = tree.selectedRef();
    views::buildGrid(grid, lastFilter, input, session.playlistNames);
    if (sort) {
        grid.setSortColumn(sort->column);
        grid.setSortDescending(sort->descending);
        views::sortGrid(grid);
    }

    std::string out;
    const int rows = grid.GridIsEmpty() ? 1 : grid.rowCount();
    for (int row = 0; row < rows; ++row) {
        for (int c = 1; c <= 12; ++c) {
            if (c > 1)
                out += '\t';
            out += grid.cell(c, row);
        }
        out += '\n';
    }
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    std::cout.flush();
    return std::cout ? 0 : fail("Unable to write to standard output.");
}

}  // namespace

void addViewCommands(CLI::App& app, CommandList& commands) {
    auto options = std::make_shared<ListOptions>();
    CLI::App* list = app.add_subcommand(
        "list", "Print the grid rows a tree node, a find text and a sort select (tab-separated)");
    list->add_option("CATALOG", options->catalogPath, "Catalog file (.tdb)")->required();
    list->add_option("--node", options->node,
                     "Tree node: \"Show All\", \"Most Played\", \"Artists/ABBA/Gold\", "
                     "\"Genres/Rock\", \"Playlists/Party\"...");
    list->add_option("--find", options->find, "COLUMN=TEXT, COLUMN one of Artist to Disk");
    list->add_flag("--only-available", options->onlyAvailable, "List available files only");
    list->add_option("--sort", options->sort, "COLUMN[:desc], COLUMN one of Artist to Count");
    commands.push_back({list, [options] { return runList(*options); }});
}

}  // namespace tunarium::cli
