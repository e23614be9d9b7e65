/*
 * Tests the Remove, Delete and Reset counter commands through the EditTest fixture's EditContext.
 * Each test adds records with real files, marks grid rows, queues the scripted user's answers in
 * ui.answers, runs one command, and checks its summary, the catalog's records and their numbers,
 * the messages shown, the files on disk and the refresher's runs. ReadOnlyFolder gives a folder
 * where deletion really fails, and the last test calls takeOutRecords directly.
 */
#include "core/edit/remove_delete_reset.h"

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>

#include "core/edit/take_out_records.h"
#include "core/views/sort.h"
#include "edit_fixture.h"

namespace tunarium::edit {
namespace {

using app::Answer;
using catalog::Field;
namespace fs = std::filesystem;

class RemoveDeleteResetTest : public EditTest {
protected:
    // Ten records titled "t0" to "t9".
    void addTen() {
        for (int i = 0; i < 10; ++i)
            add({.title = "t" + std::to_string(i)});
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& r : session.catalog.records())
            out.emplace_back(r[Field::Title]);
        return out;
    }
    // After records are taken out, the remaining ones must be renumbered so that each RecordNo
    // equals its position in the catalog.
    void expectNumberedInOrder() const {
        for (std::size_t i = 0; i < session.catalog.count(); ++i)
            EXPECT_EQ(field(i, Field::RecordNo), std::to_string(i));
    }
    // Marks the rows that show these records, wherever they stand in the grid.
    void markRecords(std::initializer_list<std::uint32_t> records) {
        // Starts at row 1, as markAll does, and looks up each row's record, so the right rows are
        // marked even after the grid has been sorted.
        for (int row = 1; row < grid.rowCount(); ++row) {
            for (const std::uint32_t r : records) {
                if (grid.RecordOfRow(row) == r)
                    grid.setMark(row, true);
            }
        }
    }
};

TEST_F(RemoveDeleteResetTest, RemoveTakesOutTheRecordsAt3_5And9InAnyGridOrder) {
    // The absolute value picks the sort column and a negative value sorts descending; the same
    // three records must go whatever order the grid shows them in.
    for (const int sortColumn : {3, -3, 7}) {
        SCOPED_TRACE(sortColumn);
        session.catalog.clear();
        // Each pass starts from a fresh catalog, scripted user and refresher log, so the message
        // and refresh counts apply to that pass alone.
        ui = {};
        refresher.runs.clear();
        addTen();
        grid.setSortColumn(std::abs(sortColumn));
        grid.setSortDescending(sortColumn < 0);
        views::sortGrid(grid);
        markRecords({9, 3, 5});
        ui.answers.push_back(Answer::Ok);
        const RemoveSummary summary = ActionRemoveExecute(context);
        EXPECT_EQ(summary.removed, 3u);
        EXPECT_EQ(titles(), (std::vector<std::string>{"t0", "t1", "t2", "t4", "t6", "t7", "t8"}));
        expectNumberedInOrder();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Remove selected files from database ?");
        EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Confirmation);
        EXPECT_EQ(ui.messages[0].buttons, app::Buttons::OkCancel);
        EXPECT_TRUE(session.modified);
        // Exactly one refresh, with the remove switches, follows a completed remove.
        EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{kRemoveRefresh});
        // The files stay.
        EXPECT_TRUE(fs::exists(dir / "t3.mp3"));
    }
}

// With nothing marked the command ends as NothingToDo without asking; answering Cancel ends as
// Declined and leaves the catalog, the modified flag and the refresher untouched.
TEST_F(RemoveDeleteResetTest, RemoveWithoutASelectionAsksNothingAndCancelChangesNothing) {
    addTen();
    EXPECT_EQ(ActionRemoveExecute(context).end, EditEnd::NothingToDo);
    EXPECT_TRUE(ui.messages.empty());
    mark({2});
    ui.answers.push_back(Answer::Cancel);
    EXPECT_EQ(ActionRemoveExecute(context).end, EditEnd::Declined);
    EXPECT_EQ(session.catalog.count(), 10u);
    EXPECT_FALSE(session.modified);
    EXPECT_TRUE(refresher.runs.empty());
}

TEST_F(RemoveDeleteResetTest, DeleteAsksWithTheCountAndGoesOnPastAFailureAnsweredOk) {
    add({.title = "a"});
    add({.title = "b"});
    add({.title = "c"});
    add({.title = "d"});
    markRecords({0, 1, 2, 3});
    // The failing set is keyed by the full path, folder plus file name.
    files.failing.insert(folder() + "b.mp3");
    // The first Ok confirms the delete and the second answers the failure for b.mp3, so deleting
    // goes on to c and d.
    ui.answers = {Answer::Ok, Answer::Ok};
    const DeleteSummary summary = ActionFileDeleteExecute(context);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "Delete from HARD DRIVE 4 files ?");
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Confirmation);
    EXPECT_EQ(ui.messages[1].text, "Unable to delete file : b.mp3.\nIs it on a CD ?");
    EXPECT_EQ(ui.messages[1].buttons, app::Buttons::OkCancelAll);
    EXPECT_EQ(titles(), std::vector<std::string>{"b"});
    expectNumberedInOrder();
    EXPECT_TRUE(fs::exists(dir / "b.mp3"));
    for (const char* gone : {"a.mp3", "c.mp3", "d.mp3"})
        EXPECT_FALSE(fs::exists(dir / gone));
    EXPECT_EQ(summary.deleted.size(), 3u);
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{kRemoveRefresh});
}

