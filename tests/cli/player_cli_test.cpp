/*
 * Drives the play and playlist commands of the command-line program against a four-record catalog
 * and a fake player. The fixture writes a shell script as the player, which appends its arguments
 * to calls.log. It also writes a configuration naming that script as the Sonique path and saves
 * the catalog. run points XDG_CONFIG_HOME at that configuration. Tests read what the player was
 * asked through calls, and what the command saved by reloading the file through counts, playlists
 * and load.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/commands/catalog_file_commands.h"
#include "core/settings/configuration_file.h"
#include "support/cli_run.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace {

using tunarium::testing::CliRun;
using tunarium::testing::readFile;
using tunarium::testing::TempDir;
namespace app = tunarium::app;
namespace catalog = tunarium::catalog;
namespace commands = tunarium::commands;
namespace settings = tunarium::settings;

// Closes every name in a Playlists field: a record in Zoo and apple holds Zoo, kMark, apple,
// kMark.
const std::string kMark = "\xC2\xA7";

class NoViews : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

// A catalog, a command-line player that logs every start, and the configuration choosing it.
class PlayerCliTest : public ::testing::Test {
protected:
    PlayerCliTest() {
        player = dir.write("player",
                           "#!/bin/sh\necho \"$*\" >> '" + (dir / "calls.log").string() + "'\n")
                     .string();
        // Makes the script executable so the program can start it as the player.
        chmod(player.c_str(), 0755);
        configure(player);
        app::Session session;
        auto add = [&](const char* available, const char* artist, const char* title,
                       const std::string& playlists) {
            // Record numbers follow insertion order, 0 to 3, taken from the count before each
            // append.
            const std::string no = std::to_string(session.catalog.count());
            // The play count is stored as a 0 padded with spaces to nine characters.
            session.catalog.append(catalog::Record{
                available, artist, "Album", title, "Pop", "1980", "", std::string(title) + ".mp3",
                "/m/", "DISK", "123 KB", "00:03:00", "        0", no, "", "1234-ABCD", playlists});
        };
        // Records 0 and 2 are available. Record 0 is in party, record 1 in Party, record 2 in no
        // playlist, and record 3 in Zoo and apple.
        add("1", "ABBA", "Waterloo", "party" + kMark);
        add("0", "ABBA", "Fernando", "Party" + kMark);
        add("1", "Queen", "Innuendo", "");
        add("0", "Queen", "Bicycle", "Zoo" + kMark + "apple" + kMark);
        save(session);
    }

    // Writes a configuration choosing the Sonique player at the given path into conf/tunarium,
    // under the folder that run passes as XDG_CONFIG_HOME; the test expects a false result from
    // WriteConfiguration.
    void configure(const std::string& soniquePath) {
        settings::Settings s;
        s.DefaultPlayer = settings::Player::plSonique;
        s.SoniquePath = soniquePath;
        std::filesystem::create_directories(dir / "conf/tunarium");
        ASSERT_FALSE(settings::WriteConfiguration(dir / "conf/tunarium/Tunarium.ini", s));
    }
    void save(app::Session& session) {
        tunarium::testing::ScriptedInteraction ui;
        NoViews views;
        commands::CatalogFileContext context{session, ui, views};
        ASSERT_TRUE(commands::SaveCatalog(context, file));
    }
    // Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros can only be used in
    // functions returning void.
    app::Session load() const {
        app::Session session;
        tunarium::testing::ScriptedInteraction ui;
        NoViews views;
        commands::CatalogFileContext context{session, ui, views};
        EXPECT_TRUE(commands::LoadCatalog(context, file));
        return session;
    }
    // The Count field of each record in record order, read back from the saved file, so it shows
    // what the last command saved.
    std::vector<std::string> counts() const {
        std::vector<std::string> out;
        const app::Session session = load();
        for (const auto& r : session.catalog.records())
            out.emplace_back(r[catalog::Field::Count]);
        return out;
    }
    std::vector<std::string> playlists() const {
        std::vector<std::string> out;
        const app::Session session = load();
        for (const auto& r : session.catalog.records())
            out.emplace_back(r[catalog::Field::Playlists]);
        return out;
    }
    // Adds the quoted catalog file as the last argument and sets XDG_CONFIG_HOME to dir/conf so
    // the program reads the fixture's configuration.
    CliRun run(const std::string& arguments) const {
        return tunarium::testing::runCli(dir, arguments + " '" + file + "'",
                                         "XDG_CONFIG_HOME='" + (dir / "conf").string() + "'");
    }
    // Empty when the player never ran, since only the script creates calls.log.
    std::string calls() const {
        std::error_code ec;
        return std::filesystem::exists(dir / "calls.log", ec) ? readFile(dir / "calls.log") : "";
    }

    TempDir dir;
    std::string player;
    // Declared after dir, so dir is already constructed when the path is formed from it.
    const std::string file = (dir / "music.tdb").string();
};

TEST_F(PlayerCliTest, PlayHandsTheAvailableRowsInGridOrderToThePlayerAndSaves) {
    // Sorted by title descending, the rows are Waterloo, Innuendo, Fernando and Bicycle. Only the
    // two available ones reach the player, between -clearplaylist and -play, and their counts go
    // from 0 to 1.
    const CliRun r = run("play --sort title:desc");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(calls(),
              "-clearplaylist\n-appendonly /m/Waterloo.mp3\n-appendonly /m/Innuendo.mp3\n-play\n");
    // The catalog file keeps the counts without their padding.
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "0", "1", "0"}));
}

TEST_F(PlayerCliTest, EnqueueOfANodeOnlyAppends) {
    // Artists/Queen holds Innuendo and Bicycle. Enqueue sends only the available Innuendo with
    // -appendonly, with no -clearplaylist or -play, and still counts the play.
    const CliRun r = run("play --enqueue --node Artists/Queen");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(calls(), "-appendonly /m/Innuendo.mp3\n");
    EXPECT_EQ(counts()[2], "1");
}

TEST_F(PlayerCliTest, APlaylistGoesInRecordOrderWithItsUnavailableTracks) {
    // Party holds only Fernando, which is unavailable yet still reaches the player, and its count
    // goes to 1.
    const CliRun r = run("play --playlist Party");
    EXPECT_EQ(r.status, 0) << r.err;
    // Membership is exact: "party" is another playlist.
    EXPECT_EQ(calls(), "-clearplaylist\n-appendonly /m/Fernando.mp3\n-play\n");
    EXPECT_EQ(counts()[1], "1");
    EXPECT_EQ(run("play --playlist Party --node Artists").status, 2);  // one or the other
}

TEST_F(PlayerCliTest, NothingToPlayIsReportedAndNothingIsSaved) {
    const std::string before = readFile(file);
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Each case stops before the player starts. In the first, no row matches. In the second, the
    // only Bicycle row under Genres/Pop is unavailable. In the third, no record is in Nobody.
    const std::vector<Case> cases = {
        {"play --find title=nothing", "Nothing selected.\n"},
        {"play --node Genres/Pop --find title=Bicycle",
         "No one of selected files is available at the moment.\n"},
        {"play --enqueue --playlist Nobody", "Playlist is empty.\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.arguments);
        EXPECT_EQ(r.status, 1) << c.arguments;
        EXPECT_EQ(r.err, c.message) << c.arguments;
    }
    EXPECT_EQ(calls(), "");
    // The catalog file is byte for byte as before, so none of these failures saved it.
    EXPECT_EQ(readFile(file), before);
}

TEST_F(PlayerCliTest, AWrongPlayerPathEndsThePlayUnsaved) {
    const std::string before = readFile(file);
    // An empty path, a file that does not exist and a folder are each rejected; configure rewrites
    // the configuration before every run.
    for (const std::string& wrong :
         {std::string(), (dir / "missing").string(), dir.path().string()}) {
        configure(wrong);
        const CliRun r = run("play");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "Please set default player path correctly.\n");
    }
    EXPECT_EQ(readFile(file), before);
    // Enqueue checks no path: the counters go up and are saved even with nobody to hear.
    EXPECT_EQ(run("play --enqueue --node Artists/Queen").status, 0);
    EXPECT_EQ(counts()[2], "1");
}

TEST_F(PlayerCliTest, PlaylistListPrintsTheNamesSortedIgnoringCase) {
    const CliRun r = run("playlist --list");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "apple\nparty\nZoo\n");  // "Party" and "party" are one entry of the list
}

TEST_F(PlayerCliTest, PlaylistInsertRemoveRenameAndDelete) {
    // Artists/ABBA is records 0 and 1, so Mix is appended after each one's existing name.
    ASSERT_EQ(run("playlist --insert Mix --node Artists/ABBA").status, 0);
    EXPECT_EQ(playlists(), (std::vector<std::string>{"party" + kMark + "Mix" + kMark,
                                                     "Party" + kMark + "Mix" + kMark, "",
                                                     "Zoo" + kMark + "apple" + kMark}));
    // title=Water matches only Waterloo, record 0, which loses Mix.
    ASSERT_EQ(run("playlist --remove Mix --find title=Water").status, 0);
    EXPECT_EQ(playlists()[0], "party" + kMark);
    ASSERT_EQ(run("playlist --rename Mix Zoo").status, 0);  // merges into Zoo
    // Record 1's Mix is now Zoo, still after Party.
    EXPECT_EQ(playlists()[1], "Party" + kMark + "Zoo" + kMark);
    // Deleting Zoo takes it out of record 3 and the renamed record 1, leaving their other names in
    // place.
    ASSERT_EQ(run("playlist --delete Zoo").status, 0);
    EXPECT_EQ(playlists(),
              (std::vector<std::string>{"party" + kMark, "Party" + kMark, "", "apple" + kMark}));
    EXPECT_EQ(load().catalog.count(), 4u);  // deleting a playlist keeps every record

    // An insert with no matching row fails with status 1.
    const CliRun none = run("playlist --insert Mix --find title=nothing");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "Nothing selected.\n");
}

TEST_F(PlayerCliTest, PlaylistUsageErrors) {
    // Each is a usage error: no action, two actions, a rename without a new name, a name made of
    // the kMark separator, and an empty name.
    for (const char* arguments :
         {"playlist", "playlist --list --delete Zoo", "playlist --rename Zoo",
          "playlist --rename Zoo \xC2\xA7", "playlist --insert \xC2\xA7", "playlist --delete ''"}) {
        EXPECT_EQ(run(arguments).status, 2) << arguments;
    }
    // Record 3 still holds Zoo and apple, so none of the rejected commands changed it.
    EXPECT_EQ(playlists()[3], "Zoo" + kMark + "apple" + kMark);
}

}  // namespace
