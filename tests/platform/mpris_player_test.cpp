/*
 * Runs MprisPlayer against a fake MPRIS player on a private session bus, either directly or
 * through a PlayerBridge that is given a second PosixProgramStarter. The fixture points WinampPath
 * at the fake and shapes the fake's behaviour through FAKE_MPRIS_* environment variables that each
 * started process inherits. The fake logs every call it receives with its pid, and calls()
 * renumbers those pids by first appearance so that expected logs stay the same from run to run.
 * Tests cover starting and filling a track list, enqueueing, remote buttons, reading the playing
 * state, players without a track list and the choice between two players.
 */
#include "platform/mpris_player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../core/views/view_fixture.h"
#include "core/player/file_uri.h"
#include "core/player/play_commands.h"
#include "platform/posix_program_starter.h"
#include "support/private_session_bus.h"
#include "support/recording_refresher.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::platform {
namespace {

using Lines = std::vector<std::string>;
using testing::readFile;

// The after-track path the fake logs with every AddTrack in these tests. added() builds each
// expected line from it, with the SetAsCurrent argument false.
constexpr const char* kAppend = "/org/mpris/MediaPlayer2/TrackList/Append";

// The fake player (tests/platform/fakes) on a private session bus: each test reads back the
// calls the player received, one line each, with the pid of the player instance that got it.
class MprisPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips the test when no bus daemon could be started. Variables left set by a previous
        // test are cleared, so only what this test sets reaches a player.
        if (!bus.running())
            GTEST_SKIP() << "dbus-daemon could not be started";
        setenv("FAKE_MPRIS_LOG", (dir / "calls.log").c_str(), 1);
        unsetenv("FAKE_MPRIS_STATUS");
        unsetenv("FAKE_MPRIS_TRACKLIST");
        unsetenv("FAKE_MPRIS_TRACKS");
        settings.WinampPath = FAKE_MPRIS_PLAYER_PATH;
    }
    // Stops after three closes, and earlier once the bus is gone. One close ends the player
    // FindWinamp finds, and a test leaves at most two running.
    void TearDown() override {
        // Ends every fake still running; the bus going away ends them too.
        for (int i = 0; i < 3 && bus.running() && mpris.FindWinamp(); ++i)
            mpris.WinampClose();
    }

    // Starts a fake player that holds `tracks` and reports `status`, as if the user had.
    void startPlayer(const std::string& status, const std::vector<std::string>& tracks = {}) {
        // The variables are set only around WinampStart, so this player inherits them and any
        // later start in the same test does not.
        setenv("FAKE_MPRIS_STATUS", status.c_str(), 1);
        std::string joined;
        for (const auto& t : tracks)
            joined += player::fileUri(t) + "\n";
        setenv("FAKE_MPRIS_TRACKS", joined.c_str(), 1);
        ASSERT_TRUE(mpris.WinampStart(FAKE_MPRIS_PLAYER_PATH, {}));
        unsetenv("FAKE_MPRIS_STATUS");
        unsetenv("FAKE_MPRIS_TRACKS");
        // Emptied, not removed: the running player appends to the file it opened.
        std::filesystem::resize_file(dir / "calls.log", 0);
    }

    // The calls logged so far, each as "<instance> <call>": instances are numbered 1, 2... in
    // the order they first appear, so a test can tell a restarted player from the first one.
    Lines calls() const {
        std::error_code ec;
        // A missing log means no player has run yet, which counts as no calls.
        if (!std::filesystem::exists(dir / "calls.log", ec))
            return {};
        std::istringstream in(readFile(dir / "calls.log"));
        std::vector<std::string> pids;
        Lines out;
        for (std::string line; std::getline(in, line);) {
            // The pid is everything up to the first space, and the rest of the line, space
            // included, follows the instance number. For lines from pids 812, 812 and 905 the
            // prefixes become 1, 1 and 2.
            const std::string pid = line.substr(0, line.find(' '));
            auto it = std::find(pids.begin(), pids.end(), pid);
            if (it == pids.end())
                it = pids.insert(pids.end(), pid);
            out.push_back(std::to_string(it - pids.begin() + 1) + line.substr(pid.size()));
        }
        return out;
    }
    // The line the fake logs when asked to append file: AddTrack, the file's URI, the Append path
    // and false.
    static std::string added(int instance, const std::string& file) {
        return std::to_string(instance) + " AddTrack " + player::fileUri(file) + " " + kAppend +
               " false";
    }

    testing::PrivateSessionBus bus;
    testing::TempDir dir;
    settings::Settings settings;
    PosixProgramStarter starter;
    // The path is fetched through a lambda instead of copied, so MprisPlayer sees WinampPath as it
    // is when it asks.
    MprisPlayer mpris{[this] { return settings.WinampPath; }, starter};
    PosixProgramStarter noCommandLine;
    player::PlayerBridge bridge{mpris, noCommandLine};
    // The names hold a space, #, an apostrophe, %, ? and a newline, so the tests check that each
    // survives the trip as a URI and comes back unchanged from WinampListFiles.
    const player::TrackList files{"/music/a b.mp3", "/music/#1 it's 100%?.mp3",
                                  "/music/caf\xC3\xA9\n.mp3"};
};

