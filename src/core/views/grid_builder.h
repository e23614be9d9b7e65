// The grid builder: fills the main grid with the records that pass the selected tree node,
// the find box and the "Show Only Available Files" option.
#pragma once

#include <string>

#include "core/catalog/catalog.h"
#include "core/text/name_list.h"
#include "core/views/grid.h"
#include "core/views/tree.h"

namespace tunarium::views {

// The filter of the grid's last refill; a build with the same filter and no force is skipped.
struct ViewFilter {
    int findColumn = 0;
    std::string findText;
    bool onlyAvailable = false;
    int nodeImage = 0;
    std::string nodeText;
    friend bool operator==(const ViewFilter&, const ViewFilter&) = default;
};

struct GridBuildInput {
    std::optional<NodeRef> node;  // the tree's selected node
    int findColumn = 0;           // find column chooser line, 0 to 9
    std::string findText;
    bool onlyAvailable = false;
    bool force = false;
    bool autoSort = false;
};

enum class GridBuildResult {
    Skipped,  // empty catalog, no node, or the same filter without force: nothing touched
    Filled,   // rows were written (possibly none, which hides the grid)
};

// Refills `grid`; adds the playlist names met on the way to `playlistNames`; remembers the
// filter in `lastFilter`. The caller fills the details panel for the grid's current row.
GridBuildResult buildGrid(Grid& grid, ViewFilter& lastFilter, const GridBuildInput& input,
                          text::NameList& playlistNames);

// True when `field` contains `needle` with a to z compared upper-cased.
bool containsUpperAscii(std::string_view field, std::string_view needle);

}  // namespace tunarium::views
