/*
 * Checks the playlist commands, the playlist submenu entries, and how playlist names carry across
 * catalog save and load. A record belongs to a playlist when its Playlists field holds the
 * playlist's name followed by kMark. session.playlistNames also keeps names that no record holds
 * yet. PlaylistCommandsTest drives the commands against a recording refresher.
 * PlaylistLifecycleTest runs them through a real MainView and the catalog file commands.
 */
#include "core/playlists/playlist_commands.h"

#include <gtest/gtest.h>

#include "../views/view_fixture.h"
#include "core/commands/catalog_file_commands.h"
#include "core/playlists/playlist_names.h"
#include "core/views/main_view.h"
#include "support/recording_refresher.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::playlists {
namespace {

using Names = std::vector<std::string>;
using Switches = std::vector<app::RefreshSwitches>;
using views::testing::Track;

// The mark that ends each playlist name inside a Playlists field and in session.playlistNames.
// Names typed by the user must never contain it.
const std::string kMark = "\xC2\xA7";

// The scripted interaction fills both of PlaylistContext's dialog and message roles. The refresher
// records each refresh's switches.
class PlaylistCommandsTest : public ::testing::Test {
protected:
    // One track per Playlists value, titles "a", "b"..., all shown in the grid.
    void fill(const std::vector<std::string>& playlists, std::vector<bool> available = {}) {
        std::vector<Track> tracks;
        for (std::size_t i = 0; i < playlists.size(); ++i) {
            Track t{.title = std::string(1, static_cast<char>('a' + i)), .playlists = playlists[i]};
            // Tracks are available unless the list says false for their index.
            if (i < available.size() && !available[i])
                t.available = "0";
            tracks.push_back(t);
        }
        views::testing::fillGrid(session.catalog, grid, tracks);
    }
    std::string playlistsOf(std::size_t record) const {
        return std::string(session.catalog[record][catalog::Field::Playlists]);
    }
    void markAll() { views::SelectRows(grid, views::SelectMode::All); }

    app::Session session;
    views::Grid grid{session.catalog};
    tunarium::testing::ScriptedInteraction ui;
    tunarium::testing::RecordingRefresher refresher{session};
    PlaylistContext context{session, ui, ui, refresher};
};

TEST_F(PlaylistCommandsTest, NewAddsTheTypedNameOnceAndRebuildsTheTree) {
    fill({""});
    // Dialog answers are used one per command. "party" matches the existing "Party" in other
    // letters, so it is accepted without a second entry. Cancel and an empty name both return
    // false.
    ui.playlistNames = {"Party", "party", std::nullopt, ""};
    EXPECT_TRUE(ActionPlaylistNewExecute(context));
    EXPECT_TRUE(ActionPlaylistNewExecute(context));   // the same name in other letters
    EXPECT_FALSE(ActionPlaylistNewExecute(context));  // Cancel
    EXPECT_FALSE(ActionPlaylistNewExecute(context));  // an empty name
    EXPECT_EQ(session.playlistNames.names(), Names{"Party" + kMark});
    EXPECT_EQ(playlistMenuEntries(session), Names{"Party"});
    EXPECT_EQ(playlistsOf(0), "");
    // Only the two accepted names rebuild the tree. Records are left alone, so no grid refresh is
    // needed.
    EXPECT_EQ(refresher.runs, (Switches(2, {true, false, false})));
    ASSERT_EQ(ui.playlistNameDialogs.size(), 4u);
    EXPECT_EQ(ui.playlistNameDialogs[0].caption, "New PlayList");
    EXPECT_EQ(ui.playlistNameDialogs[0].name, "");
    EXPECT_FALSE(ui.playlistNameDialogs[0].selectAll);
}

TEST_F(PlaylistCommandsTest, MarksNeverReachANameWhereverItComesFrom) {
    // Every mark is removed wherever it sits in the name, while other multi-byte text is kept.
    EXPECT_EQ(withoutPlaylistMarks("Ro" + kMark + "ck" + kMark + kMark), "Rock");
    EXPECT_EQ(withoutPlaylistMarks(kMark), "");
    EXPECT_EQ(withoutPlaylistMarks("caf\xC3\xA9"), "caf\xC3\xA9");  // other non-ASCII stays

    fill({"", ""});
    markAll();
    EXPECT_TRUE(AddPlaylistName(context, "A" + kMark + "B"));
    // A name made only of marks becomes empty and is refused.
    EXPECT_FALSE(AddPlaylistName(context, kMark));
    EXPECT_TRUE(ActionPlaylistAddExecute(context, grid, "C" + kMark + "D"));
    // Adding and renaming also strip marks, so the record ends up in "EF".
    // ActionPlaylistAddExecute does not add "CD" to the name list.
    EXPECT_TRUE(RenamePlaylistCommand(context, "CD", "E" + kMark + "F"));
    EXPECT_EQ(playlistsOf(0), "EF" + kMark);
    EXPECT_EQ(session.playlistNames.names(), Names{"AB" + kMark});
}

TEST_F(PlaylistCommandsTest, InsertAddsEverySelectedRecordOnceAvailableOrNot) {
    fill({"", "Other" + kMark, ""}, {true, false, true});
    markAll();
    // Running it twice shows the name is added once per record. The unavailable record 1 is
    // included, and existing names stay in front.
    EXPECT_TRUE(ActionPlaylistAddExecute(context, grid, "Party"));
    EXPECT_TRUE(ActionPlaylistAddExecute(context, grid, "Party"));
    EXPECT_EQ(playlistsOf(0), "Party" + kMark);
    EXPECT_EQ(playlistsOf(1), "Other" + kMark + "Party" + kMark);
    EXPECT_EQ(playlistsOf(2), "Party" + kMark);
    EXPECT_TRUE(session.modified);
    // Adding to records asks for no refresh switches at all, and the name list is left untouched.
    EXPECT_EQ(refresher.runs, (Switches(2, app::kRefreshNone)));
    EXPECT_TRUE(session.playlistNames.empty());  // the grid builder finds it on the next refill
}

TEST_F(PlaylistCommandsTest, RemoveTakesTheNameOutAndKeepsItListed) {
    fill({"Party" + kMark, "Old" + kMark + "Party" + kMark, "Party" + kMark});
    session.playlistNames.add("Party" + kMark);
    // Grid rows 1 and 2 hold records 0 and 1, so record 2 keeps "Party".
    grid.setMark(1, true);
    grid.setMark(2, true);
    EXPECT_TRUE(ActionPlaylistRemoveExecute(context, grid, "Party"));
    EXPECT_EQ(playlistsOf(0), "");
    EXPECT_EQ(playlistsOf(1), "Old" + kMark);
    EXPECT_EQ(playlistsOf(2), "Party" + kMark);
    // The name stays listed even though fewer records hold it, and only the grid is refreshed.
    EXPECT_EQ(session.playlistNames.names(), Names{"Party" + kMark});
    EXPECT_EQ(refresher.runs, (Switches{{false, true, false}}));
}

TEST_F(PlaylistCommandsTest, InsertOrRemoveWithoutSelectionSaysSoAndChangesNothing) {
    fill({"Party" + kMark});
    // With nothing marked, both commands show the "Nothing selected." error and stop before any
    // change.
    EXPECT_FALSE(ActionPlaylistAddExecute(context, grid, "New"));
    EXPECT_FALSE(ActionPlaylistRemoveExecute(context, grid, "Party"));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "Nothing selected.");
    EXPECT_EQ(ui.messages[1].kind, app::MessageKind::Error);
    EXPECT_EQ(playlistsOf(0), "Party" + kMark);
    EXPECT_FALSE(session.modified);
    EXPECT_TRUE(refresher.runs.empty());
}