// Cancel at the first file's failure stops the delete before b.mp3, yet the session is still
// marked modified and one refresh still runs.
TEST_F(RemoveDeleteResetTest, CancelAtAFailingFirstFileDeletesNothingButStillRefreshes) {
    add({.title = "a"});
    add({.title = "b"});
    markAll();
    files.failing.insert(folder() + "a.mp3");
    ui.answers = {Answer::Ok, Answer::Cancel};
    const DeleteSummary summary = ActionFileDeleteExecute(context);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(session.catalog.count(), 2u);
    EXPECT_TRUE(fs::exists(dir / "a.mp3"));
    EXPECT_TRUE(fs::exists(dir / "b.mp3"));
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{kRemoveRefresh});
}

TEST_F(RemoveDeleteResetTest, DeleteAllPassesOverLaterFailuresAndAMissingFileKeepsItsRecord) {
    add({.title = "a", .file = false});
    add({.title = "b"});
    add({.title = "c", .file = false});
    markAll();
    // Answering All to the first failure lets later failures pass without a question, so only two
    // messages appear; both missing files count as failures and keep their records, while b is
    // deleted.
    ui.answers = {Answer::Ok, Answer::All};
    const DeleteSummary summary = ActionFileDeleteExecute(context);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(summary.failures.size(), 2u);
    EXPECT_EQ(titles(), (std::vector<std::string>{"a", "c"}));
}

// Delete, unlike Remove, tells the user when nothing is marked.
TEST_F(RemoveDeleteResetTest, DeleteWithoutASelectionSaysSoAndCancelDeletesNothing) {
    add({.title = "a"});
    EXPECT_EQ(ActionFileDeleteExecute(context).end, EditEnd::NothingSelected);
    EXPECT_EQ(ui.messages.at(0).text, "Nothing selected.");
    mark({1});
    ui.answers.push_back(Answer::Cancel);
    EXPECT_EQ(ActionFileDeleteExecute(context).end, EditEnd::Declined);
    EXPECT_TRUE(fs::exists(dir / "a.mp3"));
    EXPECT_FALSE(session.modified);
}

TEST_F(RemoveDeleteResetTest, AReadOnlyFileIsNotDeleted) {
    add({.title = "a"});
    // With only read permission left for the owner, the delete must fail and the record stay.
    fs::permissions(dir / "a.mp3", fs::perms::owner_read);
    markAll();
    ui.answers = {Answer::Ok, Answer::Ok};
    const DeleteSummary summary = ActionFileDeleteExecute(context);
    EXPECT_TRUE(fs::exists(dir / "a.mp3"));
    EXPECT_EQ(session.catalog.count(), 1u);
    EXPECT_EQ(summary.failures.size(), 1u);
}

