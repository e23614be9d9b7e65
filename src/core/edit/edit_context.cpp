/*
 * Counts a command's selected rows: every data row of a non-empty grid, or the marked ones.
 */
#include "core/edit/edit_context.h"

namespace tunarium::edit {

int selectedRowCount(const views::Grid& grid, views::ActOn scope) {
    if (scope == views::ActOn::AllRows)
        return grid.GridIsEmpty() ? 0 : grid.dataRowCount();
    return grid.markedCount();
}

}  // namespace tunarium::edit
