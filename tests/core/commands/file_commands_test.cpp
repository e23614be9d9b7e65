/*
 * Tests the catalog file commands (New, Open, Save, Save as), the window's close query and the
 * opening of a catalog at startup. The session holds a modified catalog of two records, while its
 * file on disk still has one older record. The scripted interaction hands out the queued answers
 * and file choices in order, and records the messages, dialogs and busy depth. The files are
 * checked by loading them into a separate session, and the refresher's recorded runs show which
 * refreshes each command asked for.
 */
#include "core/commands/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "core/commands/window_lifecycle.h"

namespace tunarium::commands {
namespace {

using catalog::Field;
using testing::ScriptedInteraction;

// The artists of the catalog file at `path`, record by record.
std::vector<std::string> artistsOnDisk(const std::string& path) {
    // A session, interaction and refresher of its own keep the load from touching the fixture's
    // catalog, messages or runs.
    app::Session other;
    ScriptedInteraction quiet;
    RecordingRefresher ignored(other);
    CatalogFileContext context{other, quiet, ignored};
    EXPECT_TRUE(LoadCatalog(context, path)) << path;
    std::vector<std::string> artists;
    for (std::size_t i = 0; i < other.catalog.count(); ++i)
        artists.emplace_back(other.catalog[i][Field::Artist]);
    return artists;
}

// The in-memory counterpart of artistsOnDisk, used to compare what the session holds with what the
// file holds.
std::vector<std::string> artistsOf(const app::Session& session) {
    std::vector<std::string> artists;
    for (std::size_t i = 0; i < session.catalog.count(); ++i)
        artists.emplace_back(session.catalog[i][Field::Artist]);
    return artists;
}

class FileCommandsTest : public CommandsTest {
protected:
    // A modified catalog of two records whose file on disk still holds the older "Old".
    void SetUp() override {
        // writeCatalogFile saves through a separate session, so these files are written before the
        // session gets its own records.
        current = writeCatalogFile("mine.tdb", {"Old"});
        other = writeCatalogFile("other.tdb", {"Other1", "Other2", "Other3"});
        session.catalog.append(catalog::Record{"1", "Mine1"});
        session.catalog.append(catalog::Record{"1", "Mine2"});
        session.currentFileName = current;
        // The modified flag makes every command ask whether to save first.
        session.modified = true;
    }

    std::string current;
    std::string other;
    // The two folders on this path do not exist beforehand; the close tests check that the file
    // exists after the close query.
    std::filesystem::path configurationFile = dir / "config" / "tunarium" / "Tunarium.ini";
};

// The three commands that ask the save question before going on.
enum class Command { New, Open, Close };

struct SaveQuestionCase {
    const char* name;
    Command command;
    app::Answer answer;
    bool goesOn;
};

class SaveQuestionTest : public FileCommandsTest,
                         public ::testing::WithParamInterface<SaveQuestionCase> {};

TEST_P(SaveQuestionTest, YesSavesAndGoesOnNoGoesOnCancelAbandons) {
    const SaveQuestionCase& c = GetParam();
    // One answer for the save question; the file choice is used only by Open's dialog, which New
    // and Close never open.
    ui.answers = {c.answer};
    ui.files = {other};  // the Open command's dialog

    bool wentOn = false;
    switch (c.command) {
        case Command::New:
            wentOn = ActionNewExecute(context);
            break;
        case Command::Open:
            wentOn = ActionLoadExecute(context);
            break;
        case Command::Close: {
            // The close query returns whether the window may close and whether writing the
            // configuration failed.
            const CloseQueryResult result =
                FormCloseQuery(context, settings::Settings{}, configurationFile);
            wentOn = result.mayClose;
            EXPECT_FALSE(result.configurationError);
            // The configuration is written whatever the answer, Cancel included.
            EXPECT_TRUE(std::filesystem::exists(configurationFile));
            break;
        }
    }

    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Confirmation);
    EXPECT_EQ(ui.messages[0].buttons, app::Buttons::YesNoCancel);
    EXPECT_EQ(ui.messages[0].text, "Save changes to Database " + current + "?");
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(wentOn, c.goesOn);

