// The bridge against the real VLC on a private session bus. Skipped where VLC is not
// installed. VLC refuses to run as root, so a root test starts it as an ordinary user.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/player/file_uri.h"
#include "core/player/player_bridge.h"
#include "platform/mpris_player.h"
#include "platform/posix_program_starter.h"
#include "support/private_session_bus.h"
#include "support/temp_dir.h"

namespace tunarium::platform {
namespace {

namespace fs = std::filesystem;

// SetUp skips the test when kVlc is missing, and a run as root also needs kRunuser.
constexpr const char* kVlc = "/usr/bin/cvlc";
constexpr const char* kRunuser = "/usr/sbin/runuser";
// The probe reads the player's state under kPlayerName. Each VLC process also owns a name made of
// kInstancePrefix followed by its process id, and rememberVlc parses that id out.
constexpr const char* kPlayerName = "org.mpris.MediaPlayer2.vlc";
constexpr const char* kInstancePrefix = "org.mpris.MediaPlayer2.vlc.instance";

// The account VLC runs under when the test runs as root: an ordinary user, else "nobody".
std::optional<passwd> vlcUser() {
    // The scan takes the first account whose uid is at least 1000 and below 65534. For example,
    // uid 1000 is taken, while uid 0 and uid 65534 are passed over. setpwent rewinds the database
    // so the scan starts at its first entry.
    std::optional<passwd> chosen;
    setpwent();
    while (const passwd* p = getpwent()) {
        if (p->pw_uid >= 1000 && p->pw_uid < 65534) {
            chosen = *p;
            break;
        }
    }
    endpwent();
    // Falls back to "nobody" only when no ordinary account matched; an empty result makes SetUp
    // skip the test.
    if (!chosen) {
        if (const passwd* nobody = getpwnam("nobody"))
            chosen = *nobody;
    }
    return chosen;
}

// A few reads of the player's state straight from the bus, for the test's own checks.
class BusProbe {
public:
    // If the connection fails, bus_ stays null, and every query then returns an empty result
    // instead of failing.
    BusProbe() {
        if (sd_bus_open_user(&bus_) < 0)
            bus_ = nullptr;
    }
    ~BusProbe() { sd_bus_flush_close_unref(bus_); }
    BusProbe(const BusProbe&) = delete;
    BusProbe& operator=(const BusProbe&) = delete;

    // Asks the bus daemon for every name owned right now. read_strv hands the array and its
    // strings to the caller, so each string and then the array are freed.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        sd_bus_message* reply = nullptr;
        if (bus_ &&
            sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "ListNames", nullptr, &reply, "") >= 0) {
            char** list = nullptr;
            if (sd_bus_message_read_strv(reply, &list) >= 0) {
                for (char** n = list; n && *n; ++n) {
                    out.emplace_back(*n);
                    free(*n);
                }
                free(list);
            }
        }
        // reply is still null when the call failed.
        sd_bus_message_unref(reply);
        return out;
    }

    // The URL of the track the player is at.
    std::string currentUrl() {
        std::string url;
        sd_bus_message* reply = nullptr;
        // Walks the Metadata dictionary one entry at a time. The variant is read as a string only
        // for the xesam:url key; any other variant is skipped so that exit_container finds the
        // entry fully consumed. The result is empty when the player is not on the bus or has no
        // url.
        if (bus_ &&
            sd_bus_get_property(bus_, kPlayerName, "/org/mpris/MediaPlayer2",
                                "org.mpris.MediaPlayer2.Player", "Metadata", nullptr, &reply,
                                "a{sv}") >= 0 &&
            sd_bus_message_enter_container(reply, 'a', "{sv}") > 0) {
            while (sd_bus_message_enter_container(reply, 'e', "sv") > 0) {
                const char* key = nullptr;
                sd_bus_message_read_basic(reply, 's', &key);
                const char* value = nullptr;
                if (std::string_view(key) == "xesam:url" &&
                    sd_bus_message_read(reply, "v", "s", &value) >= 0)
                    url = value;
                else
                    sd_bus_message_skip(reply, "v");
                sd_bus_message_exit_container(reply);
            }
        }
        sd_bus_message_unref(reply);
        return url;
    }

private:
    sd_bus* bus_ = nullptr;
};

class VlcPlayerTest : public ::testing::Test {
protected:
    // The skip checks come before anything is written to the temporary folder.
    void SetUp() override {
        if (!fs::exists(kVlc))
            GTEST_SKIP() << "VLC is not installed (Debian packages vlc-bin, vlc-plugin-base)";
        if (!bus.running())
            GTEST_SKIP() << "dbus-daemon could not be started";
        const fs::path home = dir / "home";
        fs::create_directory(home);
        // VLC may run as another user, so the folder must be enterable for it to reach its home
        // and the copied tracks.
        chmod(dir.path().c_str(), 0755);
        // HOME and the bus address are set inside the command itself, so they reach VLC on both
        // paths, with and without runuser. "$@" passes the launcher's arguments, the files, on to
        // VLC.
        std::string command = std::string("/usr/bin/env HOME='") + home.string() +
                              "' DBUS_SESSION_BUS_ADDRESS='" + bus.address() + "' " + kVlc +
                              " -A dummy -V dummy --no-video --control dbus \"$@\"";
        if (geteuid() == 0) {
            const auto user = vlcUser();
            if (!user || !fs::exists(kRunuser))
                GTEST_SKIP() << "no ordinary user to run VLC as";
            // The ordinary user must own the home folder to write VLC's own files there.
            ASSERT_EQ(chown(home.c_str(), user->pw_uid, user->pw_gid), 0);
            command = std::string(kRunuser) + " -u " + user->pw_name + " -- " + command;
        }
        // The test's own launcher; the program under test starts it like any player.
        const fs::path launcher = dir.write("vlc", "#!/bin/sh\nexec " + command + "\n");
        // MprisPlayer starts whatever WinampPath names, so pointing it at this script makes the
        // bridge start VLC the way it starts any player.
        chmod(launcher.c_str(), 0755);
        settings.WinampPath = launcher.string();

        const fs::path sample =
            fs::path(TUNARIUM_SOURCE_DIR) / "tests/fixtures/mp3/mpeg1_cbr32_plain.mp3";
        // One sample is copied under seven names with spaces, quotes, shell characters, a percent
        // sign and non-ASCII bytes, so each path has to survive quoting and file URI conversion.
        for (const char* name : {"one two.mp3", "#2 it's 100%.mp3", "caf\xC3\xA9 ?.mp3",
                                 "four\".mp3", "five;six.mp3", "six.mp3", "seven & eight.mp3"}) {
            const fs::path file = dir / name;
            fs::copy_file(sample, file);
            // Read access for every user, so VLC can open the file when it runs as someone else.
            chmod(file.c_str(), 0644);
            files.push_back(file.string());
        }
    }

