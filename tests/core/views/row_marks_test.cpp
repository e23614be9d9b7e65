// The user's presses, drags and keys on the grid's rows, as the main view takes them: which
// rows carry the marks, where the range anchor and the current row end up, what is reported.
#include <gtest/gtest.h>

#include "core/views/main_view.h"
#include "core/views/row_marks.h"
#include "support/scripted_interaction.h"
#include "view_fixture.h"

namespace tunarium::views {
namespace {

using testing::Track;

// Modifier-key sets for presses and moves; the default value holds no modifier.
constexpr MarkKeys kPlain{};
constexpr MarkKeys kCtrl{.ctrl = true};
constexpr MarkKeys kShift{.shift = true};
constexpr MarkKeys kCtrlShift{.ctrl = true, .shift = true};

// Each case builds a fresh five-row grid, sets the marks and the anchor, presses one row and
// checks the marks, the anchor and the current row. A plain or Ctrl press makes the pressed row
// the anchor, while Shift keeps the anchor and marks the range up to it. For example, a Shift
// press on row 2 with anchor 4 marks rows 2 to 4 and drops the mark on row 5. An anchor of 0
// counts as none.
TEST(RowMarkingPress, MarksAsTheKeysSay) {
    struct Case {
        const char* name;
        std::vector<int> before;
        int anchor;
        int row;
        MarkKeys keys;
        std::vector<int> after;
        int anchorAfter;
    };
    const Case cases[] = {
        {"plain press marks alone", {1, 3}, 1, 2, kPlain, {2}, 2},
        {"ctrl adds", {1}, 1, 4, kCtrl, {1, 4}, 4},
        {"ctrl removes", {1, 4}, 1, 4, kCtrl, {1}, 4},
        {"shift ranges upwards from the anchor", {5}, 4, 2, kShift, {2, 3, 4}, 4},
        {"ctrl shift adds a range", {5}, 2, 1, kCtrlShift, {1, 2, 5}, 2},
        {"shift without an anchor marks the row", {3}, 0, 2, kShift, {2}, 2},
        {"outside the rows changes nothing", {3}, 3, 9, kPlain, {3}, 3},
        {"the header changes nothing", {3}, 3, 0, kPlain, {3}, 3},
    };
    for (const Case& c : cases) {
        catalog::Catalog catalog;
        Grid grid(catalog);
        // Five default tracks give rows 1 to 5 below the header row 0.
        testing::fillGrid(catalog, grid, std::vector<Track>(5));
        for (const int r : c.before)
            grid.setMark(r, true);
        grid.setMarkAnchor(c.anchor);
        RowMarking marking;
        const bool pressed = marking.press(grid, c.row, c.keys);
        // A press is taken only for rows 1 to 5; the header row 0 and row 9 are refused.
        EXPECT_EQ(pressed, c.row >= 1 && c.row <= 5) << c.name;
        EXPECT_EQ(grid.markedRows(), c.after) << c.name;
        EXPECT_EQ(grid.markedCount(), static_cast<int>(c.after.size())) << c.name;
        EXPECT_EQ(grid.markAnchor(), c.anchorAfter) << c.name;
        // A refused press leaves the current row at 1, where the freshly filled grid has it.
        EXPECT_EQ(grid.currentRow(), pressed ? c.row : 1) << c.name;
    }
}

class RowMarksTest : public ::testing::Test {
protected:
    class Listener : public ViewListener {
    public:
        std::vector<ViewChanges> calls;
        void viewChanged(const ViewChanges& changes) override { calls.push_back(changes); }
    };

    RowMarksTest() { view.setListener(&listener); }

    void open(std::size_t rows) {
        std::vector<Track> tracks(rows);
        for (std::size_t i = 0; i < rows; ++i)
            tracks[i].title = "Track " + std::to_string(i + 1);
        testing::fill(session.catalog, tracks);
        view.refresh(app::kRefreshAll);
        view.refresh(app::kRefreshNone);  // the tree exists now: the grid for "Show All"
        // Notices from opening are dropped, so each test counts only the notices its own actions
        // send.
        listener.calls.clear();
    }
    std::vector<int> marked() const { return view.grid().markedRows(); }

