/*
 * Tests buildGrid. It fills a Grid with the catalog records that match the chosen tree node and
 * the find box, stores the filter it used in a ViewFilter, and gathers playlist names into a
 * NameList. The fixture keeps the grid, the last filter and the name list from one call to the
 * next. This lets the tests check when a refill is skipped and how marks, the current row,
 * visibility and sorting carry over. Rows are read back as record indexes through grid.records().
 */
#include "core/views/grid_builder.h"

#include <gtest/gtest.h>

#include "core/views/columns.h"
#include "view_fixture.h"

namespace tunarium::views {
namespace {

using testing::fill;
using testing::Track;

// Builds a top-level node whose text is the category's name, whose third field is false, and whose
// last field is the category's number.
NodeRef category(Category c) {
    return NodeRef{categoryImage(c), std::string(kCategoryNames[static_cast<int>(c)]), false,
                   static_cast<int>(c)};
}
// A child node is set apart by its image and text, with true in the third field and 0 as the last
// field.
NodeRef child(int image, std::string text) {
    return NodeRef{image, std::move(text), true, 0};
}

class GridBuilderTest : public ::testing::Test {
protected:
    // Builds with the given node and find box; returns the record indexes of the rows.
    std::vector<std::uint32_t> build(NodeRef node, int findColumn = 0, std::string text = "",
                                     bool onlyAvailable = false, bool force = true,
                                     bool autoSort = false) {
        GridBuildInput input;
        input.autoSort = autoSort;
        input.node = std::move(node);
        input.findColumn = findColumn;
        input.findText = std::move(text);
        input.onlyAvailable = onlyAvailable;
        input.force = force;
        // lastFilter and playlists are passed by reference, so they change from one call to the
        // next.
        lastResult = buildGrid(grid, lastFilter, input, playlists);
        return grid.records();
    }

