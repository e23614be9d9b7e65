/*
 * Checks the play, enqueue, playlist and remote-button commands end to end. The fixture joins a
 * session, a grid, scripted dialogs, a recording refresher, settings and a PlayerBridge. The
 * bridge's fake message player and fake program starter both append to one shared Log, so the log
 * shows the exact order of player traffic. Each test then checks the command's outcome together
 * with that log. It also checks the play counts written into the catalog, the session's modified
 * flag, the refresh runs and the messages shown.
 */
#include "core/player/play_commands.h"

#include <gtest/gtest.h>

#include "../views/view_fixture.h"
#include "core/app/messages.h"
#include "core/views/selection.h"
#include "support/fake_players.h"
#include "support/recording_refresher.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::player {
namespace {

using Log = std::vector<std::string>;
using views::testing::Track;

// Members are built in declaration order, so log exists before the fakes that write into it.
// context is built last, because it refers to almost every other member.
class PlayCommandsTest : public ::testing::Test {
protected:
    PlayCommandsTest() {
        // Both player paths point at real files in a temporary folder. An empty path or a folder
        // is refused as a player path, as the wrong-path tests show.
        settings.WinampPath = dir.write("player", "#!/bin/sh\n").string();
        settings.SoniquePath = dir.write("sonique", "#!/bin/sh\n").string();
    }

    // Tracks "a", "b", "c"... shown in the grid in record order; `available` per track.
    void fill(const std::vector<bool>& available, const std::vector<std::string>& playlists = {}) {
        std::vector<Track> tracks;
        for (std::size_t i = 0; i < available.size(); ++i) {
            // Titles run 'a', 'b', 'c' by index. The grid builder turns them into the paths
            // "/music/a.mp3" and so on, which appear in the log.
            Track t{.title = std::string(1, static_cast<char>('a' + i))};
            t.available = available[i] ? "1" : "0";
            if (i < playlists.size())
                t.playlists = playlists[i];
            tracks.push_back(t);
        }
        views::testing::fillGrid(session.catalog, grid, tracks);
    }
    void useSonique() { settings.DefaultPlayer = settings::Player::plSonique; }
    // Returns the raw Count text of a record, which is nine characters wide and right-aligned.
    std::string count(std::size_t record) const {
        return std::string(session.catalog[record][catalog::Field::Count]);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : ui.messages)
            texts.push_back(m.text);
        return texts;
    }

    tunarium::testing::TempDir dir;
    app::Session session;
    views::Grid grid{session.catalog};
    tunarium::testing::ScriptedInteraction ui;
    tunarium::testing::RecordingRefresher refresher{session};
    settings::Settings settings;
    Log log;
    tunarium::testing::FakeMessagePlayer winamp{log};
    tunarium::testing::RecordingStarter programs{log};
    PlayerBridge bridge{winamp, programs};
    int preferencesOpened = 0;
    // openPreferences only counts its calls here. Tests may replace it or set it to null to change
    // what a wrong player path leads to.
    PlayerContext context{session,  ui,     refresher,
                          settings, bridge, [this] { ++preferencesOpened; }};
};

TEST_F(PlayCommandsTest, SelectedAvailableRowsInGridOrderAreCountedAndSent) {
    fill({true, false, true});
    session.catalog[2].set(catalog::Field::Count, "        9");
    // Grid rows are numbered from 1, so rows 1 to 3 hold records a to c. They are marked out of
    // order to show that files go out in grid order, not marking order.
    grid.setMark(3, true);
    grid.setMark(1, true);
    grid.setMark(2, true);
    winamp.running = true;
    winamp.playingState = kPlaying;

    // With the player running and playing, its list is replaced in place. The unavailable b is
    // left out, and a's count goes from 0 to 1 and c's from 9 to 10.
    EXPECT_EQ(ActionPlayExecute(context, grid), PlayOutcome::Sent);
    EXPECT_EQ(log, (Log{"IsPlaying", "HasTrackList", "Clear", "Add /music/a.mp3",
                        "Add /music/c.mp3", "StartPlay", "ListFiles"}));
    EXPECT_EQ(count(0), "        1");
    EXPECT_EQ(count(1), "        0");  // unavailable: skipped without a word
    EXPECT_EQ(count(2), "       10");
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, (std::vector<app::RefreshSwitches>{{false, true, false}}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlayCommandsTest, NothingToSendIsReportedAndChangesNothing) {
    struct Case {
        const char* name;
        std::vector<bool> available;
        std::vector<int> marked;
        views::ActOn scope;
        PlayOutcome outcome;
        app::MessageId message;
    };
    // Each case must fail before any player traffic, count change or refresh. An empty selection
    // gives NothingSelected. A selection whose records are all unavailable gives NoneAvailable.
    const Case cases[] = {
        {"no mark",
         {true},
         {},
         views::ActOn::MarkedRows,
         PlayOutcome::NothingSelected,
         app::kMsgNothingSelected},
        {"only unavailable marked",
         {false, true},
         {1},
         views::ActOn::MarkedRows,
         PlayOutcome::NoneAvailable,
         app::kMsgNoneAvailable},
        {"tree category all unavailable",
         {false, false},
         {},
         views::ActOn::AllRows,
         PlayOutcome::NoneAvailable,
         app::kMsgNoneAvailable},
        {"empty catalog from the tree",
         {},
         {},
         views::ActOn::AllRows,
         PlayOutcome::NothingSelected,
         app::kMsgNothingSelected},
    };
    for (const Case& c : cases) {
        fill(c.available);
        grid.clearMarks();
        for (const int row : c.marked)
            grid.setMark(row, true);
        ui.messages.clear();
        session.modified = false;
        // Play and enqueue both run on every case, which is why two identical messages are
        // expected below.
        for (const bool enqueue : {false, true}) {
            const PlayOutcome outcome = enqueue ? ActionEnqueueExecute(context, grid, c.scope)
                                                : ActionPlayExecute(context, grid, c.scope);
            EXPECT_EQ(outcome, c.outcome) << c.name;
        }
        EXPECT_EQ(messages(), (std::vector<std::string>(2, std::string(app::Message(c.message)))))
            << c.name;
        EXPECT_EQ(ui.messages.front().kind, app::MessageKind::Error);
        for (std::size_t i = 0; i < session.catalog.count(); ++i)
            EXPECT_EQ(count(i), "        0") << c.name;
        EXPECT_FALSE(session.modified) << c.name;
    }
    // These hold across all four cases together: no player was contacted and no refresh ran.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(refresher.runs.empty());
}

TEST_F(PlayCommandsTest, EnqueueWithNoPlayerRunningStillCountsAndRefreshes) {
    fill({true, true});
    // Enqueue skips the running check and just adds. The fake logs the adds even though no player
    // is there to take them.
    EXPECT_EQ(ActionEnqueueExecute(context, grid, views::ActOn::AllRows), PlayOutcome::Sent);
    EXPECT_EQ(log, (Log{"Add /music/a.mp3", "Add /music/b.mp3"}));  // nobody receives them
    EXPECT_EQ(count(0), "        1");
    EXPECT_EQ(count(1), "        1");
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs.size(), 1u);
}

