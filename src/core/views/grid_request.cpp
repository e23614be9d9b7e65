/*
 * Builds the grid the window would show for a textual request, with no window. ColumnByName and
 * FindNodeByPath resolve names typed on a command line. BuildRequestedGrid runs two refills that
 * share one local lastFilter: a forced "Show All" build fills session.playlistNames, then the tree
 * is built from them and the requested node gets its own forced build and optional sort.
 */
#include "core/views/grid_request.h"

#include "core/text/name_list.h"
#include "core/views/columns.h"
#include "core/views/grid_builder.h"

namespace tunarium::views {

std::optional<int> ColumnByName(std::string_view name, int first, int last) {
    for (int c = first; c <= last; ++c) {
        const auto caption = kColumnCaptions[static_cast<std::size_t>(c)];
        // A name matches a caption in any letter case or the column's decimal number, so "3" gives
        // 3. The lowest matching column in the range wins.
        if (text::compareIgnoringCase(name, caption) == 0 || name == std::to_string(c))
            return c;
    }
    return std::nullopt;
}

std::optional<TreePath> FindNodeByPath(const std::vector<TreeNode>& level, std::string_view rest) {
    std::optional<TreePath> best;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < level.size(); ++i) {
        const std::string& t = level[i].text;
        // A text must be a prefix of rest that ends at the end of rest or just before a '/'.
        if (!rest.starts_with(t) || (rest.size() > t.size() && rest[t.size()] != '/'))
            continue;
        // Texts no longer than an earlier match that resolved are skipped, so the longest text
        // whose remainder also resolves wins. For example, with siblings "AC" and "AC/DC", the
        // rest "AC/DC" picks "AC/DC".
        if (best && t.size() <= bestLength)
            continue;
        std::optional<TreePath> path;
        if (rest.size() == t.size())
            path = TreePath{};
        else
            path = FindNodeByPath(level[i].children, rest.substr(t.size() + 1));
        if (!path)
            continue;
        // The child path comes back first, so this level's index is prepended; the path lists
        // indexes from the top level down.
        path->insert(path->begin(), static_cast<int>(i));
        best = std::move(path);
        bestLength = t.size();
    }
    return best;
}

GridRequestStatus BuildRequestedGrid(app::Session& session, const GridRequest& request,
                                     Grid& grid) {
    ViewFilter lastFilter;
    GridBuildInput all;
    // This build has no find column, so every record's Playlists values reach
    // session.playlistNames before the tree lists them.
    all.node = NodeRef{1, "Show All", false, 0};
    all.force = true;
    buildGrid(grid, lastFilter, all, session.playlistNames);

    CategoryTree tree;
    buildTree(tree, session.catalog, session.playlistNames, session.diskNames,
              text::compareIgnoringCase);
    const auto path = FindNodeByPath(tree.roots(), request.node);
    // An unknown path returns before the second build, so the grid keeps the "Show All" rows.
    if (!path)
        return GridRequestStatus::NoSuchNode;
    tree.select(*path);

    GridBuildInput input;
    input.node = tree.selectedRef();
    input.findColumn = request.findColumn;
    input.findText = request.findText;
    input.onlyAvailable = request.onlyAvailable;
    input.force = true;
    // force makes this build run even if its filter equals the first one.
    buildGrid(grid, lastFilter, input, session.playlistNames);
    if (request.sort) {
        grid.setSortColumn(request.sort->column);
        grid.setSortDescending(request.sort->descending);
        sortGrid(grid);
    }
    return GridRequestStatus::Ok;
}

}  // namespace tunarium::views