    void TearDown() override {
        if (!bus.running())
            return;
        // The process ids are gathered while VLC still owns its names. Then up to three polite
        // close requests are sent, and SIGKILL goes to every recorded id.
        rememberVlc();
        for (int i = 0; i < 3 && mpris.FindWinamp(); ++i)
            mpris.WinampClose();
        for (const pid_t pid : vlcPids)
            kill(pid, SIGKILL);  // whatever did not quit
    }

    // VLC's own process ids, from its per-instance bus names.
    void rememberVlc() {
        for (const std::string& name : probe.names()) {
            if (name.starts_with(kInstancePrefix))
                vlcPids.push_back(std::stoi(name.substr(std::string_view(kInstancePrefix).size())));
        }
    }

    // Returns files[first] up to, but not including, files[first + count]. For example, slice(3,
    // 2) gives the fourth and fifth files. first + count must not exceed files.size(), which is 7.
    std::vector<std::string> slice(std::size_t first, std::size_t count) const {
        return {files.begin() + static_cast<std::ptrdiff_t>(first),
                files.begin() + static_cast<std::ptrdiff_t>(first + count)};
    }

    // Order matters here. bus is built first and sets DBUS_SESSION_BUS_ADDRESS, so probe's
    // connection opened two members later lands on the private bus. In reverse order of
    // destruction, probe closes before the daemon stops. true lets a VLC running as another user
    // connect.
    testing::PrivateSessionBus bus{true};
    testing::TempDir dir;
    BusProbe probe;
    settings::Settings settings;
    PosixProgramStarter starter;
    // The lambda reads WinampPath at each call, so the value SetUp assigns later is the one used.
    MprisPlayer mpris{[this] { return settings.WinampPath; }, starter};
    PosixProgramStarter noCommandLine;
    player::PlayerBridge bridge{mpris, noCommandLine};
    std::vector<std::string> files;
    std::vector<pid_t> vlcPids;
};

// Recording the ids right after the first play lets TearDown kill VLC even when a later assertion
// ends the test early. An empty list means VLC never claimed its instance name.
TEST_F(VlcPlayerTest, PlayThreeThenEnqueueTwoHoldsAllFiveInOrder) {
    bridge.play(settings, slice(0, 3));
    rememberVlc();
    ASSERT_FALSE(vlcPids.empty()) << "VLC did not come up on the bus";
    EXPECT_EQ(mpris.WinampIsPlaying(), player::kPlaying);
    EXPECT_EQ(probe.currentUrl(), player::fileUri(files[0]));
    EXPECT_EQ(mpris.WinampListFiles(), slice(0, 3));

    bridge.enqueue(settings, slice(3, 2));
    // VLC shows enqueued tracks once it moves on from the first (three seconds long).
    EXPECT_TRUE(testing::waitFor([&] { return mpris.WinampListFiles() == slice(0, 5); }, 15000))
        << "VLC holds " << mpris.WinampListFiles().value_or(std::vector<std::string>{}).size();
}

// The third play replaces the list with files 5 and 6. Next therefore moves from files[5] to
// files[6], and the two Pause presses must toggle the state away and back.
TEST_F(VlcPlayerTest, PlayAfterAnUnseenEnqueueLeavesExactlyTheNewList) {
    bridge.play(settings, slice(0, 3));
    rememberVlc();
    bridge.enqueue(settings, slice(3, 2));  // out of sight until the track changes
    bridge.play(settings, slice(5, 2));     // playing: no restart, the list is replaced
    EXPECT_EQ(mpris.WinampListFiles(), slice(5, 2));
    EXPECT_EQ(probe.currentUrl(), player::fileUri(files[5]));

    using B = player::RemoteButton;
    bridge.remote(settings, B::Pause);
    EXPECT_TRUE(testing::waitFor([&] { return mpris.WinampIsPlaying() == player::kPaused; }));
    bridge.remote(settings, B::Pause);  // toggles back
    EXPECT_TRUE(testing::waitFor([&] { return mpris.WinampIsPlaying() == player::kPlaying; }));
    bridge.remote(settings, B::Next);
    EXPECT_TRUE(testing::waitFor([&] { return probe.currentUrl() == player::fileUri(files[6]); }));
    bridge.remote(settings, B::Stop);
    EXPECT_TRUE(testing::waitFor([&] { return mpris.WinampIsPlaying() == player::kNotPlaying; }));
}

}  // namespace
}  // namespace tunarium::platform