    // Only Yes rewrites the file; after No or Cancel it still holds "Old".
    const bool saved = c.answer == app::Answer::Yes;
    const std::vector<std::string> onDisk =
        saved ? std::vector<std::string>{"Mine1", "Mine2"} : std::vector<std::string>{"Old"};
    EXPECT_EQ(artistsOnDisk(current), onDisk);
    // Open shows its dialog only when the question let it go on.
    EXPECT_EQ(ui.dialogs.size(), c.command == Command::Open && c.goesOn ? 1u : 0u);

    // Cancel leaves the catalog, its name and its modified flag as they were, and nothing is
    // refreshed.
    if (!c.goesOn) {
        EXPECT_EQ(artistsOf(session), (std::vector<std::string>{"Mine1", "Mine2"}));
        EXPECT_TRUE(session.modified);
        EXPECT_EQ(session.currentFileName, current);
        EXPECT_TRUE(refresher.runs.empty());
    } else if (c.command == Command::New) {
        // New empties the catalog, clears the file name and the flag, and its last refresh is
        // kRefreshViews.
        EXPECT_TRUE(session.catalog.empty());
        EXPECT_TRUE(session.currentFileName.empty());
        EXPECT_FALSE(session.modified);
        EXPECT_EQ(refresher.runs.back(), app::kRefreshViews);
    } else if (c.command == Command::Open) {
        // Open replaces the catalog with the chosen file's three records and takes on that file's
        // name.
        EXPECT_EQ(artistsOf(session), (std::vector<std::string>{"Other1", "Other2", "Other3"}));
        EXPECT_EQ(session.currentFileName, other);
        EXPECT_FALSE(session.modified);
    } else {
        // Closing leaves the catalog alone; a Yes has saved it.
        EXPECT_EQ(session.modified, !saved);
    }
    // Whatever the path taken, the busy state must be balanced on return.
    EXPECT_EQ(ui.busyDepth, 0);
}

// The name lambda turns each case's name into the test's suffix, for example NewCancel.
INSTANTIATE_TEST_SUITE_P(
    FileCommands, SaveQuestionTest,
    ::testing::Values(SaveQuestionCase{"NewYes", Command::New, app::Answer::Yes, true},
                      SaveQuestionCase{"NewNo", Command::New, app::Answer::No, true},
                      SaveQuestionCase{"NewCancel", Command::New, app::Answer::Cancel, false},
                      SaveQuestionCase{"OpenYes", Command::Open, app::Answer::Yes, true},
                      SaveQuestionCase{"OpenNo", Command::Open, app::Answer::No, true},
                      SaveQuestionCase{"OpenCancel", Command::Open, app::Answer::Cancel, false},
                      SaveQuestionCase{"CloseYes", Command::Close, app::Answer::Yes, true},
                      SaveQuestionCase{"CloseNo", Command::Close, app::Answer::No, true},
                      SaveQuestionCase{"CloseCancel", Command::Close, app::Answer::Cancel, false}),
    [](const auto& param) { return std::string(param.param.name); });

// With the flag cleared, none of the three commands asks anything.
TEST_F(FileCommandsTest, AnUnmodifiedCatalogAsksNothing) {
    session.modified = false;
    ui.files = {other};
    EXPECT_TRUE(ActionLoadExecute(context));
    EXPECT_TRUE(ActionNewExecute(context));
    EXPECT_TRUE(FormCloseQuery(context, settings::Settings{}, configurationFile).mayClose);
    EXPECT_TRUE(ui.messages.empty());
}

// With no current name, Yes runs Save as: the first queued file is where the catalog is saved, and
// the second is the one Open loads.
TEST_F(FileCommandsTest, YesForANeverSavedCatalogSavesWhereSaveAsSays) {
    session.currentFileName.clear();
    const std::string target = file("chosen.tdb");
    ui.answers = {app::Answer::Yes};
    ui.files = {target, other};

    EXPECT_TRUE(ActionLoadExecute(context));

    EXPECT_EQ(artistsOnDisk(target), (std::vector<std::string>{"Mine1", "Mine2"}));
    EXPECT_EQ(session.currentFileName, other);
}

// Yes whose save does not happen stops the command as Cancel does: New and Open leave the
// catalog in memory as it was, and closing keeps the window open (the configuration is still
// written), so the records the user wanted to keep are not lost.
enum class UnsavedBy { SaveAsCancelled, ReadOnlyFile };

// One case: which command runs and why the save that Yes asks for does not happen.
struct UnsavedYesCase {
    const char* name;
    Command command;
    UnsavedBy by;
};

class UnsavedYesTest : public FileCommandsTest,
                       public ::testing::WithParamInterface<UnsavedYesCase> {};

TEST_P(UnsavedYesTest, StopsTheCommandAndKeepsTheCatalog) {
    const UnsavedYesCase& c = GetParam();
    // Either the empty name makes Yes run Save as, whose dialog is then cancelled, or mode 0444
    // makes the existing file read-only so that writing it fails.
    if (c.by == UnsavedBy::SaveAsCancelled)
        session.currentFileName.clear();  // never saved: Yes runs Save as
    else
        ASSERT_EQ(::chmod(current.c_str(), 0444), 0);
    // The name is taken after any clearing, so the question text and the final name are compared
    // with what the session held.
    const std::string fileName = session.currentFileName;
    ui.answers = {app::Answer::Yes};
    // The nullopt is used only when a Save as dialog actually opens; in the read-only cases no
    // dialog is shown.
    ui.files = {std::nullopt, other};  // Save as cancelled; then what Open would choose

    bool wentOn = true;
    switch (c.command) {
        case Command::New:
            wentOn = ActionNewExecute(context);
            break;
        case Command::Open:
            wentOn = ActionLoadExecute(context);
            break;
        case Command::Close: {
            const CloseQueryResult result =
                FormCloseQuery(context, settings::Settings{}, configurationFile);
            wentOn = result.mayClose;
            EXPECT_FALSE(result.configurationError);
            EXPECT_TRUE(std::filesystem::exists(configurationFile));
            break;
        }
    }

    // In all six cases the command stops, the two records stay in memory and the file keeps "Old".
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(artistsOf(session), (std::vector<std::string>{"Mine1", "Mine2"}));
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(session.currentFileName, fileName);
    EXPECT_EQ(artistsOnDisk(current), std::vector<std::string>{"Old"});
    EXPECT_EQ(ui.messages.at(0).text, "Save changes to Database " + fileName + "?");
    if (c.by == UnsavedBy::SaveAsCancelled) {
        // Only the Save as dialog was shown, never Open's; Save as refreshed as it always does.
        ASSERT_EQ(ui.dialogs.size(), 1u);
        EXPECT_EQ(ui.dialogs[0].title, "Save Tunarium database");
        EXPECT_EQ(ui.messages.size(), 1u);
        // A cancelled Save as still refreshes once with kRefreshViews; the read-only path shows an
        // error instead and refreshes nothing.
        EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshViews});
    } else {
        EXPECT_TRUE(ui.dialogs.empty());
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[1].kind, app::MessageKind::Error);
        EXPECT_EQ(ui.messages[1].text, "Please remove Read Only attribute from : " + current);
        EXPECT_TRUE(refresher.runs.empty());
    }
    EXPECT_EQ(ui.busyDepth, 0);
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, UnsavedYesTest,
    ::testing::Values(
        UnsavedYesCase{"NewSaveAsCancelled", Command::New, UnsavedBy::SaveAsCancelled},
        UnsavedYesCase{"OpenSaveAsCancelled", Command::Open, UnsavedBy::SaveAsCancelled},
        UnsavedYesCase{"CloseSaveAsCancelled", Command::Close, UnsavedBy::SaveAsCancelled},
        UnsavedYesCase{"NewSaveFailed", Command::New, UnsavedBy::ReadOnlyFile},
        UnsavedYesCase{"OpenSaveFailed", Command::Open, UnsavedBy::ReadOnlyFile},
        UnsavedYesCase{"CloseSaveFailed", Command::Close, UnsavedBy::ReadOnlyFile}),
    [](const auto& param) { return std::string(param.param.name); });

