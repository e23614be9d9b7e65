/*
 * Drives the tag editor action through the edit fixture. Records with audio files are added and
 * marked, scripted tag-form answers and message answers are queued on the fake UI, and
 * ActionEditTagsExecute walks the marked rows with one form per file until an answer ends it.
 * Tests check the form as shown, the ID3v1 block at the end of each file, the catalog fields and
 * the summary. They also check that a walk past selection marks the session modified and runs one
 * full refresh. The message tests script Ok, Cancel, Abort and All to reach each branch of the
 * write and path questions.
 */
#include "core/edit/tag_editor.h"

#include <sys/stat.h>

#include <filesystem>

#include "core/edit/tag_fields.h"
#include "core/tags/id3v1_block.h"
#include "edit_fixture.h"

namespace tunarium::edit {
namespace {

using app::Answer;
using catalog::Field;
using testing::readFile;
using testing::tagFormAnswer;

// Compared byte for byte with the message text, punctuation included.
constexpr std::string_view kWriteQuestion =
    "File doesn`t exist or is not valid !\nDo you want to change the database anyway ?";
constexpr std::string_view kPathQuestion =
    "The file doesn't exists in specified path.\nWould you like to change it anyway ?";

class TagEditorTest : public EditTest {
protected:
    // The tag at the end of a file in the folder; nothing when it has none.
    std::optional<tags::Id3v1Tag> tagOf(const std::string& name) const {
        const std::string bytes = readFile(dir / name);
        if (bytes.size() < tags::kId3v1Size)
            return std::nullopt;
        return tags::parseId3v1(std::string_view(bytes).substr(bytes.size() - tags::kId3v1Size));
    }

    // Sets the lock flag for one field, indexed by its TagField value.
    static void lock(edit::TagFormAnswer& a, TagField f) {
        a.locked[static_cast<std::size_t>(f)] = true;
    }
};

TEST_F(TagEditorTest, NothingSelectedShowsTheErrorAndNoDialog) {
    add({.title = "One"});
    const TagEditSummary summary = ActionEditTagsExecute(context);
    EXPECT_TRUE(summary.nothingSelected);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Nothing selected.");
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
    EXPECT_TRUE(ui.tagFormsShown.empty());
    EXPECT_TRUE(refresher.runs.empty());
    // A run that stops at selection leaves the session unmodified.
    EXPECT_FALSE(session.modified);
}

TEST_F(TagEditorTest, ChangeWritesTheTagAndTheRecordThenRefreshesEverything) {
    add({.title = "One", .artist = "A", .genre = "Rock", .year = "1999"});
    mark({1});
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change, [](TagFormAnswer& a) {
        a.values.Title = "New Title";
        a.values.Year = "2001";
        a.values.Genre = 8;  // Jazz
        a.values.Cover = "/covers/one.jpg";
        a.values.Disk = "BACKUP";
    }));
    const TagEditSummary summary = ActionEditTagsExecute(context);
    ASSERT_EQ(ui.tagFormsShown.size(), 1u);
    const TagForm& shown = ui.tagFormsShown[0];
    EXPECT_EQ(shown.currentFile, "Current file: One.mp3");
    EXPECT_EQ(shown.values.Artist, "A");
    // The record's genre name is shown as its index in the genre list.
    EXPECT_EQ(shown.values.Genre, 17);  // Rock
    // Path shows the folder that holds the file, ending with a slash.
    EXPECT_EQ(shown.values.Path, folder());

