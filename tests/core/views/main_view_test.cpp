/*
 * Tests a MainView built on a Session and a scripted interaction. Each test fills the catalog with
 * tracks, sends user events (tree presses and keys, find-box changes, sort commands, row
 * selection, menu options) and checks what the view exposes: title, enabling, grid rows and marks,
 * summary and details panel. The fixture logs status changes and availability checks in one list
 * and keeps every change notice, so tests can check both the order of the pipeline's steps and
 * what each action reports. Most tests call open first, because the first refresh has no tree yet
 * and fills no grid rows.
 */
#include "core/views/main_view.h"

#include <gtest/gtest.h>

#include "support/scripted_interaction.h"
#include "view_fixture.h"

namespace tunarium::views {
namespace {

using testing::fill;
using testing::Track;

// Records the order in which the pipeline reaches the user interface and the check.
class RecordingInteraction : public tunarium::testing::ScriptedInteraction {
public:
    // Shared with the fixture, which sets it before any refresh; setStatus writes through it
    // without a check, so it must be set before the first status is shown.
    std::vector<std::string>* log = nullptr;
    void setStatus(std::string_view text) override {
        // The base call runs first, so the scripted interaction still records the status. The
        // "status:" entry then lands in the same list as the fixture's "check" entries.
        ScriptedInteraction::setStatus(text);
        log->push_back("status:" + std::string(text));
    }
};

// Keeps a copy of every ViewChanges, so tests can count the notices per action and read which
// parts each notice flags.
class CountingListener : public ViewListener {
public:
    std::vector<ViewChanges> calls;
    void viewChanged(const ViewChanges& changes) override { calls.push_back(changes); }
};

class MainViewTest : public ::testing::Test {
protected:
    MainViewTest() {
        ui.log = &log;
        view.setListener(&listener);
        // The check logs "check" and marks the session modified. In the first run's log it falls
        // between "Updating..." and the cleared status.
        view.setAvailabilityCheck([this] {
            log.push_back("check");
            session.modified = true;
        });
    }
    // Loads the catalog and runs the pipeline twice, as the start-up opening and the first
    // command do: the first run finds no tree to filter by.
    void open(const std::vector<Track>& tracks) {
        fill(session.catalog, tracks);
        view.refresh(app::kRefreshAll);
        // The second run finds the tree built by the first, selects "Show All" and fills the grid.
        view.refresh(app::kRefreshViews);
    }