    app::Session session;
    tunarium::testing::ScriptedInteraction ui;
    Listener listener;
    MainView view{session, ui};
};

TEST_F(RowMarksTest, DragStretchesTheRangeFromThePressedRowBothWays) {
    open(8);
    view.pressRow(4, kPlain);
    EXPECT_EQ(marked(), std::vector<int>{4});
    // The drag stretches the marks from the pressed row 4 to the row dragged to, and moves the
    // current row along.
    view.dragToRow(6);
    EXPECT_EQ(marked(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(view.grid().currentRow(), 6);
    view.dragToRow(2);  // back past the start: the range turns round
    EXPECT_EQ(marked(), (std::vector<int>{2, 3, 4}));
    // A drag does not update the summary. It still shows the press's count: one default track
    // counted as three minutes.
    EXPECT_EQ(view.summary(), "Selected : 1 \nTime : 00:03:00 ");  // counted on release
    view.releaseRow();
    // Release counts the three marked rows: three times 00:03:00 gives 00:09:00.
    EXPECT_EQ(view.summary(), "Selected : 3 \nTime : 00:09:00 ");
    view.dragToRow(7);  // the button is up: no more drag
    EXPECT_EQ(marked(), (std::vector<int>{2, 3, 4}));
    // The current row ended on row 2, the last row dragged to, so the details show its title.
    EXPECT_EQ(view.details().rows[2].second, "Track 2");
}

TEST_F(RowMarksTest, ACtrlPressStartsNoDragAndAShiftPressDragsFromTheAnchor) {
    open(8);
    view.pressRow(2, kPlain);
    view.releaseRow();
    view.pressRow(5, kCtrl);
    // This drag after a Ctrl press marks nothing.
    view.dragToRow(7);
    view.releaseRow();
    EXPECT_EQ(marked(), (std::vector<int>{2, 5}));
    view.pressRow(3, kShift);  // the anchor is row 5, the row last pressed without Shift
    EXPECT_EQ(marked(), (std::vector<int>{3, 4, 5}));
    view.dragToRow(8);
    view.releaseRow();
    // The drag stretches from anchor 5 to row 8, and the marks on rows 3 and 4 are dropped.
    EXPECT_EQ(marked(), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(RowMarksTest, ShiftArrowsStretchTheRangeAndPlainArrowsMarkAlone) {
    open(6);
    view.pressRow(3, kPlain);
    view.releaseRow();
    view.moveToRow(4, kShift);
    // Both Shift moves range from anchor 3, the row of the last plain press.
    view.moveToRow(5, kShift);
    EXPECT_EQ(marked(), (std::vector<int>{3, 4, 5}));
    view.moveToRow(2, kShift);  // Page Up past the anchor
    // Moving above the anchor turns the range round, so only rows 2 and 3 stay marked.
    EXPECT_EQ(marked(), (std::vector<int>{2, 3}));
    EXPECT_EQ(view.summary(), "Selected : 2 \nTime : 00:06:00 ");
    view.moveToRow(1, kCtrl);  // Ctrl moves the current row only
    EXPECT_EQ(marked(), (std::vector<int>{2, 3}));
    EXPECT_EQ(view.grid().currentRow(), 1);
    EXPECT_EQ(view.details().rows[2].second, "Track 1");
    view.moveToRow(6, kPlain);  // End
    EXPECT_EQ(marked(), std::vector<int>{6});
    view.moveToRow(5, kShift);  // the plain move made row 6 the anchor
    // The range starts from row 6, where the plain move left the anchor.
    EXPECT_EQ(marked(), (std::vector<int>{5, 6}));
    listener.calls.clear();
    view.moveToRow(5, kShift);  // no move: nothing happens
    // A move onto the current row sends no notice.
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(RowMarksTest, ShiftArrowWithoutAnAnchorRangesFromTheRowLeft) {
    open(5);
    view.moveToRow(2, kShift);  // current row 1, no press yet
    // With no anchor, the range starts from the current row.
    EXPECT_EQ(marked(), (std::vector<int>{1, 2}));
}

TEST_F(RowMarksTest, AMoveReportsTheCurrentRowAndTheMarksNotNewRows) {
    open(5);
    view.pressRow(2, kPlain);
    ASSERT_EQ(listener.calls.size(), 1u);
    const ViewChanges& c = listener.calls[0];
    EXPECT_TRUE(c.gridPosition);
    EXPECT_TRUE(c.selection);
    EXPECT_TRUE(c.summary);
    EXPECT_TRUE(c.details);
    // A press flags the position, the marks, the summary and the details, but no new set of rows.
    EXPECT_FALSE(c.grid);
}

TEST_F(RowMarksTest, TheAnchorFollowsItsRecordThroughASort) {
    open(5);
    view.pressRow(2, kPlain);  // "Track 2"
    view.releaseRow();
    view.sortByColumn(3);
    // The ascending title sort is followed by a click on the same column, which turns it
    // descending. "Track 2" moves from row 2 to row 4, and its mark and the anchor follow it.
    view.headerClick(3, 50, 150);  // Title descending: Track 5 .. Track 1
    EXPECT_EQ(view.grid().markedRows(), std::vector<int>{4});
    view.pressRow(5, kShift);  // from "Track 2" (row 4) to "Track 1"
    // The Shift press ranges from row 4, where the anchor's record now is.
    EXPECT_EQ(marked(), (std::vector<int>{4, 5}));
}

TEST_F(RowMarksTest, MarkRowAddsAMarkAndCountsIt) {
    open(3);
    // markRow adds to the marks already there without clearing them.
    view.markRow(1);
    view.markRow(3);
    EXPECT_EQ(marked(), (std::vector<int>{1, 3}));
    EXPECT_EQ(view.summary(), "Selected : 2 \nTime : 00:06:00 ");
    // Marked rows 1 and 3 map to records 0 and 2, while AllRows takes every row's record.
    EXPECT_EQ(view.recordsActedOn(ActOn::MarkedRows), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(view.recordsActedOn(ActOn::AllRows), (std::vector<std::size_t>{0, 1, 2}));
}

}  // namespace
}  // namespace tunarium::views