    EXPECT_EQ(summary.changed, 1u);
    const auto tag = tagOf("One.mp3");
    ASSERT_TRUE(tag);
    // Fields in order: title, artist, album, year, comment, genre. Album and comment are empty
    // because the record had none.
    EXPECT_EQ(*tag, (tags::Id3v1Tag{"New Title", "A", "", "2001", "", 8}));
    // The year stands at offset 93 of the tag, the audio before the tag is untouched.
    const std::string bytes = readFile(dir / "One.mp3");
    EXPECT_EQ(bytes.substr(0, 1000), kAudio);
    EXPECT_EQ(bytes.substr(1000 + 93, 4), "2001");
    EXPECT_EQ(field(0, Field::Title), "New Title");
    EXPECT_EQ(field(0, Field::Genre), "Jazz");
    EXPECT_EQ(field(0, Field::Year), "2001");
    // Cover and Disk go to the record only, since the six tag fields have no place for them.
    EXPECT_EQ(field(0, Field::Cover), "/covers/one.jpg");
    EXPECT_EQ(field(0, Field::Disk), "BACKUP");
    EXPECT_EQ(field(0, Field::Filename), "One.mp3");
    EXPECT_EQ(field(0, Field::Count), "        3");
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshAll});
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TagEditorTest, CountsTheSelectedAndTheRemainingItems) {
    add({.title = "a"});
    add({.title = "b"});
    add({.title = "c"});
    add({.title = "d"});
    // Positions are 1-based: rows a, b and d are marked, c is not.
    mark({1, 2, 4});
    for (int i = 0; i < 3; ++i)
        ui.tagForms.push_back(tagFormAnswer(TagFormResult::Skip));
    ActionEditTagsExecute(context);
    ASSERT_EQ(ui.tagFormsShown.size(), 3u);
    EXPECT_EQ(ui.tagFormsShown[0].selectedItems, "Selected items: 3");
    // Items left counts the marked files after the current one, so 2 on the first form and 0 on
    // the last.
    EXPECT_EQ(ui.tagFormsShown[0].itemsLeft, "Items left: 2");
    EXPECT_EQ(ui.tagFormsShown[2].itemsLeft, "Items left: 0");
    EXPECT_EQ(ui.tagFormsShown[2].currentFile, "Current file: d.mp3");
}

TEST_F(TagEditorTest, GenreListShowsPopForAnEmptyOrUnknownNameAndFindsOthersIgnoringCase) {
    struct Case {
        std::string genre;
        int shown;
        std::string stored;
    };
    // An empty or unknown name shows and writes 13 and stores Pop. A known name in another case
    // stores the list's spelling.
    const std::vector<Case> cases = {
        {"", 13, "Pop"}, {"Polka-Punk", 13, "Pop"}, {"rock", 17, "Rock"}, {"Other", 12, "Other"}};
    for (const Case& c : cases)
        add({.title = "t" + c.genre, .genre = c.genre});
    markAll();
    for (std::size_t i = 0; i < cases.size(); ++i)
        ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change));
    ActionEditTagsExecute(context);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].genre);
        EXPECT_EQ(ui.tagFormsShown[i].values.Genre, cases[i].shown);
        EXPECT_EQ(field(i, Field::Genre), cases[i].stored);
        EXPECT_EQ(tagOf("t" + cases[i].genre + ".mp3")->genre, cases[i].shown);
    }
}

TEST_F(TagEditorTest, ALockedFieldCarriesTheConfirmedValueToTheNextFile) {
    add({.title = "One", .artist = "First", .album = "Album 1"});
    add({.title = "Two", .artist = "Second", .album = "Album 2"});
    markAll();
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change, [](TagFormAnswer& a) {
        lock(a, TagField::Artist);
        a.values.Artist = "Typed Artist";
    }));
    // This answer edits nothing, so the artist it writes is the one the locked field carried in.
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change));
    ActionEditTagsExecute(context);
    ASSERT_EQ(ui.tagFormsShown.size(), 2u);
    const TagForm& second = ui.tagFormsShown[1];
    EXPECT_TRUE(second.locked[static_cast<std::size_t>(TagField::Artist)]);
    EXPECT_FALSE(second.locked[static_cast<std::size_t>(TagField::Title)]);
    EXPECT_EQ(second.values.Artist, "Typed Artist");
    EXPECT_EQ(second.values.Title, "Two");
    EXPECT_EQ(second.values.Album, "Album 2");
    EXPECT_EQ(field(1, Field::Artist), "Typed Artist");
    EXPECT_EQ(tagOf("Two.mp3")->artist, "Typed Artist");
}

