// The records a track command acts on (play, playlists, tag editor, rename, remove, delete,
// reset, export): the grid's marked rows, or all its rows for the tree popup's variants.
#pragma once

#include <cstddef>
#include <vector>

#include "core/views/grid.h"

namespace tunarium::views {

enum class ActOn {
    MarkedRows,  // the grid's commands: the rows the user marked
    AllRows,     // the tree popup's commands: everything the selected category shows
};

// Record indexes in grid order (row 1 first). Rows that name no record are left out.
std::vector<std::size_t> RecordsActedOn(const Grid& grid, ActOn scope);

}  // namespace tunarium::views