// A folder the user may not change: deleting fails for every file and nothing is lost. As root
// the folder's permissions stop nothing, so a read-only file system stands in for it there.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const testing::TempDir& dir, std::string name)
        : dir_(dir), name_(std::move(name)), folder_(dir / name_) {
        fs::create_directory(folder_);
    }
    // Restores the folder so the temporary folder can be removed afterwards: a mounted file system
    // is detached, otherwise full owner permissions are given back.
    ~ReadOnlyFolder() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
        else
            fs::permissions(folder_, fs::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    const fs::path& path() const { return folder_; }

    // Fills the folder with small files and makes it read-only; false when this machine cannot.
    bool make(const std::vector<std::string>& names) {
        // Without root, taking away write permission on the folder is enough to stop files in it
        // from being deleted.
        if (::geteuid() != 0) {
            fill(names);
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
            return true;
        }
        // As root, a small tmpfs is mounted on the folder instead; if mounting fails the test is
        // skipped.
        if (::mount("tunarium-test", folder_.c_str(), "tmpfs", 0, "size=1m") != 0)
            return false;
        mounted_ = true;
        fill(names);
        // The files are written before the remount, since the folder cannot be written once it is
        // read-only.
        return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    void fill(const std::vector<std::string>& names) {
        for (const auto& n : names)
            dir_.write(name_ + "/" + n, "audio");
    }

    const testing::TempDir& dir_;
    std::string name_;
    fs::path folder_;
    bool mounted_ = false;
};

TEST_F(RemoveDeleteResetTest, DeletesInAReadOnlyFolderFailCleanly) {
    ReadOnlyFolder readOnly(dir, "cd");
    const fs::path& cd = readOnly.path();
    if (!readOnly.make({"x.mp3", "y.mp3"}))
        GTEST_SKIP() << "no read-only folder can be made here";
    for (const char* name : {"x.mp3", "y.mp3"}) {
        const std::string no = std::to_string(session.catalog.count());
        session.catalog.append(catalog::Record{"1", "", "", name, "", "", "", name,
                                               cd.string() + "/", "", "", "", "", no});
    }
    showAll();
    markAll();
    // One Ok confirms the delete and one answers each of the two failures, so the failure messages
    // are the second and third shown.
    ui.answers = {Answer::Ok, Answer::Ok, Answer::Ok};
    const DeleteSummary summary = ActionFileDeleteExecute(context);
    EXPECT_EQ(summary.failures.size(), 2u);
    EXPECT_EQ(ui.messages.at(1).text, "Unable to delete file : x.mp3.\nIs it on a CD ?");
    EXPECT_EQ(ui.messages.at(2).text, "Unable to delete file : y.mp3.\nIs it on a CD ?");
    EXPECT_EQ(session.catalog.count(), 2u);
    EXPECT_EQ(testing::readFile(cd / "x.mp3"), "audio");
    EXPECT_EQ(testing::readFile(cd / "y.mp3"), "audio");
}

TEST_F(RemoveDeleteResetTest, ResetSetsTheSelectedCountersToZero) {
    add({.title = "a", .count = "       12"});
    add({.title = "b", .count = "        7"});
    add({.title = "c", .count = "        1"});
    // Rows 1 and 3 show records a and c, since add shows the records in record order.
    mark({1, 3});
    ui.answers.push_back(Answer::Ok);
    EXPECT_EQ(ActionResetCounterExecute(context).reset, 2u);
    EXPECT_EQ(ui.messages.at(0).text, "Reset counters of selected songs ?");
    // A reset count keeps the field's padded width of nine characters.
    EXPECT_EQ(field(0, Field::Count), "        0");
    EXPECT_EQ(field(1, Field::Count), "        7");
    EXPECT_EQ(field(2, Field::Count), "        0");
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{kResetRefresh});
}

// On an empty grid nothing is asked; with a record but no mark the question is still asked and the
// command ends Done, yet no count changes, although the session is marked modified and a refresh
// runs.
TEST_F(RemoveDeleteResetTest, ResetAsksEvenWithoutASelectionAndOnAnEmptyGridDoesNothing) {
    EXPECT_EQ(ActionResetCounterExecute(context).end, EditEnd::NothingToDo);
    EXPECT_TRUE(ui.messages.empty());
    add({.title = "a", .count = "        5"});
    ui.answers.push_back(Answer::Ok);
    EXPECT_EQ(ActionResetCounterExecute(context).end, EditEnd::Done);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(field(0, Field::Count), "        5");
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs.size(), 1u);
}

TEST_F(RemoveDeleteResetTest, TreeVariantsActOnEveryRowOfTheGrid) {
    addTen();
    int selections = 0;
    // The tree commands call selectAllRows before acting; the counter shows that each of the two
    // commands called it once.
    context.selectAllRows = [&] {
        ++selections;
        markAll();
    };
    ui.answers = {Answer::Ok, Answer::Ok};
    MenuTreeResetClick(context);
    EXPECT_EQ(field(9, Field::Count), "        0");
    // Only the rows the grid shows: a grid of three of the ten records.
    grid.assignRows({2, 4, 6});
    MenuTreeDeleteClick(context);
    EXPECT_EQ(titles(), (std::vector<std::string>{"t0", "t1", "t3", "t5", "t7", "t8", "t9"}));
    EXPECT_EQ(selections, 2);
}

TEST(TakeOutRecords, OnePassKeepsTheOthersInOrder) {
    catalog::Catalog catalog;
    for (int i = 0; i < 8; ++i)
        catalog.append(catalog::Record{"1", "a" + std::to_string(i)});
    // The list holds a duplicate 3 and an index 20 past the end: three records are taken out, the
    // duplicate counts once and 20 is passed over.
    EXPECT_EQ(takeOutRecords(catalog, workList({7, 0, 3, 3, 20})), 3u);
    ASSERT_EQ(catalog.count(), 5u);
    std::string artists;
    for (const auto& r : catalog.records())
        artists += std::string(r[Field::Artist]) + " ";
    EXPECT_EQ(artists, "a1 a2 a4 a5 a6 ");
    // An empty list takes out nothing and leaves the catalog as it was.
    EXPECT_EQ(takeOutRecords(catalog, {}), 0u);
    EXPECT_EQ(catalog.count(), 5u);
}

}  // namespace
}  // namespace tunarium::edit