TEST_F(PlaylistCommandsTest, RenamingOntoAnotherPlaylistMergesThem) {
    fill({"A" + kMark, "B" + kMark, "A" + kMark + "B" + kMark, "X" + kMark + "A" + kMark});
    for (const char* name : {"A", "B", "X"})
        session.playlistNames.add(name + kMark);
    ui.playlistNames = {"B"};
    // Renaming A to the existing B merges them. Record 2 ends with B once, not twice. Record 3
    // keeps X first with B in A's old place. A leaves the name list, and both tree and grid are
    // refreshed.
    EXPECT_TRUE(ActionPlaylistRenameExecute(context, "A"));
    EXPECT_EQ(playlistsOf(0), "B" + kMark);
    EXPECT_EQ(playlistsOf(1), "B" + kMark);
    EXPECT_EQ(playlistsOf(2), "B" + kMark);
    EXPECT_EQ(playlistsOf(3), "X" + kMark + "B" + kMark);
    EXPECT_EQ(session.playlistNames.names(), (Names{"B" + kMark, "X" + kMark}));
    EXPECT_EQ(refresher.runs, (Switches{{true, true, false}}));
    // The rename dialog opens with the old name filled in and fully selected.
    ASSERT_EQ(ui.playlistNameDialogs.size(), 1u);
    EXPECT_EQ(ui.playlistNameDialogs[0].caption, "Rename Playlist");
    EXPECT_EQ(ui.playlistNameDialogs[0].name, "A");
    EXPECT_TRUE(ui.playlistNameDialogs[0].selectAll);
}

TEST_F(PlaylistCommandsTest, RenameCancelledOrEmptyChangesNothing) {
    fill({"A" + kMark});
    session.playlistNames.add("A" + kMark);
    ui.playlistNames = {std::nullopt, ""};
    // The first call gets Cancel and the second an empty name. Neither changes records, names, the
    // modified flag or the views.
    EXPECT_FALSE(ActionPlaylistRenameExecute(context, "A"));
    EXPECT_FALSE(ActionPlaylistRenameExecute(context, "A"));
    EXPECT_EQ(playlistsOf(0), "A" + kMark);
    EXPECT_EQ(session.playlistNames.names(), Names{"A" + kMark});
    EXPECT_FALSE(session.modified);
    EXPECT_TRUE(refresher.runs.empty());
}

