/*
 * Checks how grid rows are ordered: the case-folding compare, sorting a filled grid by one column
 * with later columns breaking ties, the sort menu's captions, and which header clicks change the
 * order. SortTest shows each record as a row in record order, then sortBy sets a column and
 * direction, runs sortGrid and reads back the record order.
 */
#include "core/views/sort.h"

#include <gtest/gtest.h>

#include "core/views/grid_builder.h"
#include "core/views/tree.h"
#include "view_fixture.h"

namespace tunarium::views {
namespace {

using testing::fill;
using testing::Track;

class SortTest : public ::testing::Test {
protected:
    void load(const std::vector<Track>& tracks) { testing::fillGrid(catalog, grid, tracks); }
    // Both column and direction are set on every call, so a descending sort never carries over
    // into the next ascending one.
    std::vector<std::uint32_t> sortBy(int column, bool descending = false) {
        grid.setSortColumn(column);
        grid.setSortDescending(descending);
        sortGrid(grid);
        return grid.records();
    }

    // Declared before grid, which is built from it; members are constructed in declaration order.
    catalog::Catalog catalog;
    Grid grid{catalog};
};

TEST(CompareUpperAscii, UpperCasesOnlyAToZAndComparesByteCodes) {
    EXPECT_EQ(compareUpperAscii("abc", "ABC"), 0);
    EXPECT_LT(compareUpperAscii("ab", "abc"), 0);
    EXPECT_GT(compareUpperAscii("b", "A"), 0);
    EXPECT_LT(compareUpperAscii("Z", "_"), 0);  // 'Z' 0x5A before '_' 0x5F, and 'z' too
    EXPECT_LT(compareUpperAscii("z", "_"), 0);
    EXPECT_GT(compareUpperAscii("\xC3\xA9", "\xC3\x89"), 0);  // é is not upper-cased
    // Right-aligned numbers compare as numbers byte by byte: at the eighth byte a space (0x20)
    // meets '1' (0x31), so 9 comes first.
    EXPECT_LT(compareUpperAscii("        9", "       10"), 0);
}

// Padded, 9 comes before 10 because the space sorts below '1'; trimmed, '1' is below '9', so 10 KB
// stays first, giving 0, 1.
TEST_F(SortTest, SizesWrittenByTheScanSortNumericallyAndTrimmedOnesAsText) {
    load({{.title = "ten", .size = "      10 KB"}, {.title = "nine", .size = "       9 KB"}});
    EXPECT_EQ(sortBy(10), (std::vector<std::uint32_t>{1, 0}));
    load({{.title = "ten", .size = "10 KB"}, {.title = "nine", .size = "9 KB"}});
    EXPECT_EQ(sortBy(10), (std::vector<std::uint32_t>{0, 1}));
}

// Records 0 to 2 share the artist ignoring case, so album decides: Arrival (1) comes first, then
// Gold and gold tie and title a (2) beats b (0); Aqua comes last since B is below Q. Descending
// reverses the tie-breaks too.
TEST_F(SortTest, TiesAreBrokenByTheNextColumnsAndDescendingReversesAll) {
    load({{.artist = "abba", .album = "Gold", .title = "b"},
          {.artist = "ABBA", .album = "Arrival", .title = "z"},
          {.artist = "ABBA", .album = "gold", .title = "a"},
          {.artist = "Aqua", .album = "", .title = "c"}});
    EXPECT_EQ(sortBy(1), (std::vector<std::uint32_t>{1, 2, 0, 3}));
    EXPECT_EQ(sortBy(1, true), (std::vector<std::uint32_t>{3, 0, 2, 1}));
    // Columns left of the sort column are not consulted: equal titles fall to Genre...RecordNo.
    load({{.artist = "b", .title = "x"}, {.artist = "a", .title = "x"}});
    EXPECT_EQ(sortBy(3), (std::vector<std::uint32_t>{0, 1}));
}

// Upper-cased, THE BEATLE is a prefix of both others and comes first; the other two differ only at
// their last byte, A before Z.
TEST_F(SortTest, LongCommonPrefixesStillCompareWholeTexts) {
    load({{.artist = "The Beatles Z"}, {.artist = "the beatles a"}, {.artist = "The Beatle"}});
    EXPECT_EQ(sortBy(1), (std::vector<std::uint32_t>{2, 1, 0}));
}

// Row 0 is not a data row, so RecordOfRow gives -1 for it and data rows count from 1: the mark on
// row 1 (artist C) follows it to row 3.
TEST_F(SortTest, MarksMoveWithTheirRowsAndRecordOfRowFollows) {
    load({{.artist = "C"}, {.artist = "A"}, {.artist = "B"}});
    grid.setMark(1, true);  // record 0, artist C
    sortBy(1);
    EXPECT_EQ(grid.RecordOfRow(3), 0);
    EXPECT_EQ(grid.cell(1, 3), "C");
    EXPECT_TRUE(grid.isMarked(3));
    EXPECT_EQ(grid.markedCount(), 1);
    EXPECT_EQ(grid.RecordOfRow(0), -1);
}

// Items 1 to 9 use Ctrl with their digit and 10 to 12 use Alt with the last digit; the loop checks
// that each caption's number reads back as that item's column.
TEST(SortMenu, TwelveItemsWithCaptionsAndShortcuts) {
    const auto items = sortMenuItems();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0].caption, "1. Artist");
    EXPECT_EQ(items[0].shortcut, "Ctrl+1");
    EXPECT_EQ(items[8].caption, "9. Disk");
    EXPECT_EQ(items[8].shortcut, "Ctrl+9");
    EXPECT_EQ(items[9].caption, "10. Size");
    EXPECT_EQ(items[9].shortcut, "Alt+0");
    EXPECT_EQ(items[11].caption, "12. Count");
    EXPECT_EQ(items[11].shortcut, "Alt+2");
    for (const auto& item : items)
        EXPECT_EQ(sortColumnOfCaption(item.caption), item.column);
}