// An existing current file is rewritten directly, and the modified flag is cleared.
TEST_F(FileCommandsTest, SaveWritesAnExistingCurrentFileWithoutADialog) {
    EXPECT_TRUE(ActionSaveExecute(context));
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_FALSE(session.modified);
    EXPECT_EQ(artistsOnDisk(current), (std::vector<std::string>{"Mine1", "Mine2"}));
}

// With the current file gone, Save falls back to Save as; the old path is not created again.
TEST_F(FileCommandsTest, SaveOfAVanishedCurrentFileRunsSaveAs) {
    std::filesystem::remove(current);
    const std::string target = file("again.tdb");
    ui.files = {target};

    EXPECT_TRUE(ActionSaveExecute(context));

    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(session.currentFileName, target);
    EXPECT_FALSE(std::filesystem::exists(current));
}

// The proposed name is "Tunarium.tdb" each time, not the current name; the cancelled second call
// returns false but still refreshes.
TEST_F(FileCommandsTest, SaveAsProposesTheSameNameEveryTimeAndRefreshesEitherWay) {
    const std::string target = file("renamed.tdb");
    ui.files = {target, std::nullopt};

    EXPECT_TRUE(SaveasClick(context));
    EXPECT_FALSE(SaveasClick(context));

    ASSERT_EQ(ui.dialogs.size(), 2u);
    for (const app::FileDialogOptions& d : ui.dialogs) {
        EXPECT_EQ(d.title, "Save Tunarium database");
        EXPECT_EQ(d.proposedName, "Tunarium.tdb");
        EXPECT_EQ(d.defaultExtension, "tdb");
        EXPECT_EQ(d.filter, "Tunarium Files (*.tdb)|*.TDB");
        EXPECT_TRUE(d.confirmOverwrite);
    }
    EXPECT_EQ(session.currentFileName, target);
    EXPECT_EQ(refresher.runs,
              (std::vector<app::RefreshSwitches>{app::kRefreshViews, app::kRefreshViews}));
}