TEST_F(PlaylistCommandsTest, DeleteAsksNothingAndKeepsTheRecords) {
    fill({"A" + kMark + "B" + kMark, "A" + kMark});
    session.playlistNames.add("A" + kMark);
    session.playlistNames.add("B" + kMark);
    // The playlist is removed from every record and from the name list with no confirmation
    // message. The records themselves remain.
    ActionPlaylistDeleteExecute(context, "A");
    EXPECT_EQ(session.catalog.count(), 2u);
    EXPECT_EQ(playlistsOf(0), "B" + kMark);
    EXPECT_EQ(playlistsOf(1), "");
    EXPECT_EQ(session.playlistNames.names(), Names{"B" + kMark});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, (Switches{{true, true, false}}));
}

TEST_F(PlaylistCommandsTest, SubmenusAreDisabledForAnEmptyCatalogAndSortedOtherwise) {
    session.playlistNames.add("Made" + kMark);
    // An empty catalog gives no entries, which disables the submenus, even though a name is
    // listed.
    EXPECT_EQ(playlistMenuEntries(session), std::nullopt);  // no record yet
    fill({""});
    session.playlistNames.add("apple" + kMark);
    session.playlistNames.add("Zebra" + kMark);
    session.playlistNames.add("banana" + kMark);
    // Entries are shown without marks and sorted ignoring case.
    EXPECT_EQ(playlistMenuEntries(session), (Names{"apple", "banana", "Made", "Zebra"}));
    session.playlistNames.clear();
    // An empty name list also gives std::nullopt, even though the catalog has a record.
    EXPECT_EQ(playlistMenuEntries(session), std::nullopt);
}

// The window's views over a session, and the catalog file commands, as the window has them.
class PlaylistLifecycleTest : public ::testing::Test {
protected:
    // The catalog in memory shown as the window shows it after start-up: the first run builds
    // the tree, the second fills the grid through its "Show All" node.
    void show() {
        view.refresh(app::kRefreshAll);
        view.refresh(app::kRefreshViews);
    }
    void save(const std::string& path) {
        // The view is passed as the refresher, so loading and saving rebuild the real tree and
        // grid.
        commands::CatalogFileContext file{session, ui, view};
        ASSERT_TRUE(commands::SaveCatalog(file, path));
    }
    void load(const std::string& path) {
        commands::CatalogFileContext file{session, ui, view};
        ASSERT_TRUE(commands::LoadCatalog(file, path));
    }

    tunarium::testing::TempDir dir;
    app::Session session;
    tunarium::testing::ScriptedInteraction ui;
    views::MainView view{session, ui};
    PlaylistContext context{session, ui, ui, view};
};

TEST_F(PlaylistLifecycleTest, APlaylistNeverFilledIsGoneAfterSaveAndLoad) {
    views::testing::fill(session.catalog, {{.title = "a", .playlists = "Kept" + kMark}});
    show();
    // "Empty" is created only in the name list, and no record holds it.
    ui.playlistNames = {"Empty"};
    ActionPlaylistNewExecute(context);
    EXPECT_EQ(playlistMenuEntries(session), (Names{"Empty", "Kept"}));
    const std::string path = (dir / "lists.tdb").string();
    save(path);
    load(path);
    // After the round trip only names found in loaded records come back, so "Empty" is gone.
    EXPECT_EQ(playlistMenuEntries(session), Names{"Kept"});
}

TEST_F(PlaylistLifecycleTest, OnlyAvailableHidesAPlaylistWhoseRecordsAreAllUnavailable) {
    views::testing::fill(
        session.catalog,
        {{.title = "a", .playlists = "Gone" + kMark, .available = "0"},
         {.title = "b", .playlists = "Gone" + kMark + "X" + kMark, .available = "0"},
         {.title = "c", .playlists = "Here" + kMark}});
    const std::string path = (dir / "lists.tdb").string();
    // The file is saved before the filter is set, so all three records are in it.
    save(path);
    show();
    views::ViewSettings only = view.viewSettings();
    only.options.showOnlyAvailable = true;
    view.applyViewSettings(only);
    load(path);  // loading runs the pipeline with the availability check, which finds nothing here
    EXPECT_EQ(playlistMenuEntries(session), Names{"Here"});  // neither "Gone" nor "X"
    // Tree roots are indexed by Category, and the Playlists root must list only "Here".
    const auto& playlistsNode = view.tree().roots()[static_cast<int>(views::Category::Playlists)];
    ASSERT_EQ(playlistsNode.children.size(), 1u);
    EXPECT_EQ(playlistsNode.children[0].text, "Here");
}

TEST_F(PlaylistLifecycleTest, AnotherCatalogBringsOnlyItsOwnPlaylists) {
    views::testing::fill(session.catalog, {{.title = "a", .playlists = "Second" + kMark}});
    const std::string second = (dir / "second.tdb").string();
    save(second);
    views::testing::fill(session.catalog, {{.title = "a", .playlists = "First" + kMark}});
    show();
    EXPECT_EQ(playlistMenuEntries(session), Names{"First"});
    // Loading replaces the name list, so "First" from the catalog in memory does not carry over.
    load(second);
    EXPECT_EQ(playlistMenuEntries(session), Names{"Second"});
}

}  // namespace
}  // namespace tunarium::playlists
