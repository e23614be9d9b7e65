/*
 * Drives the rename action end to end through the edit fixture. Records are added with their files
 * in a temporary folder and rows are marked. Scripted rename-form answers and message answers are
 * queued on the fake UI, and ActionFileRenameExecute runs on the context. Each test then checks
 * the form as it was shown, which files and catalog fields changed, what the summary reports, and
 * whether the pattern was written back to RenameCombo and RenameCheck. These settings strings hold
 * three part digits, then three used flags and an underscore flag.
 */
#include "core/edit/rename_files.h"

#include <filesystem>

#include "edit_fixture.h"

namespace tunarium::edit {
namespace {

using app::Answer;
using catalog::Field;
using testing::readFile;
using testing::renameFormAnswer;

class RenameFilesTest : public EditTest {};

// The record exists but is not marked, so the empty selection, not an empty catalog, is what ends
// the run here.
TEST_F(RenameFilesTest, NothingSelectedShowsTheErrorAndNoDialog) {
    add({.title = "One"});
    const RenameSummary summary = ActionFileRenameExecute(context);
    EXPECT_TRUE(summary.nothingSelected);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Nothing selected.");
    EXPECT_TRUE(ui.renameFormsShown.empty());
    EXPECT_TRUE(refresher.runs.empty());
}

TEST_F(RenameFilesTest, ChangeRenamesTheFileAndTheRecordAndStoresThePattern) {
    add({.title = "Intro", .album = "Greatest Hits", .filename = "track1.MP3"});
    mark({1});
    // Combo 234 with every flag set proposes album, title and number joined by underscores. The
    // file's upper-case extension does not reach the proposal.
    settings.RenameCombo = "234";
    settings.RenameCheck = "1111";
    // The answer turns the underscore flag off and types its own name, which is used as typed,
    // spaces included.
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::Change, [](RenameFormAnswer& a) {
        a.pattern.underscore = false;
        a.newName = "Greatest Hits Intro 01.mp3";
    }));
    const RenameSummary summary = ActionFileRenameExecute(context);
    ASSERT_EQ(ui.renameFormsShown.size(), 1u);
    EXPECT_EQ(ui.renameFormsShown[0].proposal, "Greatest_Hits_Intro_01.mp3");
    EXPECT_EQ(ui.renameFormsShown[0].subject.filename, "track1.MP3");
    EXPECT_EQ(summary.renamed, 1u);
    EXPECT_EQ(field(0, Field::Filename), "Greatest Hits Intro 01.mp3");
    EXPECT_EQ(readFile(dir / "Greatest Hits Intro 01.mp3"), kAudio);
    EXPECT_FALSE(std::filesystem::exists(dir / "track1.MP3"));
    // Only the answer's pattern is stored: the underscore flag became 0, while the used flags and
    // the combo stay as they were.
    EXPECT_EQ(settings.RenameCheck, "1110");
    EXPECT_EQ(settings.RenameCombo, "234");
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{kRenameRefresh});
}

TEST_F(RenameFilesTest, ChangeAllRenamesTheRestWithFreshProposalsAndNumbersGoOn) {
    for (const char* title : {"a", "b", "c", "d", "e"})
        add({.title = title, .filename = std::string("file ") + title + ".mp3"});
    markAll();
    // 340 with 1101 means title then number, third part unused, with underscores, so record a gets
    // a_01.mp3.
    settings.RenameCombo = "340";
    settings.RenameCheck = "1101";
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::Change));
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::Change));
    // ChangeAll on the third form renames d and e without showing a form, each with a proposal
    // made for its own sequence, 4 and 5.
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::ChangeAll));
    ActionFileRenameExecute(context);
    EXPECT_EQ(ui.renameFormsShown.size(), 3u);
    EXPECT_EQ(ui.renameFormsShown[2].subject.sequence, 3);
    const std::vector<std::string> expected = {"a_01.mp3", "b_02.mp3", "c_03.mp3", "d_04.mp3",
                                               "e_05.mp3"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(field(i, Field::Filename), expected[i]);
        EXPECT_TRUE(std::filesystem::exists(dir / expected[i]));
    }
}