// With nothing modified, no question is asked; the cancelled dialog returns false and leaves the
// catalog and the runs untouched.
TEST_F(FileCommandsTest, OpenAsksForAnExistingCatalogFile) {
    session.modified = false;
    ui.files = {std::nullopt};

    EXPECT_FALSE(ActionLoadExecute(context));

    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].filter, "Tunarium files (*.tdb)|*.TDB");
    EXPECT_EQ(ui.dialogs[0].defaultExtension, "tdb");
    EXPECT_TRUE(ui.dialogs[0].mustExist);
    EXPECT_EQ(artistsOf(session), (std::vector<std::string>{"Mine1", "Mine2"}));
    EXPECT_TRUE(refresher.runs.empty());
}

// Only a ".tdb" ending in any letter case is accepted, so ".tdbx" is refused; a bare name is
// joined to the given directory, while "sub/rock.tdb" comes back unchanged.
TEST(CatalogPathOfArgument, TakesNamesEndingInTdbInAnyCase) {
    struct Case {
        const char* argument;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"/music/rock.tdb", "/music/rock.tdb"},
        {"/music/ROCK.TDB", "/music/ROCK.TDB"},
        {"rock.Tdb", "/work/rock.Tdb"},  // a bare name is taken from the current directory
        {"sub/rock.tdb", "sub/rock.tdb"},
        {"rock.tdbx", std::nullopt},
        {"rock.mp3", std::nullopt},
        {"db", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalogPathOfArgument(c.argument, "/work"), c.path) << c.argument;
}

// These members are built after CommandsTest's own, so the temporary folder already exists when
// the two catalog files are written.
class StartupOpeningTest : public CommandsTest {
protected:
    // Each call builds the opening input from the fixture; marks counts how often the first grid
    // row is marked.
    StartupOpeningInput input(std::vector<std::string> arguments) {
        StartupOpeningInput in;
        in.arguments = std::move(arguments);
        in.currentDirectory = dir.path().string();
        in.defaultDatabase = defaultCatalog;
        in.markFirstGridRow = [this] { ++marks; };
        return in;
    }

    std::string argumentCatalog = writeCatalogFile("argument.TDB", {"FromArgument"});
    std::string defaultCatalog = writeCatalogFile("default.tdb", {"FromDefault"});
    int marks = 0;
};

