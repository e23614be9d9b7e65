/*
 * Tests the scan command from the folder dialog, through the search and the results list, to
 * adding records. Each scan uses the next queued folder choice and, if files are found, the next
 * results choice; when nothing is queued, that step counts as cancelled. The tagged MP3 fixture is
 * copied into the temporary folder to make up the folders the scan walks. The tests check the
 * dialog texts, the progress lines on the status bar, the refresh after adding, and how each
 * duplicate policy decides what a second scan adds.
 */
#include "core/commands/scan_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "support/fake_volumes.h"

namespace tunarium::commands {
namespace {

using catalog::Field;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;

// TUNARIUM_SOURCE_DIR must be defined when the tests are built, so the fixture is found from any
// working directory.
const std::filesystem::path kTaggedFixture =
    std::filesystem::path(TUNARIUM_SOURCE_DIR) / "tests/fixtures/mp3/tagged_v1.mp3";

class ScanCommandTest : public CommandsTest {
protected:
    // Copies the tagged fixture to `name` below the temporary folder; returns its folder with "/".
    std::string addMp3(const std::string& name) {
        // The returned folder ends in "/", the form the scan stores in the Path field.
        const std::filesystem::path target = dir / name;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(kTaggedFixture, target);
        return target.parent_path().string() + "/";
    }
    std::string root() const { return dir.path().string(); }
    void chooseFolder(const std::string& folder, bool disable = false) {
        ui.scanFolders.push_back(scan::ScanFolderChoice{folder, disable});
    }
    void chooseResults(std::vector<std::size_t> selected, scan::DuplicatePolicy policy) {
        ui.scanResults.push_back(scan::ScanResultsChoice{std::move(selected), policy});
    }
    // Each call uses up the folder and results choices queued before it.
    ScanSummary scan() { return ActionScanExecute(command); }
    std::vector<std::string> fieldValues(Field f) const {
        std::vector<std::string> values;
        for (std::size_t i = 0; i < session.catalog.count(); ++i)
            values.emplace_back(session.catalog[i][f]);
        return values;
    }

    testing::FakeVolumes volumes;
    tags::TMP3Info mp3Info;
    bool disableRecursion = false;
    // The recursion flag is held by reference in the context, which is how the box keeps its state
    // from one scan to the next.
    ScanCommandContext command{session,        ui, refresher, mp3Info, volumes, disableRecursion,
                               "/home/someone"};
};

// With no folder queued, the dialog counts as cancelled; it shows the start folder given to the
// context.
TEST_F(ScanCommandTest, CancellingTheFolderDialogDoesNothing) {
    addMp3("a.mp3");

    EXPECT_EQ(scan().end, ScanEnd::FolderCancelled);

    ASSERT_EQ(ui.scanFolderDialogs.size(), 1u);
    const scan::ScanFolderOptions& shown = ui.scanFolderDialogs[0];
    EXPECT_EQ(shown.title, "Scan Directory");
    EXPECT_EQ(shown.statusText, "Selected dir :");
    EXPECT_EQ(shown.recursionCaption, "Disable Recursion");
    EXPECT_EQ(shown.startFolder, "/home/someone");
    EXPECT_FALSE(shown.disableRecursion);
    EXPECT_TRUE(ui.statuses.empty());
    EXPECT_TRUE(ui.scanResultLists.empty());
    EXPECT_TRUE(refresher.runs.empty());
}

TEST_F(ScanCommandTest, NothingFoundShowsTheMessageForTheRecursionBox) {
    // The only MP3 lies in a subfolder, beside a file of another kind.
    addMp3("sub/a.mp3");
    dir.write("notes.txt", "text");
    struct Case {
        bool disable;
        std::string folder;
        const char* text;
    };
    const Case cases[] = {
        {true, root(), "Sorry, no files found.\nTry to uncheck recursive option."},
        {false, (dir / "empty").string(), "Sorry, no files found."},
    };
    // The empty folder must exist before the second case scans it.
    std::filesystem::create_directory(dir / "empty");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui.messages.clear();
        chooseFolder(c.folder, c.disable);

        EXPECT_EQ(scan().end, ScanEnd::NothingFound);

        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
        EXPECT_EQ(ui.messages[0].buttons, app::Buttons::Ok);
        EXPECT_EQ(ui.messages[0].text, c.text);
        // The search's progress line does not stay behind the box.
        ASSERT_FALSE(ui.statuses.empty());
        EXPECT_EQ(ui.statuses.back(), "");
    }
    EXPECT_TRUE(ui.scanResultLists.empty());
    EXPECT_TRUE(refresher.runs.empty());
    EXPECT_TRUE(session.catalog.empty());
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(ScanCommandTest, TheRecursionBoxKeepsItsStateFromScanToScan) {
    // The first scan finds nothing, because no MP3 was added, yet the box it checked is shown
    // checked in the second, cancelled, dialog.
    chooseFolder(root(), true);
    scan();
    scan();  // cancelled
    ASSERT_EQ(ui.scanFolderDialogs.size(), 2u);
    EXPECT_FALSE(ui.scanFolderDialogs[0].disableRecursion);
    EXPECT_TRUE(ui.scanFolderDialogs[1].disableRecursion);
}

TEST_F(ScanCommandTest, TheSearchShowsItsProgressAndCancellingTheResultsEmptiesTheStatusLine) {
    const std::string sub = addMp3("sub/a.mp3");
    // With a.mp3 cut to 2048 bytes, a "1 Files found [12 KB]" line can only come from the
    // full-size b.MP3 having been counted before the subfolder.
    std::filesystem::resize_file(dir / "sub/a.mp3", 2048);
    const std::string top = addMp3("b.MP3");
    chooseFolder(root());

    const ScanSummary summary = scan();

    // No results choice is queued, so the list is cancelled after the search found both files, and
    // nothing is added.
    EXPECT_EQ(summary.end, ScanEnd::ResultsCancelled);
    EXPECT_EQ(summary.found, 2u);
    ASSERT_FALSE(ui.statuses.empty());
    EXPECT_EQ(ui.statuses.front(), "0 Files found [0 Bytes] - Scanning dir: " + top);
    // The subfolder is entered before or after b.MP3 is listed, as the file system orders them.
    EXPECT_THAT(ui.statuses, Contains(AnyOf("0 Files found [0 Bytes] - Scanning dir: " + sub,
                                            "1 Files found [12 KB] - Scanning dir: " + sub)));
    // The search lets the interaction process events while it runs.
    EXPECT_GT(ui.eventsProcessed, 0);
    EXPECT_EQ(ui.statuses.back(), "");

    ASSERT_EQ(ui.scanResultLists.size(), 1u);
    EXPECT_THAT(ui.scanResultLists[0],
                ::testing::UnorderedElementsAre(sub + "a.mp3", top + "b.MP3"));
    EXPECT_TRUE(session.catalog.empty());
    EXPECT_TRUE(refresher.runs.empty());
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(ScanCommandTest, TheSelectedFilesBecomeRecordsAndTheViewsAreRefreshedWithTheCheck) {
    const std::string folder = addMp3("x.mp3");
    addMp3("y.mp3");
    chooseFolder(root());
    // Only index 1 of the shown list is selected, so the single record must match the second line
    // shown.
    chooseResults({1}, scan::DuplicatePolicy::CheckNormal);

    const ScanSummary summary = scan();

    EXPECT_EQ(summary.end, ScanEnd::Added);
    ASSERT_EQ(session.catalog.count(), 1u);
    const auto& record = session.catalog[0];
    EXPECT_EQ(folder + std::string(record[Field::Filename]), ui.scanResultLists[0][1]);
    EXPECT_EQ(record[Field::Path], folder);
    EXPECT_EQ(record[Field::Artist], "The Artist");
    EXPECT_EQ(record[Field::RecordNo], "0");
    // A new record gets RecordNo "0" and a Count padded to nine characters.
    EXPECT_EQ(record[Field::Count], "        0");
    EXPECT_EQ(summary.outcome.added, std::vector<std::size_t>{1});
    // Adding ends with one refresh with every switch on, which includes the availability check.
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshAll});
    EXPECT_EQ(ui.busyDepth, 0);
}

// An empty selection still counts as Added and still refreshes.
TEST_F(ScanCommandTest, AddingNothingStillRefreshes) {
    addMp3("x.mp3");
    chooseFolder(root());
    chooseResults({}, scan::DuplicatePolicy::CheckNone);

    EXPECT_EQ(scan().end, ScanEnd::Added);

    EXPECT_TRUE(session.catalog.empty());
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshAll});
}