TEST_F(RenameFilesTest, TheTenthFileIsNumbered10) {
    for (int i = 1; i <= 10; ++i)
        add({.title = "t" + std::to_string(i)});
    markAll();
    // Number only: the sequence is padded to two digits, so the tenth file stays 10 and gains no
    // leading zero.
    settings.RenameCombo = "400";
    settings.RenameCheck = "1000";
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::ChangeAll));
    ActionFileRenameExecute(context);
    EXPECT_EQ(field(8, Field::Filename), "09.mp3");
    EXPECT_EQ(field(9, Field::Filename), "10.mp3");
}

TEST_F(RenameFilesTest, CancelAtTheFirstFileRenamesNothingAndKeepsThePattern) {
    add({.title = "One"});
    add({.title = "Two"});
    markAll();
    settings.RenameCombo = "234";
    settings.RenameCheck = "1111";
    // The answer changes the pattern, but a cancel stores none of it.
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::Cancel, [](RenameFormAnswer& a) {
        a.pattern = RenamePattern{{1, 1, 1}, {false, false, false}, false};
    }));
    const RenameSummary summary = ActionFileRenameExecute(context);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(summary.renamed, 0u);
    EXPECT_EQ(settings.RenameCombo, "234");
    EXPECT_EQ(settings.RenameCheck, "1111");
    EXPECT_EQ(field(0, Field::Filename), "One.mp3");
    EXPECT_TRUE(std::filesystem::exists(dir / "One.mp3"));
    // Even a cancelled run that renamed nothing marks the session modified and runs the rename
    // refresh.
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{kRenameRefresh});
}

TEST_F(RenameFilesTest, AMalformedPatternSettingOpensWithTheDefaults) {
    add({.title = "Intro", .album = "Hits"});
    mark({1});
    // Neither string parses, so both fall back to the default pattern, which behaves as 234 with
    // every flag set, as the proposal shows.
    settings.RenameCombo = "9x";
    settings.RenameCheck = "yes";
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::Cancel));
    ActionFileRenameExecute(context);
    EXPECT_EQ(ui.renameFormsShown.at(0).pattern, RenamePattern{});
    EXPECT_EQ(ui.renameFormsShown.at(0).proposal, "Hits_Intro_01.mp3");
}

TEST_F(RenameFilesTest, AFileOfTheNewNameIsNeverReplacedAndTheFailureAsks) {
    add({.title = "Intro", .filename = "one.mp3"});
    add({.title = "Intro", .filename = "two.mp3"});
    add({.title = "Outro", .filename = "three.mp3"});
    // Gives the second record's file its own content, so the checks can tell the two files apart
    // after the clash.
    dir.write("two.mp3", "the second file");
    markAll();
    // Title only: the first two records both propose Intro.mp3, so the second meets the file the
    // first has just made.
    settings.RenameCombo = "300";
    settings.RenameCheck = "1000";
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::ChangeAll));
    // Ok on the failure message goes on to the third file.
    ui.answers.push_back(Answer::Ok);
    const RenameSummary summary = ActionFileRenameExecute(context);
    // The first takes "Intro.mp3"; the second cannot and keeps its name and content.
    EXPECT_EQ(field(0, Field::Filename), "Intro.mp3");
    EXPECT_EQ(field(1, Field::Filename), "two.mp3");
    EXPECT_EQ(field(2, Field::Filename), "Outro.mp3");
    EXPECT_EQ(readFile(dir / "Intro.mp3"), kAudio);
    EXPECT_EQ(readFile(dir / "two.mp3"), "the second file");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Unable to rename file : two.mp3.\nIs it on a CD ?");
    EXPECT_EQ(ui.messages[0].buttons, app::Buttons::OkCancelAll);
    ASSERT_EQ(summary.failures.size(), 1u);
    // The summary keeps the failure text without the question line that the message adds.
    EXPECT_EQ(summary.failures[0].text, "Unable to rename file : two.mp3.");
    EXPECT_EQ(settings.RenameCombo, "300");
}