// The order tried is the argument, then the default catalog if openDefault is set, and otherwise
// an empty new catalog.
TEST_F(StartupOpeningTest, OpensTheArgumentThenTheDefaultCatalogThenANewOne) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool openDefault;
        StartupCatalog expected;
        const char* firstArtist;  // nullptr: an empty catalog
        std::vector<std::string> messages{};
    };
    // A bare name, found by joining it to the current directory, which is the temporary folder.
    const std::string bare = "argument.TDB";
    // This file exists, but its ".tdbx" ending keeps it from being taken as an argument.
    const std::string tdbx = writeCatalogFile("other.tdbx", {"Tdbx"});
    // In the first case, the extra argument "ignored" does not change the result; a missing file
    // gives one "Unable to find file" error before the fallback.
    const Case cases[] = {
        {"argument in upper case",
         {argumentCatalog, "ignored"},
         true,
         StartupCatalog::Argument,
         "FromArgument"},
        {"bare name from the current directory",
         {bare},
         false,
         StartupCatalog::Argument,
         "FromArgument"},
        {".tdbx falls back to the default",
         {tdbx},
         true,
         StartupCatalog::DefaultCatalog,
         "FromDefault"},
        {"missing argument is reported and falls back",
         {file("missing.tdb")},
         true,
         StartupCatalog::DefaultCatalog,
         "FromDefault",
         {"Unable to find file : " + file("missing.tdb")}},
        {"missing argument, default off",
         {file("missing.tdb")},
         false,
         StartupCatalog::NewCatalog,
         nullptr,
         {"Unable to find file : " + file("missing.tdb")}},
        {"no argument, default on", {}, true, StartupCatalog::DefaultCatalog, "FromDefault"},
        {"no argument, default off", {}, false, StartupCatalog::NewCatalog, nullptr},
        {".tdbx, default off", {tdbx}, false, StartupCatalog::NewCatalog, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh session, interaction and refresher, and marks is reset, so the
        // cases cannot affect one another.
        app::Session fresh;
        ScriptedInteraction freshUi;
        RecordingRefresher freshRefresher(fresh);
        CatalogFileContext freshContext{fresh, freshUi, freshRefresher};
        marks = 0;
        StartupOpeningInput in = input(c.arguments);
        in.openDefault = c.openDefault;

        EXPECT_EQ(StartupOpening(freshContext, in), c.expected);

        // A new catalog gets a single kRefreshViews and no mark; a loaded one gets kRefreshAll,
        // then kRefreshNone, and exactly one mark.
        if (c.firstArtist == nullptr) {
            EXPECT_TRUE(fresh.catalog.empty());
            EXPECT_EQ(marks, 0);
            EXPECT_EQ(freshRefresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshViews});
        } else {
            ASSERT_EQ(fresh.catalog.count(), 1u);
            EXPECT_EQ(fresh.catalog[0][Field::Artist], c.firstArtist);
            EXPECT_EQ(marks, 1);
            // The load's own refresh, then one more with every switch off.
            EXPECT_EQ(freshRefresher.runs,
                      (std::vector<app::RefreshSwitches>{app::kRefreshAll, app::kRefreshNone}));
        }
        // Whichever catalog ends up open, the session starts out unmodified.
        EXPECT_FALSE(fresh.modified);
        std::vector<std::string> texts;
        for (const auto& m : freshUi.messages) {
            EXPECT_EQ(m.kind, app::MessageKind::Error);
            texts.push_back(m.text);
        }
        EXPECT_EQ(texts, c.messages);
    }
}

// The bare name is joined to the input's current directory, not to where the file lies, so it is
// not found; with openDefault left as input() leaves it, a new catalog results.
TEST_F(StartupOpeningTest, BareNamesAreLookedForInTheCurrentDirectory) {
    std::filesystem::create_directory(dir / "elsewhere");
    StartupOpeningInput in = input({"argument.TDB"});
    in.currentDirectory = (dir / "elsewhere").string();

    EXPECT_EQ(StartupOpening(context, in), StartupCatalog::NewCatalog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Unable to find file : " + (dir / "elsewhere" / "argument.TDB").string());
}

TEST_F(StartupOpeningTest, AnEmptyImportedCatalogEndsUpUnmodified) {
    // An empty plain file is no container; OK imports it as an (empty) Songhoard catalog, which
    // would leave the flag set.
    const std::string empty = dir.write("empty.tdb", "x").string();
    std::filesystem::resize_file(empty, 0);
    // The Ok answer is used by the prompt that imports the empty file.
    ui.answers = {app::Answer::Ok};

    // The empty file still counts as the argument's catalog.
    EXPECT_EQ(StartupOpening(context, input({empty})), StartupCatalog::Argument);

    EXPECT_TRUE(session.catalog.empty());
    EXPECT_FALSE(session.modified);
}

}  // namespace
}  // namespace tunarium::commands
