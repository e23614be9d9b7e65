/*
 * Checks how PlayerBridge drives each kind of player chosen by settings.DefaultPlayer. The message
 * player is a FakeMessagePlayer whose queries and commands appear in the log as words such as
 * "IsPlaying", "Clear" and "Add". Sonique is driven by starting its program with one argument per
 * step, logged as "start <path> <argument>". The bridge remembers Sonique's play state between
 * calls.
 */
#include "core/player/player_bridge.h"

#include <gtest/gtest.h>

#include "support/fake_players.h"

namespace tunarium::player {
namespace {

using Log = std::vector<std::string>;

class PlayerBridgeTest : public ::testing::Test {
protected:
    PlayerBridgeTest() {
        settings.WinampPath = "/usr/bin/player";
        // The Sonique path holds a space, and the log shows it as given, joined to its arguments
        // by single spaces.
        settings.SoniquePath = "/opt/my player/sonique";
    }
    void useSonique() { settings.DefaultPlayer = settings::Player::plSonique; }

    Log log;
    tunarium::testing::FakeMessagePlayer winamp{log};
    tunarium::testing::RecordingStarter programs{log};
    PlayerBridge bridge{winamp, programs};
    settings::Settings settings;
    // The second file name has a space in it and is still passed as a single file.
    const TrackList files{"/m/a.mp3", "/m/b c.mp3"};
};

TEST_F(PlayerBridgeTest, PlayingPlayerGetsItsListReplacedWithoutARestart) {
    // States kPlaying, 2 and kPaused all count as playing. The list is cleared and refilled and
    // play restarts, with no Close or Start.
    for (const int state : {kPlaying, 2, kPaused}) {
        log.clear();
        winamp.running = true;
        winamp.playingState = state;
        bridge.play(settings, files);
        EXPECT_EQ(log, (Log{"IsPlaying", "HasTrackList", "Clear", "Add /m/a.mp3", "Add /m/b c.mp3",
                            "StartPlay", "ListFiles"}))
            << "state " << state;
    }
}

// kNotPlaying leads to Close and Start before the list is filled, whether or not the player was
// running.
TEST_F(PlayerBridgeTest, StoppedOrMissingPlayerIsClosedAndStartedFirst) {
    for (const bool running : {true, false}) {
        log.clear();
        winamp.running = running;
        winamp.playingState = kNotPlaying;
        bridge.play(settings, files);
        EXPECT_EQ(log, (Log{"IsPlaying", "Close", "Start /usr/bin/player", "HasTrackList", "Clear",
                            "Add /m/a.mp3", "Add /m/b c.mp3", "StartPlay", "ListFiles"}));
    }
}

TEST_F(PlayerBridgeTest, NoPlayerAnsweringTheStartEndsThePlay) {
    // The player never answers after Start, so the bridge gives up without touching the list.
    winamp.startAnswers = false;
    bridge.play(settings, files);
    EXPECT_EQ(log, (Log{"IsPlaying", "Close", "Start /usr/bin/player"}));
}

// A player that has no track list is closed and started again with the files as start arguments.
TEST_F(PlayerBridgeTest, PlayerWithoutATrackListIsStartedAfreshWithTheFiles) {
    winamp.running = true;
    winamp.playingState = kPlaying;
    winamp.hasTrackList = false;
    bridge.play(settings, files);
    EXPECT_EQ(log, (Log{"IsPlaying", "HasTrackList", "Close",
                        "Start /usr/bin/player /m/a.mp3 /m/b c.mp3"}));
}

TEST_F(PlayerBridgeTest, TracksLeftOverAfterTheClearAreClearedAndFilledOnceMore) {
    winamp.running = true;
    winamp.playingState = kPlaying;
    // Two tracks enqueued earlier were out of sight when the list was cleared.
    winamp.listed =
        std::vector<std::string>{"/m/old1.mp3", "/m/old2.mp3", "/m/a.mp3", "/m/b c.mp3"};
    bridge.play(settings, files);
    EXPECT_EQ(log, (Log{"IsPlaying", "HasTrackList", "Clear", "Add /m/a.mp3", "Add /m/b c.mp3",
                        "StartPlay", "ListFiles", "Clear", "Add /m/a.mp3", "Add /m/b c.mp3",
                        "StartPlay"}));

    // A player that cannot tell what it holds gets no second round.
    log.clear();
    // An empty optional means the player cannot report its list, so play ends at ListFiles.
    winamp.listed = std::optional<std::vector<std::string>>{};
    bridge.play(settings, files);
    EXPECT_EQ(log.back(), "ListFiles");
}

TEST_F(PlayerBridgeTest, EnqueueOnlyAddsAndStartsNothing) {
    // Enqueue sends only the adds: it does not check whether the player is running and does not
    // start play.
    bridge.enqueue(settings, files);
    EXPECT_EQ(log, (Log{"Add /m/a.mp3", "Add /m/b c.mp3"}));
}

TEST_F(PlayerBridgeTest, RemoteButtonsBecomeMessages) {
    for (const auto b : {RemoteButton::Previous, RemoteButton::Play, RemoteButton::Pause,
                         RemoteButton::Stop, RemoteButton::Next})
        bridge.remote(settings, b);
    EXPECT_EQ(
        log, (Log{"Button Previous", "Button Play", "Button Pause", "Button Stop", "Button Next"}));
}

// Sonique play is four separate program starts: clear the playlist, append each file, then play.
TEST_F(PlayerBridgeTest, SoniquePlayIsClearAppendsPlayAsSeparateStarts) {
    useSonique();
    bridge.play(settings, files);
    const std::string p = "start /opt/my player/sonique";
    EXPECT_EQ(log, (Log{p + " -clearplaylist", p + " -appendonly /m/a.mp3",
                        p + " -appendonly /m/b c.mp3", p + " -play"}));
    EXPECT_EQ(bridge.soniqueState(), SoniqueState::Playing);
    log.clear();
    // Enqueue on Sonique only appends and leaves the remembered state as it was.
    bridge.enqueue(settings, {"/m/d.mp3"});
    EXPECT_EQ(log, (Log{p + " -appendonly /m/d.mp3"}));
    EXPECT_EQ(bridge.soniqueState(), SoniqueState::Playing);
}

TEST_F(PlayerBridgeTest, SoniqueRemoteButtonsFollowTheRememberedState) {
    useSonique();
    using B = RemoteButton;
    struct Case {
        const char* name;
        std::vector<B> presses;
        std::vector<std::string> sent;
        SoniqueState after;
    };
    // The traces show Sonique starts in the Playing state, so Play right away sends nothing. Stop
    // moves to a state where Play sends "-play". Pause toggles between "-pause" and "-resume".
    // Play while paused sends nothing and stays paused. Previous and Next send seek arguments and
    // keep the state.
    const Case cases[] = {
        {"Play right after start-up", {B::Play}, {}, SoniqueState::Playing},
        {"Stop then Play", {B::Stop, B::Play}, {"-stop", "-play"}, SoniqueState::Playing},
        {"Pause three times",
         {B::Pause, B::Pause, B::Pause},
         {"-pause", "-resume", "-pause"},
         SoniqueState::Paused},
        {"Play while paused", {B::Pause, B::Play}, {"-pause"}, SoniqueState::Paused},
        {"Pause after Stop", {B::Stop, B::Pause}, {"-stop", "-pause"}, SoniqueState::Paused},
        {"Previous and Next change nothing",
         {B::Previous, B::Next},
         {"-seekprev", "-seeknext"},
         SoniqueState::Playing},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh log and bridge, so the remembered state starts anew. The shared
        // winamp fake is not used when Sonique is the default player.
        Log fresh;
        tunarium::testing::RecordingStarter starter{fresh};
        PlayerBridge b{winamp, starter};
        for (const B press : c.presses)
            b.remote(settings, press);
        Log expected;
        for (const auto& argument : c.sent)
            expected.push_back("start /opt/my player/sonique " + argument);
        EXPECT_EQ(fresh, expected) << c.name;
        EXPECT_EQ(b.soniqueState(), c.after) << c.name;
    }
}

}  // namespace
}  // namespace tunarium::player
