// The grid the window would show for a tree node, a find text, the "Show Only Available
// Files" option and a sort, built without a window: for the command line and batch commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/session.h"
#include "core/views/grid.h"
#include "core/views/sort.h"
#include "core/views/tree.h"

namespace tunarium::views {

struct GridRequest {
    // Tree node texts from the top level down joined with "/", e.g. "Artists/ABBA/Gold"; a
    // text holding "/" itself ("AC/DC") is matched whole, the longest text first.
    std::string node = "Show All";
    int findColumn = 0;  // the find column chooser's line: 1 (Artist) to 9 (Disk); 0 finds nothing
    std::string findText;
    bool onlyAvailable = false;
    std::optional<SortOrder> sort;
};

enum class GridRequestStatus { Ok, NoSuchNode };

// Refills `grid` (built over session.catalog) as the refresh pipeline does: a first refill over
// every record collects the playlist names the tree lists, the tree is built (filling the disk
// name list), the node is selected, the grid refilled for it and sorted when asked.
GridRequestStatus BuildRequestedGrid(app::Session& session, const GridRequest& request, Grid& grid);

// A column by its caption (any letter case) or its number, within [first, last].
std::optional<int> ColumnByName(std::string_view name, int first, int last);

// The node named by `path` (texts joined with "/") below `level`.
std::optional<TreePath> FindNodeByPath(const std::vector<TreeNode>& level, std::string_view path);

}  // namespace tunarium::views
