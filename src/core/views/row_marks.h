// How the user's presses, drags and keys on the grid's rows set the selected marks: a press
// marks its row alone, Ctrl toggles it, Shift marks the range from the anchor (Ctrl+Shift adds
// the range to the marks), a drag stretches the range, and the arrow keys move the current row
// marking it alone, or stretch the range with Shift, or leave the marks with Ctrl.
#pragma once

#include "core/views/grid.h"

namespace tunarium::views {

// The modifier keys held with a press or a key.
struct MarkKeys {
    bool ctrl = false;
    bool shift = false;
};

// Marks every row from `anchor` to `row` (an anchor off the data rows counts as `row`); with
// `keepOthers` off the other marks go. Nothing for a row off the data rows.
void MarkRange(Grid& grid, int anchor, int row, bool keepOthers);

// One press-drag-release gesture and the key moves. The range anchor lives in the grid, so it
// follows its record through a sort or a refill with the same records.
class RowMarking {
public:
    // A left press on `row`: the marks as the keys say, `row` current. Plain and Ctrl presses
    // make `row` the anchor; plain and Shift presses start a drag. False, with nothing
    // changed, for a row off the data rows.
    bool press(Grid& grid, int row, MarkKeys keys);
    // The pointer reached `row` with the button still down: while a drag runs, the range from
    // the anchor to `row` becomes the only marks and `row` current. False when nothing changed.
    bool dragTo(Grid& grid, int row);
    // The button came up. True when a drag ended on another row than the anchor.
    bool release(const Grid& grid);
    // A key moved the current row to `row`: plain keys mark it alone and make it the anchor,
    // Shift marks the range from the anchor (the row left when there is none), Ctrl leaves the
    // marks. False, with nothing changed, when `row` is the current row or off the data rows.
    bool keyMove(Grid& grid, int row, MarkKeys keys);

    bool dragging() const { return dragging_; }

private:
    bool dragging_ = false;
    int dragRow_ = 0;  // the row the drag reached last
};

}  // namespace tunarium::views
