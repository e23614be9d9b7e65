/*
 * Tests the editing subcommands edit, rename, remove, delete and reset from end to end. Each test
 * saves a catalog through SaveCatalog, with its songs' files in a music folder beside it, runs the
 * tool through the shell with its settings folder inside the temporary folder, then loads the
 * catalog again with LoadCatalog and compares whole columns. The files are checked too: tags
 * written, names changed, files kept or deleted, and the settings that rename stores.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/commands/catalog_file_commands.h"
#include "core/tags/id3v1_block.h"
#include "support/cli_run.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace {

using tunarium::catalog::Field;
using tunarium::testing::readFile;
using tunarium::testing::runCli;
using tunarium::testing::TempDir;
namespace app = tunarium::app;
namespace commands = tunarium::commands;
namespace fs = std::filesystem;

// The catalog file commands need a Refresher, and these tests have no views to refresh.
class NoViews : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

// The bytes every song file holds, so that readFile shows whether a command left a file untouched.
const std::string kAudio(1000, '\x55');

struct Song {
    std::string artist;
    std::string album;
    std::string title;
    std::string filename;
    std::string count = "        4";
    bool file = true;
};

// A catalog file of the songs, each file (when it exists) in the "music" folder beside it.
class EditCliTest : public ::testing::Test {
protected:
    std::string music() const { return (dir / "music").string() + "/"; }
    std::string catalog() const { return (dir / "songs.tdb").string(); }

    void write(const std::vector<Song>& songs) {
        app::Session session;
        for (const Song& s : songs) {
            // The record number is the catalog's size before the append, so records are numbered
            // 0, 1, 2 in order.
            const std::string no = std::to_string(session.catalog.count());
            session.catalog.append(tunarium::catalog::Record{
                "1", s.artist, s.album, s.title, "Rock", "1999", "", s.filename, music(), "MUSIC",
                "       1", "00:03:00", s.count, no, "", "1234-ABCD", ""});
            if (s.file)
                dir.write("music/" + s.filename, kAudio);
        }
        fs::create_directories(dir / "music");
        // Saving a new session replaces the whole catalog file, which the second half of the first
        // rename test relies on.
        save(session);
    }

    void save(app::Session& session) {
        tunarium::testing::ScriptedInteraction ui;
        NoViews views;
        commands::CatalogFileContext context{session, ui, views};
        ASSERT_TRUE(commands::SaveCatalog(context, catalog()));
    }

    app::Session load() const {
        app::Session session;
        tunarium::testing::ScriptedInteraction ui;
        NoViews views;
        commands::CatalogFileContext context{session, ui, views};
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(commands::LoadCatalog(context, catalog()));
        return session;
    }

    std::vector<std::string> column(Field f) const {
        std::vector<std::string> out;
        const app::Session session = load();
        for (const auto& r : session.catalog.records())
            out.emplace_back(r[f]);
        return out;
    }

    tunarium::testing::CliRun cli(const std::string& arguments) const {
        return runCli(dir, arguments, "XDG_CONFIG_HOME='" + (dir / "conf").string() + "'");
    }

    std::optional<tunarium::tags::Id3v1Tag> tagOf(const std::string& name) const {
        const std::string bytes = readFile(dir / "music" / name);
        // The ID3v1 tag is the last kId3v1Size bytes of the file.
        return tunarium::tags::parseId3v1(
            std::string_view(bytes).substr(bytes.size() - tunarium::tags::kId3v1Size));
    }

    TempDir dir;
};

TEST_F(EditCliTest, EditLocksTheNamedFieldsAndKeepsEveryOtherFieldOfEachRecord) {
    write({{"ABBA", "Gold", "Waterloo", "w.mp3"},
           {"ABBA", "Arrival", "Dancing Queen", "d.mp3"},
           {"AC/DC", "Back in Black", "Hells Bells", "h.mp3"}});
    // --node Artists/ABBA selects the two ABBA records; jazz is stored as Jazz and 20011 as 2001,
    // so such values are changed into shape rather than refused.
    const auto run = cli("edit '" + catalog() +
                         "' --node Artists/ABBA --set Album='Best Of' --set genre=jazz "
                         "--set Year=20011");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Changed=2\n");
    EXPECT_EQ(column(Field::Album),
              (std::vector<std::string>{"Best Of", "Best Of", "Back in Black"}));
    EXPECT_EQ(column(Field::Genre), (std::vector<std::string>{"Jazz", "Jazz", "Rock"}));
    EXPECT_EQ(column(Field::Year), (std::vector<std::string>{"2001", "2001", "1999"}));
    EXPECT_EQ(column(Field::Title)[1], "Dancing Queen");
    EXPECT_EQ(*tagOf("d.mp3"),
              (tunarium::tags::Id3v1Tag{"Dancing Queen", "ABBA", "Best Of", "2001", "", 8}));
    // h.mp3 was not selected, so its bytes stay as written.
    EXPECT_EQ(readFile(dir / "music" / "h.mp3"), kAudio);
}

TEST_F(EditCliTest, EditReportsFilesItCannotWriteAndPathsWithoutTheFile) {
    write({{"A", "x", "Present", "p.mp3"}, {"A", "x", "Missing", "m.mp3", "        0", false}});
    const auto run = cli("edit '" + catalog() + "' --set Album=New");
    // The missing file makes the run fail with 1, yet the other record still gets its new album.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, music() + "m.mp3: File doesn`t exist or is not valid !\n");
    EXPECT_EQ(column(Field::Album), (std::vector<std::string>{"New", "x"}));

    fs::create_directories(dir / "elsewhere");
    const std::string elsewhere = (dir / "elsewhere").string();
    // A Path that lacks the record's file is refused for that field alone: Path keeps the music
    // folder while Comment still changes.
    const auto moved = cli("edit '" + catalog() + "' --find Title=Present --set Path='" +
                           elsewhere + "' --set Comment=moved");
    EXPECT_EQ(moved.status, 1);
    EXPECT_EQ(moved.err, elsewhere + "/p.mp3: The file doesn't exists in specified path.\n");
    EXPECT_EQ(column(Field::Path)[0], music());
    EXPECT_EQ(column(Field::Comment)[0], "moved");
}

TEST_F(EditCliTest, EditRefusesUnknownFieldsAndGenres) {
    write({{"A", "x", "t", "t.mp3"}});
    // An unknown field, a --set without a value and a genre outside the list are each usage
    // errors.
    for (const char* set : {"--set Size=1", "--set Album", "--set Genre=Polka-Punk"}) {
        const auto run = cli("edit '" + catalog() + "' " + set);
        EXPECT_EQ(run.status, 2) << set;
        EXPECT_FALSE(run.err.empty()) << set;
    }
    EXPECT_EQ(readFile(dir / "music" / "t.mp3"), kAudio);
}

TEST_F(EditCliTest, RenameFollowsThePatternAndStoresItWhenNothingFailed) {
    write({{"ABBA", "Gold", "Waterloo", "1.mp3"}, {"ABBA", "Gold", "Fernando", "2.mp3"}});
    // Pattern 314 with check 1110 gives names such as "Waterloo ABBA 01.mp3", numbered 01 and 02
    // in record order.
    const auto run = cli("rename '" + catalog() + "' --pattern 314 --check 1110");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Renamed=2\nFailed=0\n");
    EXPECT_EQ(column(Field::Filename),
              (std::vector<std::string>{"Waterloo ABBA 01.mp3", "Fernando ABBA 02.mp3"}));
    EXPECT_EQ(readFile(dir / "music" / "Waterloo ABBA 01.mp3"), kAudio);
    EXPECT_FALSE(fs::exists(dir / "music" / "1.mp3"));
    // A run in which nothing failed stores its values as RenameCombo and RenameCheck.
    EXPECT_EQ(cli("config --get RenameCombo").out, "314\n");
    EXPECT_EQ(cli("config --get RenameCheck").out, "1110\n");

    // Without options, the stored pattern.
    write({{"ABBA", "Gold", "Chiquitita", "3.mp3"}});
    // Without options the stored 314 and 1110 apply, so the new catalog's one record becomes 01
    // again.
    EXPECT_EQ(cli("rename '" + catalog() + "'").status, 0);
    EXPECT_EQ(column(Field::Filename)[0], "Chiquitita ABBA 01.mp3");
}

TEST_F(EditCliTest, RenameNeverReplacesAFileAndThenKeepsThePatternUnstored) {
    write({{"ABBA", "Gold", "Waterloo", "1.mp3"}, {"ABBA", "Gold", "Waterloo", "2.mp3"}});
    // Both records would become Waterloo.mp3, so the second rename meets the first one's new file
    // and must fail instead of replacing it.
    dir.write("music/2.mp3", "the second file");
    const auto run = cli("rename '" + catalog() + "' --pattern 300 --check 1000");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Unable to rename file : 2.mp3.\n");
    EXPECT_EQ(run.out, "Renamed=1\nFailed=1\n");
    EXPECT_EQ(column(Field::Filename), (std::vector<std::string>{"Waterloo.mp3", "2.mp3"}));
    EXPECT_EQ(readFile(dir / "music" / "Waterloo.mp3"), kAudio);
    EXPECT_EQ(readFile(dir / "music" / "2.mp3"), "the second file");
    // One failure keeps the new pattern out of the settings, so RenameCombo still gives 234, the
    // value with nothing stored.
    EXPECT_EQ(cli("config --get RenameCombo").out, "234\n");
}

TEST_F(EditCliTest, RenameRefusesAMalformedPattern) {
    write({{"A", "x", "t", "t.mp3"}});
    // A two-digit pattern and a check digit of 2 are usage errors, refused before any file is
    // renamed.
    EXPECT_EQ(cli("rename '" + catalog() + "' --pattern 25").status, 2);
    EXPECT_EQ(cli("rename '" + catalog() + "' --check 1112").status, 2);
    EXPECT_TRUE(fs::exists(dir / "music" / "t.mp3"));
}

TEST_F(EditCliTest, RemoveTakesTheRecordsOutAndLeavesTheFiles) {
    write({{"A", "x", "one", "1.mp3"}, {"B", "y", "two", "2.mp3"}, {"A", "z", "three", "3.mp3"}});
    const auto run = cli("remove '" + catalog() + "' --find Artist=A");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Removed=2\n");
    EXPECT_EQ(column(Field::Title), std::vector<std::string>{"two"});
    // The record left, formerly number 1, is renumbered 0 once the others are taken out.
    EXPECT_EQ(column(Field::RecordNo), std::vector<std::string>{"0"});
    EXPECT_TRUE(fs::exists(dir / "music" / "1.mp3"));
}

TEST_F(EditCliTest, DeleteListsWithoutYesAndDeletesWithIt) {
    write({{"A", "x", "one", "1.mp3"}, {"B", "y", "two", "2.mp3"}, {"A", "z", "three", "3.mp3"}});
    // Without --yes delete only prints the paths of the matching files and changes neither files
    // nor catalog.
    const auto dry = cli("delete '" + catalog() + "' --node Artists/A");
    EXPECT_EQ(dry.status, 0);
    EXPECT_EQ(dry.out, music() + "1.mp3\n" + music() + "3.mp3\n");
    EXPECT_TRUE(fs::exists(dir / "music" / "1.mp3"));
    EXPECT_EQ(load().catalog.count(), 3u);

    // Making 3.mp3 read-only makes its deletion fail, as the expected output shows.
    fs::permissions(dir / "music" / "3.mp3", fs::perms::owner_read);
    const auto run = cli("delete '" + catalog() + "' --node Artists/A --yes");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Unable to delete file : 3.mp3.\n");
    EXPECT_EQ(run.out, "Deleted=1\nFailed=1\n");
    EXPECT_FALSE(fs::exists(dir / "music" / "1.mp3"));
    EXPECT_TRUE(fs::exists(dir / "music" / "3.mp3"));
    // Only the record whose file was deleted leaves the catalog; "three" stays along with its
    // file.
    EXPECT_EQ(column(Field::Title), (std::vector<std::string>{"two", "three"}));
}

TEST_F(EditCliTest, ResetSetsTheCountersOfTheRowsToZero) {
    write({{"A", "x", "one", "1.mp3"}, {"B", "y", "two", "2.mp3"}});
    const auto run = cli("reset '" + catalog() + "' --node Artists/B");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Reset=1\n");
    // The catalog file keeps values trimmed.
    EXPECT_EQ(column(Field::Count), (std::vector<std::string>{"4", "0"}));
}

TEST_F(EditCliTest, EveryEditingCommandReportsAnUnknownNode) {
    write({{"A", "x", "one", "1.mp3"}});
    for (const char* command : {"edit", "rename", "remove", "delete", "reset"}) {
        // edit needs at least one --set, so it gets one here and the unknown node is still what
        // fails.
        std::string line = std::string(command) + " '" + catalog() + "' --node Artists/Nobody";
        if (std::string(command) == "edit")
            line += " --set Album=x";
        const auto run = cli(line);
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_EQ(run.err, "No such tree node: Artists/Nobody\n") << command;
    }
    EXPECT_EQ(load().catalog.count(), 1u);
}

}  // namespace