    catalog::Catalog catalog;
    Grid grid{catalog};
    ViewFilter lastFilter;
    text::NameList playlists;
    GridBuildResult lastResult = GridBuildResult::Skipped;
};

TEST_F(GridBuilderTest, CategoriesAndChildNodesPickTheirRecords) {
    fill(catalog, {
                      {.artist = "ABBA",
                       .album = "Gold",
                       .genre = "Pop",
                       .year = "1992",
                       .disk = "D1",
                       .count = "        3",
                       .playlists = "Party\xC2\xA7"},
                      {.artist = "Abba", .album = "gold", .genre = "", .year = "", .disk = ""},
                      {.artist = "",
                       .album = "",
                       .genre = "Rock",
                       .year = "1975",
                       .disk = "D2",
                       .count = "12",
                       .playlists = "Hard Party\xC2\xA7"},
                  });
    struct Case {
        NodeRef node;
        std::vector<std::uint32_t> rows;
    };
    // A category picks the records whose field is not empty, while a child node picks those whose
    // field equals its text, case included, so "gold" finds only record 1. Party does not match
    // Hard Party, and an empty playlist name or an unknown image selects every record.
    const std::vector<Case> cases = {
        {category(Category::ShowAll), {0, 1, 2}}, {category(Category::Artists), {0, 1}},
        {category(Category::Albums), {0, 1}},     {category(Category::Genres), {0, 2}},
        {category(Category::Years), {0, 2}},      {category(Category::Disks), {0, 2}},
        {category(Category::Playlists), {0, 2}},  {child(images::kArtist, "ABBA"), {0}},
        {child(images::kAlbum, "gold"), {1}},     {child(images::kGenre, "Rock"), {2}},
        {child(images::kYear, "1992"), {0}},      {child(images::kDisk, "D2"), {2}},
        {child(images::kPlaylist, "Party"), {0}}, {child(images::kPlaylist, ""), {0, 1, 2}},
        {child(99, "whatever"), {0, 1, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(build(c.node), c.rows) << c.node.text << " image " << c.node.image;
    }
}

TEST_F(GridBuilderTest, MostPlayedListsCountedRecordsAndSortsByCountDescending) {
    fill(catalog, {{.title = "a", .count = "        3"},
                   {.title = "b", .count = "        0"},
                   {.title = "c", .count = "       12"}});
    // Record b, with count 0, is left out; c with 12 comes before a with 3, and the grid is left
    // sorted descending on the count column.
    EXPECT_EQ(build(category(Category::MostPlayed)), (std::vector<std::uint32_t>{2, 0}));
    EXPECT_EQ(grid.sortColumn(), kCountColumn);
    EXPECT_TRUE(grid.sortDescending());

    // Counters trimmed by a save and reload sort as text: "3" above "12".
    fill(catalog, {{.title = "a", .count = "3"},
                   {.title = "b", .count = "0"},
                   {.title = "c", .count = "12"}});
    EXPECT_EQ(build(category(Category::MostPlayed)), (std::vector<std::uint32_t>{0, 2}));
}

TEST_F(GridBuilderTest, FindMatchesUpperCasedAsciiAnywhereInTheChosenField) {
    fill(catalog, {{.artist = "X", .title = "Lovely Day"},
                   {.artist = "Love", .title = "L'Amour"},
                   {.artist = "Y", .title = "glove\xC3\xA9"}});
    struct Case {
        int column;
        std::string text;
        std::vector<std::uint32_t> rows;
    };
    const std::vector<Case> cases = {
        {3, "love", {0, 2}},        // Title
        {3, "LOVELY", {0}},         //
        {1, "love", {1}},           // Artist
        {3, "\xC3\x89", {}},        // É does not match é: only a to z are upper-cased
        {3, "glove\xC3\xA9", {2}},  //
        {0, "love", {0, 1, 2}},     // "Show All" ignores the text
        {3, "", {0, 1, 2}},         // an empty text ignores the column
        {7, "day.mp3", {0}},        // Filename
    };
    // The node is always Show All, so only the find box narrows the rows.
    for (const auto& c : cases) {
        EXPECT_EQ(build(category(Category::ShowAll), c.column, c.text), c.rows)
            << c.column << " " << c.text;
    }
}

TEST_F(GridBuilderTest, UnchangedFilterSkipsTheRefillUnlessForced) {
    fill(catalog, {{.title = "a"}, {.title = "b"}});
    build(category(Category::ShowAll));
    EXPECT_EQ(lastResult, GridBuildResult::Filled);

    // A third record is added without a refill, so the row counts below show whether each build
    // refilled.
    catalog.append(testing::makeRecord({.title = "c"}, 2));
    // "Show All" in the chooser with text typed: the same filter, nothing refilled.
    EXPECT_EQ(build(category(Category::ShowAll), 0, "abc", false, false).size(), 2u);
    EXPECT_EQ(lastResult, GridBuildResult::Skipped);
    // Forcing refills even when the filter is unchanged.
    EXPECT_EQ(build(category(Category::ShowAll), 0, "", false, true).size(), 3u);
    // The node's text is compared case included.
    EXPECT_EQ(build(child(images::kArtist, ""), 0, "", false, false).size(), 3u);
    EXPECT_EQ(lastResult, GridBuildResult::Filled);
    // The stored filter now holds column 0, empty text, false, the artist image and an empty node
    // text.
    EXPECT_EQ(lastFilter, (ViewFilter{0, "", false, images::kArtist, ""}));
}

TEST_F(GridBuilderTest, EmptyCatalogOrNoNodeLeavesGridAndFilterAlone) {
    GridBuildInput input;
    input.node = category(Category::ShowAll);
    input.force = true;
    // An empty catalog is skipped even when the build is forced.
    EXPECT_EQ(buildGrid(grid, lastFilter, input, playlists), GridBuildResult::Skipped);
    fill(catalog, {{.title = "a"}});
    // With no node selected the build is also skipped, and both the grid and the stored filter
    // stay empty.
    input.node.reset();
    EXPECT_EQ(buildGrid(grid, lastFilter, input, playlists), GridBuildResult::Skipped);
    EXPECT_EQ(grid.dataRowCount(), 0);
    EXPECT_EQ(lastFilter, ViewFilter{});
}

TEST_F(GridBuilderTest, OnlyAvailableWithNothingAvailableHidesTheGridAndSkipsPlaylists) {
    fill(catalog, {{.title = "a", .playlists = "Rock\xC2\xA7", .available = "-1"},
                   {.title = "b", .playlists = "Pop\xC2\xA7Jazz\xC2\xA7tail", .available = "1"}});
    build(category(Category::ShowAll));
    grid.setMark(1, true);
    // Names are split at the § terminator, the tail without a terminator is dropped, and the names
    // come back sorted.
    EXPECT_EQ(playlists.names(),
              (std::vector<std::string>{"Jazz\xC2\xA7", "Pop\xC2\xA7", "Rock\xC2\xA7"}));

    playlists.clear();
    // Neither -1 nor 0 counts as available, so the only-available filter matches nothing.
    catalog[1].set(catalog::Field::Available, "0");
    EXPECT_TRUE(build(category(Category::ShowAll), 0, "", true).empty());
    // The empty result hides the grid, drops the mark set earlier and leaves no record behind any
    // row, and no playlist names are gathered.
    EXPECT_FALSE(grid.visible());
    EXPECT_TRUE(grid.GridIsEmpty());
    EXPECT_EQ(grid.markedCount(), 0);
    EXPECT_EQ(grid.RecordOfRow(1), -1);
    EXPECT_TRUE(playlists.empty());

    // A later filter that matches shows the grid again.
    EXPECT_EQ(build(category(Category::ShowAll)).size(), 2u);
    EXPECT_TRUE(grid.visible());
}

TEST_F(GridBuilderTest, MarksStayOnlyWithTheirRecordsAndCurrentRowIsRestored) {
    fill(catalog, {{.artist = "A", .title = "1"},
                   {.artist = "A", .title = "2"},
                   {.artist = "B", .title = "3"},
                   {.artist = "B", .title = "4"},
                   {.artist = "B", .title = "5"}});
    build(category(Category::ShowAll));
    // Row 2 of five is current and at the top before the list narrows to artist A.
    grid.setCurrentRow(2);
    grid.setTopRow(2);
    build(child(images::kArtist, "A"));
    EXPECT_EQ(grid.currentRow(), 1);  // row 2 is the last row now: not restored
    grid.setMark(1, true);
    grid.setCurrentRow(1);

    // Same number of rows, other records: the mark must not land on record 1.
    fill(catalog, {{.artist = "A", .title = "1"},
                   {.artist = "C", .title = "2"},
                   {.artist = "C", .title = "3"}});
    // There are two rows again, but they show records 1 and 2 instead of 0 and 1, so the mark is
    // dropped rather than moved.
    EXPECT_EQ(build(child(images::kArtist, "C")), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(grid.markedCount(), 0);

    // The same records again, forced: the marks stay with them.
    grid.setMark(2, true);
    // A forced refill with the same records keeps the mark on row 2.
    EXPECT_EQ(build(child(images::kArtist, "C")), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(grid.markedRows(), std::vector<int>{2});

    // Another row count clears every mark.
    EXPECT_EQ(build(category(Category::ShowAll)).size(), 3u);
    EXPECT_EQ(grid.markedCount(), 0);
}

TEST_F(GridBuilderTest, AutoSortKeepsTheMarksOfTheSameRecords) {
    fill(catalog, {{.artist = "C"}, {.artist = "A"}, {.artist = "B"}});
    build(category(Category::ShowAll), 0, "", false, false, true);
    // With auto sort on, the rows here come out in artist order: A, B, C are records 1, 2, 0.
    EXPECT_EQ(grid.records(), (std::vector<std::uint32_t>{1, 2, 0}));
    grid.setMark(3, true);  // C
    grid.setCurrentRow(3);
    build(category(Category::ShowAll), 0, "", false, true, true);
    EXPECT_EQ(grid.records(), (std::vector<std::uint32_t>{1, 2, 0}));
    // The forced refill keeps both the mark and the current row on record 0 at row 3.
    EXPECT_EQ(grid.markedRows(), std::vector<int>{3});
    EXPECT_EQ(grid.currentRow(), 3);
}

}  // namespace
}  // namespace tunarium::views