    app::Session session;
    RecordingInteraction ui;
    std::vector<std::string> log;
    CountingListener listener;
    // Declared last, because members are built in declaration order: session and ui must exist
    // before the view is constructed on them.
    MainView view{session, ui};
};

// An empty catalog with no current file name: the title holds only the bracketed counts, only CD
// notifications are enabled and the panels stay hidden.
TEST_F(MainViewTest, EmptyCatalogTitleAndEnabling) {
    view.refresh(app::kRefreshAll);
    EXPECT_EQ(view.title(), "Tunarium - [0 files in database - 0 Matching]");
    EXPECT_EQ(view.enabling(), (Enabling{.cdNotifications = true}));
    EXPECT_FALSE(view.panelsVisible());
    EXPECT_EQ(view.summary(), "");
    // Zero means every busy state taken during the refresh was released.
    EXPECT_EQ(ui.busyDepth, 0);
    // Even with no records, the disk names hold the "All" entry.
    EXPECT_EQ(session.diskNames.names(), std::vector<std::string>{"All"});
}

TEST_F(MainViewTest, FirstRunFindsNoTreeAndTheNextOneFillsTheGrid) {
    fill(session.catalog, {{.title = "a"}, {.title = "b"}});
    view.refresh(app::kRefreshAll);
    EXPECT_EQ(view.grid().dataRowCount(), 0);
    EXPECT_EQ(view.tree().selectedNode()->text, "Show All");
    // The first run has no tree node to filter by, so it leaves the grid empty. It still shows the
    // busy status, runs the check and clears the status.
    EXPECT_EQ(log, (std::vector<std::string>{"status:Updating...", "check", "status:"}));
    // Even with no refresh flags, this run refills the grid, because the tree now has "Show All"
    // selected.
    view.refresh(app::kRefreshNone);
    EXPECT_EQ(view.grid().dataRowCount(), 2);
    EXPECT_EQ(view.title(), "Tunarium - [2 files in database - 2 Matching]");
    EXPECT_TRUE(view.enabling().grid);
    EXPECT_TRUE(view.enabling().saveAs);
    // With no marks, the summary still shows both lines, each with a trailing space.
    EXPECT_EQ(view.summary(), "Selected : 0 \nTime : 00:00:00 ");
}

TEST_F(MainViewTest, TitleNamesTheFileWithTwoSpacesBeforeTheBracket) {
    std::vector<Track> tracks(120);
    for (std::size_t i = 0; i < tracks.size(); ++i)
        tracks[i].artist = i < 15 ? "Rock Band" : "Other";
    session.currentFileName = "/music/rock.tdb";
    open(tracks);
    // The lowercase "rock" finds all 15 "Rock Band" rows, so the find ignores case on the chosen
    // column. The file name also contains "rock" but is not counted.
    view.ComboFindChange(1);
    view.EditFindChange("rock");
    // With a file name, the title puts two spaces between the name and the bracket.
    EXPECT_EQ(view.title(), "Tunarium - /music/rock.tdb  [120 files in database - 15 Matching]");
    view.EditFindChange("nothing like it");
    // A find that matches nothing hides the grid, empties the summary and disables the grid while
    // the tree stays enabled.
    EXPECT_FALSE(view.grid().visible());
    EXPECT_EQ(view.title(), "Tunarium - /music/rock.tdb  [120 files in database - 0 Matching]");
    EXPECT_EQ(view.summary(), "");
    EXPECT_FALSE(view.enabling().grid);
    EXPECT_TRUE(view.enabling().tree);
}

TEST_F(MainViewTest, VanishedNodeRunsThePipelineOnceMoreForShowAll) {
    open({{.artist = "A"}, {.artist = "B"}});
    // Artist "B" is record 1, so the grid shows that single record.
    view.TreeMainMouseDown(*view.tree().find({"Artists", "B"}));
    EXPECT_EQ(view.grid().records(), std::vector<std::uint32_t>{1});

    // Erasing record 1 leaves the selected "B" node matching nothing on the next run.
    session.catalog.erase(1);
    log.clear();
    listener.calls.clear();
    // The run filters by a node that has vanished. It falls back to "Show All" and starts a nested
    // run, so the busy status appears twice and is cleared twice.
    view.refresh(app::kRefreshViews);
    // The outer run built the grid from the old node (now matching nothing); the inner one
    // rebuilt it for "Show All".
    EXPECT_EQ(log, (std::vector<std::string>{"status:Updating...", "status:Updating...",
                                             "status:", "status:"}));
    EXPECT_EQ(view.tree().selectedNode()->text, "Show All");
    // After the erase, the remaining record is 0, and "Show All" shows just that one.
    EXPECT_EQ(view.grid().records(), std::vector<std::uint32_t>{0});
    EXPECT_TRUE(view.grid().visible());
    EXPECT_EQ(view.title(), "Tunarium - [1 files in database - 1 Matching]");
    // Both nested runs are folded into a single notice, which flags both the tree and the grid.
    ASSERT_EQ(listener.calls.size(), 1u);  // one notice for the whole run
    EXPECT_TRUE(listener.calls[0].tree);
    EXPECT_TRUE(listener.calls[0].grid);
    // The nested busy states are all released.
    EXPECT_EQ(ui.busyDepth, 0);
}

// A category node with children does not refill the grid: it keeps the rows of the node chosen
// before.
TEST_F(MainViewTest, PressingACategoryWithChildrenKeepsTheGrid) {
    // Both genres are empty, so the "Genres" node has no children and pressing it refills the
    // grid.
    open({{.artist = "A", .genre = ""}, {.artist = "B", .genre = ""}});
    view.TreeMainMouseDown(*view.tree().find({"Artists", "A"}));
    EXPECT_EQ(view.grid().dataRowCount(), 1);
    view.TreeMainMouseDown(*view.tree().find({"Artists"}));
    EXPECT_EQ(view.grid().dataRowCount(), 1);
    view.TreeMainKeyDown(view.tree().selectedPath());  // a key that moves nothing
    EXPECT_EQ(view.grid().dataRowCount(), 1);
    view.TreeMainMouseDown(*view.tree().find({"Genres"}));  // no children: refills
    // The refill for "Genres" matches no record, so the grid is hidden.
    EXPECT_EQ(view.grid().dataRowCount(), 0);
    EXPECT_FALSE(view.grid().visible());
}

TEST_F(MainViewTest, ATreeKeyRefillsForTheNodeItMovedTo) {
    open({{.year = "1961"}, {.year = "1964"}, {.year = "1964"}});
    view.TreeMainMouseDown(*view.tree().find({"Years", "1961"}));
    // Only record 0 has the year 1961.
    EXPECT_EQ(view.grid().records(), std::vector<std::uint32_t>{0});
    view.TreeMainKeyDown(*view.tree().find({"Years", "1964"}));  // Down
    EXPECT_EQ(view.tree().selectedNode()->text, "1964");
    // The key moved the selection to "1964", and the grid is refilled with its two records.
    EXPECT_EQ(view.grid().records(), (std::vector<std::uint32_t>{1, 2}));
    // Up onto the category: verifica says no, the grid keeps the rows of 1964.
    view.TreeMainKeyDown(*view.tree().find({"Years"}));
    EXPECT_EQ(view.tree().selectedNode()->text, "Years");
    EXPECT_EQ(view.grid().records(), (std::vector<std::uint32_t>{1, 2}));
    view.TreeMainKeyDown(*view.tree().find({"Show All"}));
    // A key onto "Show All" refills the grid with all three records.
    EXPECT_EQ(view.grid().dataRowCount(), 3);
}

TEST_F(MainViewTest, FindBoxSaysWhenItCannotFind) {
    // Before any find column is chosen, the placeholder asks for one.
    EXPECT_EQ(view.findPlaceholder(), "Choose a column to find in");
    open({{.title = "a"}});
    listener.calls.clear();
    // Choosing a column changes the placeholder, and the last notice flags the find box.
    view.ComboFindChange(3);
    EXPECT_EQ(view.findPlaceholder(), "Text to find");
    ASSERT_FALSE(listener.calls.empty());
    EXPECT_TRUE(listener.calls.back().find);
}

TEST_F(MainViewTest, ViewSettingsTakeColumnsOneToTwelveOnly) {
    ViewSettings s = view.viewSettings();
    // The view ignores width 99 for column 0 and keeps 20. Column 5's width 77 is taken.
    s.columns.widths[0] = 99;
    s.columns.widths[5] = 77;
    // Column 13 lies outside 1 to 12, so setting it visible is ignored. Column 4 being hidden is
    // taken.
    s.columns.visible[13] = true;
    s.columns.visible[4] = false;
    s.options.autoCd = false;
    s.sortColumn = 7;
    listener.calls.clear();
    view.applyViewSettings(s);
    EXPECT_EQ(view.columns().widths[0], 20);
    EXPECT_EQ(view.columns().widths[5], 77);
    EXPECT_FALSE(view.columns().visible[13]);
    EXPECT_FALSE(view.columns().visible[4]);
    EXPECT_FALSE(view.options().autoCd);
    EXPECT_EQ(view.grid().sortColumn(), 7);
    // One apply sends one notice, flagging both the columns and the options.
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_TRUE(listener.calls[0].columns);
    EXPECT_TRUE(listener.calls[0].options);
}

TEST_F(MainViewTest, ViewOptionsTickOneAndRefreshTheTreeAndGrid) {
    // Record 0 is available ("1") and record 1 is not ("-1").
    open({{.title = "a", .available = "1"}, {.title = "b", .available = "-1"}});
    // Ticking "only available" also clears "different icons", and the grid keeps the one available
    // row.
    view.MenuOnlyAvailableClick();
    EXPECT_TRUE(view.options().showOnlyAvailable);
    EXPECT_FALSE(view.options().differentIcons);
    EXPECT_EQ(view.grid().dataRowCount(), 1);
    // Ticking "different icons" clears "only available". Both rows come back, each with the image
    // for its availability.
    view.MenuDifferentIconsClick();
    EXPECT_FALSE(view.options().showOnlyAvailable);
    EXPECT_TRUE(view.options().differentIcons);
    EXPECT_EQ(view.grid().dataRowCount(), 2);
    EXPECT_EQ(view.grid().availabilityImage(1), images::kAvailable);
    EXPECT_EQ(view.grid().availabilityImage(2), images::kNotAvailable);
}

TEST_F(MainViewTest, SortCommandsKeepTheMenuCheckMarkAndTheSelection) {
    // In record order the artists are C, A, B, so an ascending artist sort gives records 1, 2, 0.
    open({{.artist = "C", .title = "x"},
          {.artist = "A", .title = "z"},
          {.artist = "B", .title = "y"}});
    // Row 1 holds record 0, artist "C". After the sort its mark is on row 3, so marks stay with
    // their records.
    view.markRow(1);
    // The "&" in the command text does not stop it choosing column 1, the same column "1. Artist"
    // chooses in other tests.
    view.ActionDoSortExecute("&1. Artist");
    EXPECT_EQ(view.sortMenuChecked(), 1);
    EXPECT_EQ(view.sortIndicator(), (SortIndicator{1, false}));
    EXPECT_EQ(view.grid().records(), (std::vector<std::uint32_t>{1, 2, 0}));
    EXPECT_TRUE(view.grid().isMarked(3));

    // The titles of records 0, 2 and 1 are x, y and z. The first click on a new column sorts
    // ascending and moves the menu check to column 3.
    EXPECT_TRUE(view.headerClick(3, 50, 150));  // Title, not the sort column: ascending
    EXPECT_FALSE(view.grid().sortDescending());
    EXPECT_EQ(view.sortMenuChecked(), 3);
    EXPECT_EQ(view.grid().records(), (std::vector<std::uint32_t>{0, 2, 1}));
    // A second click on the current sort column turns the sort to descending: z, y, x, which are
    // records 1, 2, 0.
    EXPECT_TRUE(view.headerClick(3, 50, 150));  // the sort column again: descending
    EXPECT_TRUE(view.grid().sortDescending());
    EXPECT_EQ(view.sortIndicator(), (SortIndicator{3, true}));
    EXPECT_EQ(view.grid().records(), (std::vector<std::uint32_t>{1, 2, 0}));
    // With a second argument of 2 instead of 50, the click is refused.
    EXPECT_FALSE(view.headerClick(3, 2, 150));

    view.MenuAutoSortClick();  // ticked: sorts at once and on every refill
    // Even with auto-sort on, a find entry while the chooser is on "Show All" does not refill the
    // grid.
    view.EditFindChange("x");  // "Show All" in the chooser: no refill
    EXPECT_TRUE(view.options().autoSort);
}

TEST_F(MainViewTest, TheHeaderShowsTheCheckedColumnEvenWhenMostPlayedSortedByCount) {
    open({{.artist = "A", .count = "        3"}, {.artist = "B", .count = "        9"}});
    view.ActionDoSortExecute("2. Album");
    // "Most Played" sorts the grid by the count column, but the menu check and the header
    // indicator stay on column 2.
    view.TreeMainMouseDown(*view.tree().find({"Most Played"}));
    EXPECT_EQ(view.grid().sortColumn(), kCountColumn);
    EXPECT_EQ(view.sortMenuChecked(), 2);
    EXPECT_EQ(view.sortIndicator(), (SortIndicator{2, false}));
    // Sorting by column 0 clears the header indicator.
    view.GridMainClickSort(0);
    EXPECT_EQ(view.sortIndicator(), SortIndicator{});
}

TEST_F(MainViewTest, TheCurrentRowAndTheDetailsFollowTheRecordThroughASort) {
    open({{.artist = "C", .title = "x"},
          {.artist = "A", .title = "z"},
          {.artist = "B", .title = "y"}});
    // Row 1 is record 0, artist "C"; the current row and the details panel follow it through each
    // later sort.
    view.GridMainSelectCell(1);  // artist C
    view.ActionDoSortExecute("1. Artist");
    // Sorting by artist ascending moves "C" to the last of three rows.
    EXPECT_EQ(view.grid().currentRow(), 3);
    EXPECT_EQ(view.details().rows[0].second, "C");
    // Sorting by artist descending brings "C" to row 1.
    view.headerClick(1, 50, 150);  // descending: C first
    EXPECT_EQ(view.grid().currentRow(), 1);
    EXPECT_EQ(view.details().rows[0].second, "C");
    view.MenuAutoSortClick();
    view.ActionDoSortExecute("3. Title");
    // The title sort keeps record 0 on row 1, and the details still show it.
    EXPECT_EQ(view.grid().currentRow(), 1);
    EXPECT_EQ(view.details().rows[0].second, "C");
}

TEST_F(MainViewTest, TheDetailsEmptyWhenTheGridHasNoRecordToShow) {
    open({{.artist = "A", .title = "x"}, {.artist = "B", .title = "y"}});
    EXPECT_EQ(view.details().rows[0].second, "A");
    view.ComboFindChange(3);
    view.EditFindChange("nothing like it");
    // When the find matches nothing, each details row keeps its label but its value is empty.
    EXPECT_EQ(view.details().rows[0], (std::pair<std::string, std::string>{"Artist", ""}));
    view.EditFindChange("y");
    EXPECT_EQ(view.details().rows[0].second, "B");
    view.EditFindChange("");

    // New: the catalog empties, the rows stay unrefilled, the panel shows no record.
    session.catalog.clear();
    // This refresh leaves the grid rows as they were. The details panel shows no record because
    // the rows no longer reach any record.
    view.refresh(app::kRefreshViews);
    EXPECT_EQ(view.details().rows[0].second, "");
    EXPECT_EQ(view.details().rows[2].second, "");

    // A scan then adds records: the panel shows the record of the current row.
    fill(session.catalog, {{.artist = "C"}, {.artist = "D"}, {.artist = "E"}});
    // A full refresh after the new records are added shows the grid again, with the current row on
    // one of them and no marks.
    view.refresh(app::kRefreshAll);
    ASSERT_TRUE(view.grid().visible());
    // RecordOfRow returns -1 for a row with no record, so the check below guards the cast to an
    // index.
    const std::int64_t current = view.grid().RecordOfRow(view.grid().currentRow());
    ASSERT_GE(current, 0);
    EXPECT_EQ(view.details().rows[0].second,
              session.catalog[static_cast<std::size_t>(current)][catalog::Field::Artist]);
    EXPECT_EQ(view.grid().markedCount(), 0);
}

TEST_F(MainViewTest, ARefillWithOtherRecordsClearsTheMarks) {
    open({{.artist = "A", .title = "1"},
          {.artist = "A", .title = "2"},
          {.artist = "B", .title = "3"},
          {.artist = "B", .title = "4"}});
    // Records 0 and 1 have artist A. Marking row 1 marks record 0.
    view.TreeMainMouseDown(*view.tree().find({"Artists", "A"}));
    view.markRow(1);
    // Artist B gives as many rows, all of other records: no mark may stay.
    view.TreeMainMouseDown(*view.tree().find({"Artists", "B"}));
    // Records 2 and 3 fill the same two rows, but none of the marked records is among them.
    EXPECT_EQ(view.grid().records(), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(view.grid().markedCount(), 0);
    EXPECT_EQ(view.summary(), "Selected : 0 \nTime : 00:00:00 ");
    // Acting on marked rows finds nothing once the marks are cleared.
    EXPECT_TRUE(view.recordsActedOn(ActOn::MarkedRows).empty());
}

TEST_F(MainViewTest, ARefillWithTheSameRecordsKeepsTheMarksWithTheirRecords) {
    open({{.artist = "C", .title = "x", .count = "        0"},
          {.artist = "A", .title = "z", .count = "        0"},
          {.artist = "B", .title = "y", .count = "        0"}});
    // The artist sort puts records 1, 2, 0 on rows 1 to 3.
    view.ActionDoSortExecute("1. Artist");  // A, B, C
    view.markRow(1);                        // A
    view.GridMainSelectCell(2);             // B current
    // A counter changed and the grid is refilled, as after Play: the rows come back in
    // record order, the mark and the current row with their records.
    session.catalog[1].set(catalog::Field::Count, "        1");
    // Auto-sort is off, so the forced refill returns rows in record order 0, 1, 2. Record 1's mark
    // moves from row 1 to row 2, and record 2's current row moves from row 2 to row 3.
    view.refresh({.forceGridRefill = true});
    EXPECT_EQ(view.grid().records(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(view.grid().markedRows(), std::vector<int>{2});
    EXPECT_EQ(view.recordsActedOn(ActOn::MarkedRows), std::vector<std::size_t>{1});
    EXPECT_EQ(view.grid().currentRow(), 3);
    EXPECT_EQ(view.details().rows[0].second, "B");
}

TEST_F(MainViewTest, SelectionCommandsUpdateTheSummary) {
    open({{.album = "Gold", .time = "00:03:00"},
          {.album = "Gold", .time = "00:58:30"},
          {.album = "X", .time = "00:10:45"}});
    // A right click on an unmarked row marks it alone; its time is 3 minutes.
    view.GridMainRightClickCell(1);
    EXPECT_EQ(view.summary(), "Selected : 1 \nTime : 00:03:00 ");
    // The album command marks every "Gold" row: 00:03:00 plus 00:58:30 gives 01:01:30.
    view.ActionSelectAlbumExecute();
    EXPECT_EQ(view.summary(), "Selected : 2 \nTime : 01:01:30 ");
    view.selectRows(SelectMode::All);
    // Adding the "X" album's 00:10:45 gives 01:12:15.
    EXPECT_EQ(view.summary(), "Selected : 3 \nTime : 01:12:15 ");
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(MainViewTest, DetailsShowTheCurrentRecordAndTheCoverOnlyWhenItExists) {
    // The stub reports only "/covers/gold.jpg" as existing.
    view.setFileExists([](const std::string& path) { return path == "/covers/gold.jpg"; });
    open({{.artist = "  ABBA ", .album = "Gold", .count = "        7"},
          {.album = "Gold", .cover = "/covers/missing.jpg"},
          {.album = "Gold", .cover = "/covers/gold.jpg"}});
    // Leading and trailing spaces are trimmed from the artist.
    EXPECT_EQ(view.details().rows[0], (std::pair<std::string, std::string>{"Artist", "ABBA"}));
    // The padded count is shown without its spaces; details row 11 is Count.
    EXPECT_EQ(view.details().rows[11], (std::pair<std::string, std::string>{"Count", "7"}));

    view.PageControlChange(DetailsTab::AlbumCover);
    // Record 0 has no cover, so no picture is shown on the cover tab.
    EXPECT_EQ(view.details().coverShown, "");
    view.GridMainSelectCell(2);
    EXPECT_EQ(view.details().coverShown, "");
    view.GridMainSelectCell(3);
    // The existing cover of record 2 is shown.
    EXPECT_EQ(view.details().coverShown, "/covers/gold.jpg");
    view.GridMainSelectCell(2);  // a missing file leaves the picture
    // A missing cover file keeps the picture already shown.
    EXPECT_EQ(view.details().coverShown, "/covers/gold.jpg");
    view.GridMainSelectCell(1);
    // Record 0 has an empty cover path, which clears the picture.
    EXPECT_EQ(view.details().coverShown, "");
}

TEST_F(MainViewTest, MovingTheCurrentRowReportsAPositionNotNewRows) {
    open({{.album = "Gold"}, {.album = "Jazz"}});
    listener.calls.clear();
    view.GridMainSelectCell(2);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_TRUE(listener.calls[0].gridPosition);
    // Moving the current row flags only the position, not a new set of grid rows.
    EXPECT_FALSE(listener.calls[0].grid);
    EXPECT_EQ(view.grid().currentRow(), 2);

    listener.calls.clear();
    // The refresh command sends a notice that flags the grid as refilled.
    view.MainRefreshClick();
    ASSERT_FALSE(listener.calls.empty());
    EXPECT_TRUE(listener.calls.back().grid);
}

TEST_F(MainViewTest, ColumnZeroKeepsItsWidth) {
    // A resize of column 0 is refused and returns false, and its width stays 20.
    EXPECT_FALSE(view.GridMainColumnSize(0, 99));
    EXPECT_EQ(view.columns().widths[0], 20);
    EXPECT_TRUE(view.GridMainColumnSize(3, 99));
    EXPECT_EQ(view.columns().widths[3], 99);
}

TEST_F(MainViewTest, RowsLeftFromARemovedRecordReachNoRecord) {
    open({{.title = "a"}, {.title = "b"}});
    // The record is erased without a refresh, so row 2 keeps pointing at a position the catalog no
    // longer holds.
    session.catalog.erase(1);
    EXPECT_EQ(view.grid().RecordOfRow(2), -1);
    // A cell of a row with no record reads as an empty string.
    EXPECT_EQ(view.grid().cell(3, 2), "");
    session.catalog.clear();
    // An empty catalog makes the grid count as empty, even though it has not been refilled.
    EXPECT_TRUE(view.grid().GridIsEmpty());
}

}  // namespace
}  // namespace tunarium::views