// The '&' is dropped before the digits are read, so 1&2 gives 12; a caption with no number, or one
// with no column, gives nullopt.
TEST(SortMenu, CaptionNumberIsReadWithoutTheAcceleratorMarker) {
    EXPECT_EQ(sortColumnOfCaption("&3. Title"), 3);
    EXPECT_EQ(sortColumnOfCaption("1&2. Count"), 12);
    EXPECT_EQ(sortColumnOfCaption("Title"), std::nullopt);
    EXPECT_EQ(sortColumnOfCaption(". Title"), std::nullopt);
    EXPECT_EQ(sortColumnOfCaption("99. Nothing"), std::nullopt);
}

// The same column flips the direction and another column starts ascending; fewer than two data
// rows, or an offset 3 from either edge of a 150-wide header, gives nullopt, while an offset of 5
// sorts.
TEST(HeaderClick, SortsOnlyAwayFromBordersWithTwoDataRows) {
    const SortOrder titleAscending{3, false};
    struct Case {
        int column, offset, width, rows;
        std::optional<SortOrder> expected;
    };
    const std::vector<Case> cases = {
        {3, 50, 150, 2, SortOrder{3, true}},   // same column: reverse
        {1, 50, 150, 2, SortOrder{1, false}},  // new column: ascending
        {3, 50, 150, 1, std::nullopt},         // one data row
        {3, 3, 150, 5, std::nullopt},          // near the left border
        {3, 147, 150, 5, std::nullopt},        // near the right border
        {3, 5, 150, 5, SortOrder{3, true}},    //
    };
    for (const auto& c : cases) {
        EXPECT_EQ(headerClickSort(c.column, c.offset, c.width, c.rows, titleAscending), c.expected)
            << c.column << " " << c.offset << " " << c.rows;
    }
}

}  // namespace
}  // namespace tunarium::views