// With no player running, play starts one, appends the files in order, goes to track 1 and only
// then sends Play.
TEST_F(MprisPlayerTest, PlayWithNoPlayerStartsOneAndFillsItInOrder) {
    bridge.play(settings, files);
    EXPECT_EQ(calls(), (Lines{"1 start", added(1, files[0]), added(1, files[1]), added(1, files[2]),
                              "1 GoTo /org/mpris/MediaPlayer2/track/1", "1 Play"}));
    EXPECT_EQ(mpris.WinampIsPlaying(), player::kPlaying);
    EXPECT_EQ(mpris.WinampListFiles(), files);
}

// A stopped player is not reused. The expected log shows instance 1 quitting and a new instance 2
// being started and filled.
TEST_F(MprisPlayerTest, StoppedPlayerIsQuitAndStartedAgain) {
    startPlayer("Stopped", {"/music/old.mp3"});
    bridge.play(settings, {files[0]});
    EXPECT_EQ(calls(), (Lines{"1 Quit", "2 start", added(2, files[0]),
                              "2 GoTo /org/mpris/MediaPlayer2/track/1", "2 Play"}));
}

TEST_F(MprisPlayerTest, PlayingPlayerIsClearedAndFilledWithoutARestart) {
    // Playing and paused players keep running. Their two old tracks are removed one by one and the
    // new ones appended, so GoTo names track 3, the first new track. Each round closes the player,
    // and because startPlayer empties the log, the next player is numbered 1 again.
    for (const char* status : {"Playing", "Paused"}) {
        startPlayer(status, {"/music/old1.mp3", "/music/old2.mp3"});
        bridge.play(settings, {files[0], files[1]});
        EXPECT_EQ(calls(),
                  (Lines{"1 RemoveTrack /org/mpris/MediaPlayer2/track/1",
                         "1 RemoveTrack /org/mpris/MediaPlayer2/track/2", added(1, files[0]),
                         added(1, files[1]), "1 GoTo /org/mpris/MediaPlayer2/track/3", "1 Play"}))
            << status;
        mpris.WinampClose();
    }
}

// With no player, enqueue starts nothing and logs no call, yet the outcome is still Sent. Each
// row's Count becomes 1, right-aligned in nine characters, and the session is marked modified.
TEST_F(MprisPlayerTest, EnqueueWithNoPlayerStartsNothingAndStillCounts) {
    app::Session session;
    views::Grid grid{session.catalog};
    views::testing::fillGrid(session.catalog, grid, {{.title = "a"}, {.title = "b"}});
    testing::ScriptedInteraction ui;
    testing::RecordingRefresher refresher{session};
    player::PlayerContext context{session, ui, refresher, settings, bridge, {}};
    EXPECT_EQ(player::ActionEnqueueExecute(context, grid, views::ActOn::AllRows),
              player::PlayOutcome::Sent);
    EXPECT_EQ(session.catalog[0][catalog::Field::Count], "        1");
    EXPECT_EQ(session.catalog[1][catalog::Field::Count], "        1");
    EXPECT_TRUE(session.modified);
    EXPECT_FALSE(mpris.FindWinamp());
    EXPECT_TRUE(calls().empty());
}

