// How the user's clicks, drags and keys set the grid's selected marks.
#pragma once

#include "core/views/grid.h"

namespace tunarium::gui {

enum class RowPress;

// A press on `row`: alone (marks it alone), toggle (Ctrl), range or add-range (Shift,
// Ctrl+Shift) from `anchor`. Rows outside the grid's data rows change nothing.
void applyRowPress(views::Grid& grid, int row, RowPress how, int anchor);

// Marks every row from `anchor` to `row`; with `keepOthers` off the other marks go.
void markRange(views::Grid& grid, int anchor, int row, bool keepOthers);

}  // namespace tunarium::gui