TEST_F(TagEditorTest, ChangeAllOnTheFirstOfFiveWritesAllFiveWithTheLockedFields) {
    for (const char* title : {"a", "b", "c", "d", "e"})
        add({.title = title, .artist = std::string("Artist ") + title, .year = "1990"});
    markAll();
    // ChangeAll writes the other four files without forms. Locked fields apply to every file,
    // while unlocked edits such as Title apply only to the first.
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::ChangeAll, [](TagFormAnswer& a) {
        lock(a, TagField::Album);
        lock(a, TagField::Year);
        a.values.Album = "Shared Album";
        a.values.Year = "2020";
        a.values.Title = "First Only";
    }));
    const TagEditSummary summary = ActionEditTagsExecute(context);
    EXPECT_EQ(ui.tagFormsShown.size(), 1u);
    EXPECT_EQ(summary.changed, 5u);
    EXPECT_EQ(field(0, Field::Title), "First Only");
    for (std::size_t i = 0; i < 5; ++i) {
        // Files are named after the titles a to e, so the file name's first letter gives the
        // record's own letter.
        const std::string own = field(i, Field::Filename).substr(0, 1);
        EXPECT_EQ(field(i, Field::Album), "Shared Album");
        EXPECT_EQ(field(i, Field::Year), "2020");
        EXPECT_EQ(field(i, Field::Artist), "Artist " + own);
        const auto tag = tagOf(field(i, Field::Filename));
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->album, "Shared Album");
        EXPECT_EQ(tag->artist, "Artist " + own);
        EXPECT_EQ(tag->genre, 13);  // no genre in the record: "Pop"
    }
    EXPECT_EQ(field(4, Field::Title), "e");
}

TEST_F(TagEditorTest, SkipLeavesFileRecordAndRememberedValuesAlone) {
    add({.title = "One"});
    add({.title = "Two"});
    add({.title = "Three"});
    markAll();
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change, [](TagFormAnswer& a) {
        lock(a, TagField::Comment);
        a.values.Comment = "kept";
    }));
    // Values typed on a skipped form are dropped, so the third form still shows the comment locked
    // on the first.
    ui.tagForms.push_back(tagFormAnswer(
        TagFormResult::Skip, [](TagFormAnswer& a) { a.values.Comment = "typed, then skipped"; }));
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::Skip));
    ActionEditTagsExecute(context);
    EXPECT_EQ(ui.tagFormsShown[2].values.Comment, "kept");
    // A skipped record keeps its empty comment, and its file keeps the original bytes with no tag
    // added.
    EXPECT_EQ(field(1, Field::Comment), "");
    EXPECT_EQ(readFile(dir / "Two.mp3"), kAudio);
    EXPECT_EQ(readFile(dir / "Three.mp3"), kAudio);
}

TEST_F(TagEditorTest, SkipAllEndsTheWalkButStillMarksModifiedAndRefreshes) {
    add({.title = "One"});
    add({.title = "Two"});
    markAll();
    // SkipAll ends the walk on the first form.
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::SkipAll));
    const TagEditSummary summary = ActionEditTagsExecute(context);
    EXPECT_EQ(ui.tagFormsShown.size(), 1u);
    EXPECT_EQ(summary.changed, 0u);
    EXPECT_EQ(readFile(dir / "One.mp3"), kAudio);
    // Even with nothing written, the session is marked modified and the full refresh runs.
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshAll});
}

TEST_F(TagEditorTest, AReadOnlyFileIsMadeWritableAndWrittenWithoutAQuestion) {
    add({.title = "Locked"});
    const auto file = dir / "Locked.mp3";
    // Read permission only, for owner, group and others alike.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    mark({1});
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change,
                                        [](TagFormAnswer& a) { a.values.Title = "Unlocked"; }));
    ActionEditTagsExecute(context);
    // No question comes, because the editor makes the file writable itself.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(tagOf("Locked.mp3")->title, "Unlocked");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The owner write bit is still set after the write.
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