TEST_F(RenameFilesTest, OnACdAllPassesOverTheRestSilentlyAndTheRunEndsNormally) {
    for (const char* title : {"a", "b", "c"}) {
        add({.title = title, .filename = std::string("f") + title + ".mp3"});
        // Every rename of these three paths is made to fail through the fake file operations.
        files.failing.insert(folder() + "f" + title + ".mp3");
    }
    markAll();
    settings.RenameCombo = "234";
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::ChangeAll, [](RenameFormAnswer& a) {
        a.pattern.parts = {3, 0, 0};
    }));
    // All answers the first failure and silences the other two, which are still counted in
    // failures.
    ui.answers.push_back(Answer::All);
    const RenameSummary summary = ActionFileRenameExecute(context);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(summary.failures.size(), 3u);
    EXPECT_FALSE(summary.cancelled);
    // A run that ends normally stores the pattern, here the answer's parts 3,0,0, even though no
    // file was renamed.
    EXPECT_EQ(settings.RenameCombo, "300");
    EXPECT_EQ(field(2, Field::Filename), "fc.mp3");
}

TEST_F(RenameFilesTest, CancelInAFailureEndsTheRunAndKeepsThePattern) {
    add({.title = "a", .filename = "fa.mp3"});
    add({.title = "b", .filename = "fb.mp3"});
    files.failing.insert(folder() + "fa.mp3");
    markAll();
    settings.RenameCombo = "234";
    ui.renameForms.push_back(renameFormAnswer(RenameFormResult::ChangeAll, [](RenameFormAnswer& a) {
        a.pattern.parts = {3, 0, 0};
    }));
    // Cancel on the first failure stops the walk before fb.mp3 and leaves the stored combo as it
    // was.
    ui.answers.push_back(Answer::Cancel);
    const RenameSummary summary = ActionFileRenameExecute(context);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(field(1, Field::Filename), "fb.mp3");
    EXPECT_EQ(settings.RenameCombo, "234");
    EXPECT_TRUE(session.modified);
}

TEST_F(RenameFilesTest, ANameTheUserTypesLosesInvalidCharactersAndAnEmptyOneFails) {
    add({.title = "a", .filename = "fa.mp3"});
    add({.title = "b", .filename = "fb.mp3"});
    markAll();
    // The typed name loses its question mark but keeps the space after it, which gives What
    // Now.mp3.
    ui.renameForms.push_back(renameFormAnswer(
        RenameFormResult::Change, [](RenameFormAnswer& a) { a.newName = "What? Now.mp3"; }));
    // A name made only of invalid characters becomes empty, so its rename fails and the message
    // names the old file.
    ui.renameForms.push_back(
        renameFormAnswer(RenameFormResult::Change, [](RenameFormAnswer& a) { a.newName = "?"; }));
    ui.answers.push_back(Answer::Ok);
    ActionFileRenameExecute(context);
    EXPECT_EQ(field(0, Field::Filename), "What Now.mp3");
    EXPECT_EQ(field(1, Field::Filename), "fb.mp3");
    EXPECT_EQ(ui.messages.at(0).text, "Unable to rename file : fb.mp3.\nIs it on a CD ?");
}

TEST_F(RenameFilesTest, TheTreeVariantRenamesEveryRow) {
    add({.title = "a"});
    add({.title = "b"});
    // The tree variant selects every row through this hook before it runs the same walk.
    context.selectAllRows = [this] { markAll(); };
    settings.RenameCombo = "300";
    settings.RenameCheck = "1000";
    // The typed name applies only to the current file; the second row gets its own proposal,
    // b.mp3, from combo 300.
    ui.renameForms.push_back(renameFormAnswer(
        RenameFormResult::ChangeAll, [](RenameFormAnswer& a) { a.newName = "first.mp3"; }));
    MenuTreeRenameClick(context);
    EXPECT_EQ(field(0, Field::Filename), "first.mp3");
    EXPECT_EQ(field(1, Field::Filename), "b.mp3");
}

}  // namespace
}  // namespace tunarium::edit
