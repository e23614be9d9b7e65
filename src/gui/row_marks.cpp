/*
 * Turns a press on a grid row into changes of the grid's marks: applyRowPress picks the case, and
 * markRange marks the span from the anchor to the pressed row. Rows outside 1..dataRowCount are
 * ignored.
 */
#include "gui/row_marks.h"

#include <algorithm>

#include "gui/grid_view.h"

namespace tunarium::gui {

namespace {

bool isDataRow(const views::Grid& grid, int row) {
    return row >= 1 && row <= grid.dataRowCount();
}

}  // namespace

void markRange(views::Grid& grid, int anchor, int row, bool keepOthers) {
    if (!isDataRow(grid, row))
        return;
    // An anchor outside the data rows shrinks the range to the pressed row alone.
    if (!isDataRow(grid, anchor))
        anchor = row;
    if (!keepOthers)
        grid.clearMarks();
    // minmax lets the anchor lie on either side: anchor 7 and row 3 mark rows 3 to 7.
    const auto [first, last] = std::minmax(anchor, row);
    for (int r = first; r <= last; ++r)
        grid.setMark(r, true);
}

void applyRowPress(views::Grid& grid, int row, RowPress how, int anchor) {
    if (!isDataRow(grid, row))
        return;
    switch (how) {
        case RowPress::Alone:
            grid.clearMarks();
            grid.setMark(row, true);
            break;
        case RowPress::Toggle:
            grid.setMark(row, !grid.isMarked(row));
            break;
        case RowPress::Range:
            markRange(grid, anchor, row, false);
            break;
        case RowPress::AddRange:
            markRange(grid, anchor, row, true);
            break;
    }
}

}  // namespace tunarium::gui