// A running player is not cleared: the new files follow its existing track.
TEST_F(MprisPlayerTest, EnqueueAppendsToARunningPlayer) {
    startPlayer("Playing", {"/music/old.mp3"});
    bridge.enqueue(settings, {files[0], files[1]});
    EXPECT_EQ(calls(), (Lines{added(1, files[0]), added(1, files[1])}));
    EXPECT_EQ(mpris.WinampListFiles(), (Lines{"/music/old.mp3", files[0], files[1]}));
}

// The second Pause in a row is sent as PlayPause instead of a second Pause.
TEST_F(MprisPlayerTest, RemoteButtonsAndPauseTogglingAsAPlayerWithAWindowWould) {
    startPlayer("Playing");
    using B = player::RemoteButton;
    for (const B b : {B::Previous, B::Pause, B::Pause, B::Stop, B::Play, B::Next})
        bridge.remote(settings, b);
    EXPECT_EQ(calls(),
              (Lines{"1 Previous", "1 Pause", "1 PlayPause", "1 Stop", "1 Play", "1 Next"}));
}

TEST_F(MprisPlayerTest, PlayingStateIsReadFromThePlayer) {
    EXPECT_EQ(mpris.WinampIsPlaying(), player::kNotPlaying);  // no player
    const std::pair<const char*, int> cases[] = {{"Playing", player::kPlaying},
                                                 {"Paused", player::kPaused},
                                                 {"Stopped", player::kNotPlaying}};
    for (const auto& [status, answer] : cases) {
        startPlayer(status);
        EXPECT_EQ(mpris.WinampIsPlaying(), answer) << status;
        mpris.WinampClose();
        EXPECT_FALSE(mpris.FindWinamp()) << "closed players leave the bus before Close returns";
    }
}

TEST_F(MprisPlayerTest, PlayerWithoutATrackListGetsTheFilesAsArgumentsAndOpenUri) {
    // Setting the variable to none makes the fake offer no track list. play then quits the player
    // and restarts it with the files as plain arguments, and enqueue sends each file through
    // OpenUri as an escaped URI.
    setenv("FAKE_MPRIS_TRACKLIST", "none", 1);
    startPlayer("Playing");
    bridge.play(settings, {"/music/a.mp3", "/music/b.mp3"});
    bridge.enqueue(settings, {"/music/c d.mp3"});
    EXPECT_EQ(calls(), (Lines{"1 Quit", "2 start /music/a.mp3 /music/b.mp3",
                              "2 OpenUri file:///music/c%20d.mp3"}));
}

TEST_F(MprisPlayerTest, ThePlayerNamedAfterTheProgramIsPreferredOverOthers) {
    // A second player under another bus name, started from a link with another file name.
    const auto other = dir / "other_player";
    std::filesystem::create_symlink(FAKE_MPRIS_PLAYER_PATH, other);
    ASSERT_TRUE(mpris.WinampStart(other.string(), {}));
    EXPECT_EQ(mpris.FindWinamp(), "org.mpris.MediaPlayer2.other_player");  // the only one
    startPlayer("Stopped");
    EXPECT_EQ(mpris.FindWinamp(), "org.mpris.MediaPlayer2.fake_mpris_player");
    mpris.WinampClose();
    EXPECT_EQ(mpris.FindWinamp(), "org.mpris.MediaPlayer2.other_player");
    mpris.WinampClose();
}

}  // namespace
}  // namespace tunarium::platform
