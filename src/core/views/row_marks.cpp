/*
 * Turns presses, drags, releases and key moves on the grid's rows into selected marks, a current
 * row and a range anchor, all kept in the Grid itself. A press or a key move sets the anchor and
 * marks and makes its row current. A plain or Shift press also starts a drag, which dragTo
 * stretches through MarkRange until release ends it. Rows outside 1 to dataRowCount are refused
 * with nothing changed.
 */
#include "core/views/row_marks.h"

#include <algorithm>

namespace tunarium::views {

namespace {

bool isDataRow(const Grid& grid, int row) {
    return row >= 1 && row <= grid.dataRowCount();
}

void markAlone(Grid& grid, int row) {
    grid.clearMarks();
    grid.setMark(row, true);
}

}  // namespace

void MarkRange(Grid& grid, int anchor, int row, bool keepOthers) {
    if (!isDataRow(grid, row))
        return;
    if (!isDataRow(grid, anchor))
        anchor = row;
    if (!keepOthers)
        grid.clearMarks();
    // minmax lets the anchor lie on either side: anchor 5 and row 2 mark rows 2, 3, 4 and 5.
    const auto [first, last] = std::minmax(anchor, row);
    for (int r = first; r <= last; ++r)
        grid.setMark(r, true);
}

bool RowMarking::press(Grid& grid, int row, MarkKeys keys) {
    if (!isDataRow(grid, row))
        return false;
    // Shift keeps a valid anchor, so repeated Shift presses grow from the same start; with no
    // valid anchor the pressed row becomes one and Shift marks only that row.
    if (!keys.shift || !isDataRow(grid, grid.markAnchor()))
        grid.setMarkAnchor(row);
    if (keys.shift)
        MarkRange(grid, grid.markAnchor(), row, keys.ctrl);
    else if (keys.ctrl)
        grid.setMark(row, !grid.isMarked(row));
    else
        markAlone(grid, row);
    grid.setCurrentRow(row);
    // A Ctrl press starts no drag, so dragTo leaves a Ctrl toggle alone.
    dragging_ = !keys.ctrl;
    dragRow_ = row;
    return true;
}

bool RowMarking::dragTo(Grid& grid, int row) {
    if (!dragging_ || !isDataRow(grid, row) || row == dragRow_)
        return false;
    dragRow_ = row;
    MarkRange(grid, grid.markAnchor(), row, false);
    grid.setCurrentRow(row);
    return true;
}

bool RowMarking::release(const Grid& grid) {
    if (!dragging_)
        return false;
    dragging_ = false;
    // A plain press released without moving ends with dragRow_ equal to the anchor, so it gives
    // false.
    return dragRow_ != grid.markAnchor();
}

bool RowMarking::keyMove(Grid& grid, int row, MarkKeys keys) {
    const int before = grid.currentRow();
    if (!isDataRow(grid, row) || row == before)
        return false;
    if (keys.shift) {
        // With no anchor the row left becomes one: Shift+Down from row 3 to row 4 marks rows 3 and
        // 4.
        if (!isDataRow(grid, grid.markAnchor()))
            grid.setMarkAnchor(isDataRow(grid, before) ? before : row);
        MarkRange(grid, grid.markAnchor(), row, false);
    } else if (!keys.ctrl) {
        grid.setMarkAnchor(row);
        markAlone(grid, row);
    }
    grid.setCurrentRow(row);
    return true;
}

}  // namespace tunarium::views