TEST_F(ScanCommandTest, DuplicatePoliciesDecideWhatASecondScanAdds) {
    struct Case {
        scan::DuplicatePolicy policy;
        std::size_t afterSecondScan;
    };
    // Two files of the same name in two folders.
    addMp3("one/song.mp3");
    addMp3("two/song.mp3");
    // Each policy scans twice and selects both files each time: CheckNone gives 2+2, CheckNormal
    // adds nothing the second time, and CheckAll keeps one song.mp3 even within the first scan.
    const Case cases[] = {
        {scan::DuplicatePolicy::CheckNone, 4},  // doubles every record
        // Each file has a record of its name and folder: nothing comes in again.
        {scan::DuplicatePolicy::CheckNormal, 2},
        {scan::DuplicatePolicy::CheckAll, 1},  // one record per name, even in one scan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        // Clearing between policies makes each count start from an empty catalog.
        session.catalog.clear();
        for (int run = 0; run < 2; ++run) {
            chooseFolder(root());
            chooseResults({0, 1}, c.policy);
            EXPECT_EQ(scan().end, ScanEnd::Added);
        }
        EXPECT_EQ(session.catalog.count(), c.afterSecondScan);
    }
}

TEST_F(ScanCommandTest, SelectedLinesAreAddedInListOrderOnceEach) {
    addMp3("d/x.mp3");
    chooseFolder((dir / "d").string());
    // y.mp3 is added after the folder was queued but before the scan, so the search sees both
    // files.
    addMp3("d/y.mp3");
    // The selection repeats index 1, yet each line is added once, in list order, with record
    // numbers counting up from 0.
    chooseResults({1, 0, 1}, scan::DuplicatePolicy::CheckNone);

    scan();

    ASSERT_EQ(ui.scanResultLists.size(), 1u);
    std::vector<std::string> names;
    for (const auto& line : ui.scanResultLists[0])
        names.push_back(std::filesystem::path(line).filename().string());
    EXPECT_EQ(fieldValues(Field::Filename), names);
    EXPECT_THAT(fieldValues(Field::RecordNo), ElementsAre("0", "1"));
}

}  // namespace
}  // namespace tunarium::commands