// Two records whose files are missing: the write question comes for the first.
TEST_F(TagEditorTest, AFailedWriteAsksAndEachAnswerDoesWhatItSays) {
    struct Case {
        Answer answer;
        std::size_t dialogs;         // tag editor showings
        bool firstChanged;           // the first record took the new title
        std::size_t writeQuestions;  // how often the write question came
    };
    // Ok changes the record anyway and asks again for the second. Cancel leaves it and asks again.
    // Abort ends the walk before the second form. All changes it and asks no more.
    const std::vector<Case> cases = {
        {Answer::Ok, 2, true, 2},
        {Answer::Cancel, 2, false, 2},
        {Answer::Abort, 1, false, 1},
        {Answer::All, 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Resets the catalog, the UI script and the refresh log, so each case starts from two
        // fresh records.
        session.catalog.clear();
        ui = {};
        refresher.runs.clear();
        // .file = false adds the record without creating its file, so the tag write fails.
        add({.title = "Gone1", .file = false});
        add({.title = "Gone2", .file = false});
        markAll();
        ui.tagForms.push_back(
            tagFormAnswer(TagFormResult::Change, [](TagFormAnswer& a) { a.values.Title = "New"; }));
        ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change));
        ui.answers.push_back(c.answer);
        // Every later question (the second write question, the path questions) gets OK.
        ui.otherwise = Answer::Ok;
        ActionEditTagsExecute(context);

        EXPECT_EQ(ui.tagFormsShown.size(), c.dialogs);
        EXPECT_EQ(field(0, Field::Title), c.firstChanged ? "New" : "Gone1");
        std::size_t writeQuestions = 0;
        for (const auto& m : ui.messages) {
            if (m.text == kWriteQuestion) {
                ++writeQuestions;
                EXPECT_EQ(m.buttons, app::Buttons::OkCancelAbortAll);
                EXPECT_EQ(m.kind, app::MessageKind::Error);
            }
        }
        EXPECT_EQ(writeQuestions, c.writeQuestions);
        EXPECT_TRUE(session.modified);
        EXPECT_EQ(refresher.runs.size(), 1u);
    }
}

TEST_F(TagEditorTest, APathWithoutTheFileAsksAndCancelKeepsTheOldPathButTheOtherEdits) {
    struct Case {
        Answer answer;
        bool pathTaken;
        std::size_t dialogs;
    };
    // Ok and All move the path, Cancel keeps the old path, and Abort keeps it and ends the walk.
    // In every case that record's title edit is kept.
    const std::vector<Case> cases = {
        {Answer::Ok, true, 2},
        {Answer::Cancel, false, 2},
        {Answer::Abort, false, 1},
        {Answer::All, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        session.catalog.clear();
        ui = {};
        add({.title = "Here"});
        add({.title = "AlsoHere"});
        markAll();
        // A folder that is never created, so the path check finds no file there.
        const std::string elsewhere = folder() + "elsewhere/";
        ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change, [&](TagFormAnswer& a) {
            a.values.Path = elsewhere;
            a.values.Title = "Edited";
        }));
        ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change,
                                            [&](TagFormAnswer& a) { a.values.Path = elsewhere; }));
        ui.answers.push_back(c.answer);
        // Any question after the scripted answer, here the second record's path question, gets
        // Cancel.
        ui.otherwise = Answer::Cancel;
        ActionEditTagsExecute(context);

        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages[0].text, kPathQuestion);
        EXPECT_EQ(ui.tagFormsShown.size(), c.dialogs);
        EXPECT_EQ(field(0, Field::Title), "Edited");
        EXPECT_EQ(field(0, Field::Path), c.pathTaken ? elsewhere : folder());
        // All asks no more: the second record takes its path without a question.
        EXPECT_EQ(ui.messages.size(),
                  c.answer == Answer::All || c.answer == Answer::Abort ? 1u : 2u);
    }
}

