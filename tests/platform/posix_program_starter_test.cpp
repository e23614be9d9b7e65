/*
 * Tests PosixProgramStarter by starting shell scripts that log their arguments and comparing the
 * log with what was sent. The constructor's duration bounds how long start waits: a program still
 * running after that wait is left running in a session of its own. CommandLinePlayerTest drives
 * the same starter through PlayerBridge with the Sonique player chosen, checking which flags each
 * bridge call becomes. NoMessagePlayer fills the message-player role there and answers every query
 * with nothing.
 */
#include "platform/posix_program_starter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/player/player_bridge.h"
#include "support/private_session_bus.h"
#include "support/temp_dir.h"

namespace tunarium::platform {
namespace {

using Calls = std::vector<std::vector<std::string>>;
using testing::readFile;

// A command-line player that logs its argument vector: the count, then every argument, each
// ended by a zero byte, so any byte an argument holds comes back unchanged.
std::filesystem::path writeLoggingPlayer(const testing::TempDir& dir, const std::string& name) {
    // Every run appends to the same calls.log, so several starts leave several records. The script
    // is made executable before it is returned.
    const auto log = dir / "calls.log";
    const auto script =
        dir.write(name, "#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" >> '" + log.string() + "'\n");
    chmod(script.c_str(), 0755);
    return script;
}

// Splits the log at zero bytes and drops any unterminated tail, then reads a count followed by
// that many fields for each call. The fields 1, -pause, 2, -appendonly, x give {-pause} and
// {-appendonly, x}. An empty argument survives as an empty field.
Calls readCalls(const testing::TempDir& dir) {
    const std::string text = readFile(dir / "calls.log");
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            break;
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    Calls calls;
    for (std::size_t i = 0; i < fields.size();) {
        const std::size_t count = std::stoul(fields[i++]);
        calls.emplace_back(fields.begin() + static_cast<std::ptrdiff_t>(i),
                           fields.begin() + static_cast<std::ptrdiff_t>(i + count));
        i += count;
    }
    return calls;
}

// Spaces, quotes, $( ), shell operators, a newline, a glob and an empty string must each arrive as
// one unchanged argument. The absence of a pwned file in either folder shows the substitution text
// was never run, and the player's own path also holds a space.
TEST(PosixProgramStarter, EveryArgumentArrivesWholeWithoutAShell) {
    testing::TempDir dir;
    const auto player = writeLoggingPlayer(dir, "my player");
    PosixProgramStarter starter(std::chrono::milliseconds(2000));
    const std::vector<std::string> awkward = {
        "/music/a b.mp3",
        "/music/it's \"quoted\".mp3",
        "/music/$(touch pwned).mp3",
        "/music/a;b&&c|d.mp3",
        "/music/line\nbreak.mp3",
        "/music/*.mp3",
        "",
        "/music/caf\xC3\xA9 #1?.mp3",
    };
    ASSERT_TRUE(starter.start(player.string(), awkward));
    EXPECT_EQ(readCalls(dir), Calls{awkward});
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

// start returns false for a missing path, an empty path and a file without execute permission.
TEST(PosixProgramStarter, AMissingProgramIsNotStarted) {
    testing::TempDir dir;
    PosixProgramStarter starter;
    EXPECT_FALSE(starter.start((dir / "missing").string(), {"-play"}));
    EXPECT_FALSE(starter.start("", {"-play"}));
    const auto notExecutable = dir.write("plain", "#!/bin/sh\n");
    EXPECT_FALSE(starter.start(notExecutable.string(), {}));
}

// The script execs sleep, so the pid it writes is the process that keeps running. With a 100 ms
// wait, start returns well inside 5 seconds even though the program sleeps for 30. The process is
// killed at the end so it does not outlive the test.
TEST(PosixProgramStarter, AProgramThatKeepsRunningIsLeftToRunAfterTheWait) {
    testing::TempDir dir;
    const auto pidFile = dir / "pid";
    const auto script =
        dir.write("lingering", "#!/bin/sh\necho $$ > '" + pidFile.string() + "'\nexec sleep 30\n");
    chmod(script.c_str(), 0755);
    PosixProgramStarter starter(std::chrono::milliseconds(100));
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(starter.start(script.string(), {}));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    ASSERT_TRUE(testing::waitFor([&] { return !readFile(pidFile).empty(); }));
    const pid_t pid = std::stoi(readFile(pidFile));
    EXPECT_EQ(kill(pid, 0), 0);  // still running, in a session of its own
    EXPECT_EQ(getsid(pid), pid);
    kill(pid, SIGKILL);
}

// Reached by no message: these tests drive the command-line player only.
class NoMessagePlayer : public player::MessagePlayer {
public:
    int WinampIsPlaying() override { return player::kNotPlaying; }
    void WinampClearPlaylist() override {}
    void WinampAddFile(const std::string&) override {}
    void WinampStartPlay() override {}
    void WinampButton(player::RemoteButton) override {}
    void WinampClose() override {}
    bool WinampStart(const std::string&, const std::vector<std::string>&) override { return false; }
    bool WinampHasTrackList() override { return false; }
    std::optional<std::vector<std::string>> WinampListFiles() override { return std::nullopt; }
};

// The command-line player (Sonique role) driven through the bridge: one start per command,
// arriving in the order sent.
class CommandLinePlayerTest : public ::testing::Test {
protected:
    // The logging script's name holds a space, and every bridge call shows up as one logged start
    // of it.
    CommandLinePlayerTest() {
        settings.DefaultPlayer = settings::Player::plSonique;
        settings.SoniquePath = writeLoggingPlayer(dir, "sonique player").string();
    }

    testing::TempDir dir;
    settings::Settings settings;
    NoMessagePlayer nobody;
    PosixProgramStarter starter{std::chrono::milliseconds(2000)};
    player::PlayerBridge bridge{nobody, starter};
};

// play becomes one start per step: clear the playlist, append each file as its own argument, then
// play. The awkward name arrives as a single argument.
TEST_F(CommandLinePlayerTest, PlaySendsClearEveryFileAndPlay) {
    const std::string awkward = "/music/it's a \"$(test)\"; b\n.mp3";
    bridge.play(settings, {"/music/one.mp3", awkward});
    EXPECT_EQ(readCalls(dir), (Calls{{"-clearplaylist"},
                                     {"-appendonly", "/music/one.mp3"},
                                     {"-appendonly", awkward},
                                     {"-play"}}));
}

// The bridge keeps its own record of the player's state. The first Play sends nothing, Pause
// alternates between -pause and -resume, and after Stop, Play sends -play again.
TEST_F(CommandLinePlayerTest, RemoteButtonsFollowTheRememberedState) {
    using B = player::RemoteButton;
    bridge.remote(settings, B::Play);  // right after start: nothing
    bridge.remote(settings, B::Pause);
    bridge.remote(settings, B::Pause);
    bridge.remote(settings, B::Pause);
    bridge.remote(settings, B::Stop);
    bridge.remote(settings, B::Play);
    bridge.remote(settings, B::Previous);
    bridge.remote(settings, B::Next);
    EXPECT_EQ(readCalls(dir), (Calls{{"-pause"},
                                     {"-resume"},
                                     {"-pause"},
                                     {"-stop"},
                                     {"-play"},
                                     {"-seekprev"},
                                     {"-seeknext"}}));
}

// enqueue sends only -appendonly with the file, with no clear and no play.
TEST_F(CommandLinePlayerTest, EnqueueAppendsOnly) {
    bridge.enqueue(settings, {"/music/a b.mp3"});
    EXPECT_EQ(readCalls(dir), (Calls{{"-appendonly", "/music/a b.mp3"}}));
}

}  // namespace
}  // namespace tunarium::platform