// The Sonique path points at a missing file. The command shows the path message and opens the
// preferences, where the replaced callback restores a good path. The command then carries on with
// that new path and starts Sonique with "-clearplaylist".
TEST_F(PlayCommandsTest, WrongPlayerPathOpensThePreferencesAndGoesOnWithTheNewPath) {
    fill({true});
    grid.setMark(1, true);
    useSonique();
    const std::string good = settings.SoniquePath;
    settings.SoniquePath = (dir / "missing").string();
    context.openPreferences = [&] {
        ++preferencesOpened;
        settings.SoniquePath = good;
    };
    EXPECT_EQ(ActionPlayExecute(context, grid), PlayOutcome::Sent);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Please set default player path correctly."}));
    EXPECT_EQ(preferencesOpened, 1);
    EXPECT_EQ(log.front(), "start " + good + " -clearplaylist");
    EXPECT_EQ(count(0), "        1");
}

TEST_F(PlayCommandsTest, WrongPlayerPathWithoutPreferencesEndsTheCommand) {
    fill({true});
    grid.setMark(1, true);
    // Both an empty path and a folder are refused. With no preferences callback, the command ends
    // with PlayerPathWrong each time.
    for (const std::string& wrong : {std::string(), dir.path().string()}) {  // a folder is no file
        settings.WinampPath = wrong;
        context.openPreferences = nullptr;
        EXPECT_EQ(ActionPlayExecute(context, grid), PlayOutcome::PlayerPathWrong);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(session.modified);
    // The loop runs the command twice, so the record was counted twice before the path check ended
    // each run.
    EXPECT_EQ(count(0), "        2");  // counted before the player was reached
}

TEST_F(PlayCommandsTest, EnqueueChecksNoPath) {
    fill({true});
    settings.WinampPath.clear();
    // Enqueue does not check the player path, so an empty path still sends and shows no message.
    EXPECT_EQ(ActionEnqueueExecute(context, grid, views::ActOn::AllRows), PlayOutcome::Sent);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlayCommandsTest, PlaylistGoesInRecordOrderUnavailableTracksIncluded) {
    const std::string mark = "\xC2\xA7";
    // Records a and c are in "Party" and are both unavailable. b is only in "Other".
    fill({false, true, false}, {"Party" + mark, "Other" + mark, "Old" + mark + "Party" + mark});
    views::SelectRows(grid, views::SelectMode::All);  // the grid's marks do not matter
    // The grid is reversed and fully selected. Playlist commands ignore both, so the order must
    // come from the records themselves.
    grid.permute({2, 1, 0});
    useSonique();
    EXPECT_EQ(ActionPlayListEnqueueExecute(context, "Party"), PlayOutcome::Sent);
    const std::string p = "start " + settings.SoniquePath;
    // a and c are sent in record order even though both are unavailable, and only their counts
    // advance.
    EXPECT_EQ(log, (Log{p + " -appendonly /music/a.mp3", p + " -appendonly /music/c.mp3"}));
    EXPECT_EQ(count(0), "        1");
    EXPECT_EQ(count(1), "        0");
    EXPECT_EQ(count(2), "        1");

    log.clear();
    // No record holds "Nobody", so the command reports an empty playlist and sends nothing.
    EXPECT_EQ(ActionPlayListPlayExecute(context, "Nobody"), PlayOutcome::PlaylistEmpty);
    EXPECT_EQ(messages().back(), "Playlist is empty.");
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayCommandsTest, RemoteButtonsCheckNothingAndRefreshNothing) {
    fill({true});
    settings.WinampPath.clear();
    // The player path is empty, yet the button goes straight through. Remote buttons count
    // nothing, refresh nothing and do not mark the session modified.
    RemoteButtonClick(context, RemoteButton::Next);
    EXPECT_EQ(log, (Log{"Button Next"}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(refresher.runs.empty());
    EXPECT_FALSE(session.modified);
}

}  // namespace
}  // namespace tunarium::player