TEST_F(TagEditorTest, AnInputOutputErrorEndsTheWalkNamingTheFileAndKeepsEarlierChanges) {
    add({.title = "Good"});
    add({.title = "Short"});
    add({.title = "Later"});
    // Replaces the file with 19 bytes, fewer than an ID3v1 tag needs, so its tag cannot be read.
    dir.write("Short.mp3", "too short for a tag");
    markAll();
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::ChangeAll, [](TagFormAnswer& a) {
        lock(a, TagField::Album);
        a.values.Album = "Batch";
    }));
    const TagEditSummary summary = ActionEditTagsExecute(context);
    // The first file was written before the failure, while the second and third keep their albums.
    // The error ends the ChangeAll walk without undoing earlier changes.
    EXPECT_EQ(field(0, Field::Album), "Batch");
    EXPECT_EQ(field(1, Field::Album), "");
    EXPECT_EQ(field(2, Field::Album), "");
    // The failing file is left byte for byte as it was.
    EXPECT_EQ(readFile(dir / "Short.mp3"), "too short for a tag");
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message names the full path and the reason the file could not be used.
    EXPECT_EQ(ui.messages[0].text,
              "Unable to read or write file : " + folder() +
                  "Short.mp3.\nThe file is shorter than an ID3 tag (128 bytes).");
    ASSERT_EQ(summary.problems.size(), 1u);
    EXPECT_EQ(summary.problems[0].kind, TagEditProblem::Kind::IoError);
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshAll});
}

TEST_F(TagEditorTest, FieldsHoldOnlyWhatTheTagCanStore) {
    add({.title = "Tokyo \xE6\x9D\xB1\xE4\xBA\xAC", .artist = "Bj\xC3\xB6rk"});
    mark({1});
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::Change, [](TagFormAnswer& a) {
        // Each value is longer than its limit: 30 for album and disk, 4 for year. Cover is kept
        // whole at 300.
        a.values.Album = std::string(40, 'x');
        a.values.Year = "19999";
        a.values.Disk = std::string(31, 'd');
        a.values.Cover = std::string(300, 'c');
    }));
    ActionEditTagsExecute(context);
    // Shown as it will be written: the two characters outside Windows-1252 as "?".
    EXPECT_EQ(ui.tagFormsShown[0].values.Title, "Tokyo ??");
    // A name whose characters the code page can hold comes back unchanged.
    EXPECT_EQ(ui.tagFormsShown[0].values.Artist, "Bj\xC3\xB6rk");
    EXPECT_EQ(field(0, Field::Title), "Tokyo ??");
    EXPECT_EQ(field(0, Field::Album), std::string(30, 'x'));
    EXPECT_EQ(field(0, Field::Year), "1999");
    EXPECT_EQ(field(0, Field::Disk), std::string(30, 'd'));
    EXPECT_EQ(field(0, Field::Cover), std::string(300, 'c'));
    // The file keeps its original name; only the tag title and the record title change.
    EXPECT_EQ(tagOf("Tokyo \xE6\x9D\xB1\xE4\xBA\xAC.mp3")->title, "Tokyo ??");
}

TEST_F(TagEditorTest, TheTreeVariantMarksEveryRowAndEditsThemAll) {
    add({.title = "One"});
    add({.title = "Two"});
    int selections = 0;
    // Counts calls, so the test proves the tree variant selects all rows exactly once before the
    // walk.
    context.selectAllRows = [&] {
        ++selections;
        markAll();
    };
    ui.tagForms.push_back(tagFormAnswer(TagFormResult::SkipAll));
    MenuTreeIdClick(context);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(ui.tagFormsShown.at(0).selectedItems, "Selected items: 2");
}

TEST(TagFields, BrowsedFolderEndsWithASlash) {
    // A slash is added only when it is missing, so the root stays a single slash.
    EXPECT_EQ(folderWithSlash("/home/anna/Music"), "/home/anna/Music/");
    EXPECT_EQ(folderWithSlash("/home/anna/Music/"), "/home/anna/Music/");
    EXPECT_EQ(folderWithSlash("/"), "/");
}

}  // namespace
}  // namespace tunarium::edit
