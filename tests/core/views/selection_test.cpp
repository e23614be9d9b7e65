/*
 * Tests the free selection functions on a Grid filled straight from a catalog, without a main
 * view. It covers the mark modes, right clicks, album matching and the time functions that the
 * summary is built from. Each fixture test loads its own tracks, so grid rows 1 to n hold records
 * 0 to n-1.
 */
#include "core/views/selection.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace tunarium::views {
namespace {

using testing::fill;
using testing::Track;

class SelectionTest : public ::testing::Test {
protected:
    void load(const std::vector<Track>& tracks) { testing::fillGrid(catalog, grid, tracks); }
    std::vector<int> marked() const { return grid.markedRows(); }

    catalog::Catalog catalog;
    Grid grid{catalog};
};

TEST_F(SelectionTest, InverseAllAndRightClickFollowTheMarks) {
    load({{.title = "1"}, {.title = "2"}, {.title = "3"}});
    grid.setMark(2, true);
    // Inverse flips each mark: marking row 2 and inverting leaves rows 1 and 3.
    SelectRows(grid, SelectMode::Inverse);
    EXPECT_EQ(marked(), (std::vector<int>{1, 3}));
    SelectRows(grid, SelectMode::All);
    // A right click on a row that is already marked keeps all the marks.
    RightClickRow(grid, 2);
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3}));
    SelectRows(grid, SelectMode::Inverse);
    EXPECT_TRUE(marked().empty());
    RightClickRow(grid, 2);
    // A right click on an unmarked row marks it alone.
    EXPECT_EQ(marked(), std::vector<int>{2});
    RightClickRow(grid, 0);  // the header: the selection is cleared
    EXPECT_TRUE(marked().empty());
}

TEST_F(SelectionTest, SelectAvailableUnmarksUnavailableRecords) {
    load({{.available = "1"}, {.available = "-1"}, {.available = "2"}, {.available = "x"}});
    SelectRows(grid, SelectMode::All);
    SelectRows(grid, SelectMode::Available);
    // Rows with availability "-1" and "x" lose their marks, while rows with "1" and "2" keep
    // theirs.
    EXPECT_EQ(marked(), (std::vector<int>{1, 3}));
}

TEST_F(SelectionTest, SelectAlbumMatchesCaseIncluded) {
    load({{.album = "Gold"}, {.album = "Gold"}, {.album = "gold"}, {.album = "Arrival"}});
    grid.setMark(1, true);
    SelectMarkedAlbums(grid);
    // The album match is case-sensitive, so "gold" on row 3 is not marked.
    EXPECT_EQ(marked(), (std::vector<int>{1, 2}));
}

TEST_F(SelectionTest, NothingHappensOnAnEmptyGrid) {
    load({{.title = "1"}});
    grid.setVisible(false);
    // A hidden grid counts as empty, so selecting all marks nothing.
    SelectRows(grid, SelectMode::All);
    EXPECT_EQ(grid.markedCount(), 0);
}

TEST(SelectionTime, ReadsFixedPositionsAndCountsUnreadableTimesAsZero) {
    struct Case {
        std::string time;
        std::int64_t seconds;
    };
    // Characters are read at fixed positions and the separators are not checked: "00.10.01" gives
    // 10 times 60 plus 1, which is 601. A time that cannot be read counts as 0.
    for (const auto& c : std::vector<Case>{{"00:03:45", 225},
                                           {"01:00:00", 3600},
                                           {"-----", 0},
                                           {"", 0},
                                           {"ab:cd:ef", 0},
                                           {"00.10.01", 601}}) {
        EXPECT_EQ(timeSeconds(c.time), c.seconds) << c.time;
    }
    EXPECT_EQ(formatDuration(3909), "01:05:09");
    EXPECT_EQ(formatDuration(0), "00:00:00");
    // Hours are not limited to two digits: 360061 seconds is 100 hours, 1 minute and 1 second.
    EXPECT_EQ(formatDuration(360000 + 61), "100:01:01");
}

TEST_F(SelectionTest, SummaryAddsTheTimesOfMarkedRows) {
    load({{.time = "00:03:00"},
          {.time = "00:58:30"},
          {.time = "00:10:45"},
          {.time = "-----"},
          {.time = "09:00:00"}});
    for (int row = 1; row <= 4; ++row)
        grid.setMark(row, true);
    // Rows 1 to 4 add up to 00:03:00 plus 00:58:30 plus 00:10:45 plus 0, which is 01:12:15. Row
    // 5's nine hours are not marked and are not counted.
    EXPECT_EQ(selectionSummary(grid, true), "Selected : 4 \nTime : 01:12:15 ");
    // A false second argument gives an empty summary even when rows are marked.
    EXPECT_EQ(selectionSummary(grid, false), "");
}

}  // namespace
}  // namespace tunarium::views
