// Records whose folder is empty or another system's name no file here: the editing commands
// must never reach a file of that name in the current folder.
#include <unistd.h>

#include <filesystem>

#include "core/edit/remove_delete_reset.h"
#include "core/edit/rename_files.h"
#include "core/edit/tag_editor.h"
#include "edit_fixture.h"

namespace tunarium::edit {
namespace {

using app::Answer;
using catalog::Field;
using testing::readFile;

// Runs the test with the current folder inside the test's own folder.
class RelativeFolderTest : public EditTest {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        dir.write("song.mp3", kAudio);
        for (const char* folder : {"", "C:\\Music\\"}) {
            const std::string no = std::to_string(session.catalog.count());
            session.catalog.append(catalog::Record{"1", "A", "B", "Title", "", "", "", "song.mp3",
                                                   folder, "", "", "", "", no});
        }
        showAll();
        markAll();
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    std::filesystem::path previous_;
};

TEST_F(RelativeFolderTest, DeleteRenameAndTheTagEditorLeaveTheCurrentFoldersFileAlone) {
    ui.answers = {Answer::Ok, Answer::Ok, Answer::Ok};
    const DeleteSummary deleted = ActionFileDeleteExecute(context);
    EXPECT_EQ(deleted.failures.size(), 2u);
    EXPECT_EQ(session.catalog.count(), 2u);

    ui.renameForms.push_back(testing::renameFormAnswer(RenameFormResult::ChangeAll));
    ui.otherwise = Answer::Ok;
    const RenameSummary renamed = ActionFileRenameExecute(context);
    EXPECT_EQ(renamed.failures.size(), 2u);

    ui.tagForms.push_back(testing::tagFormAnswer(TagFormResult::ChangeAll));
    ui.otherwise = Answer::Cancel;
    ActionEditTagsExecute(context);
    EXPECT_EQ(ui.messages.back().text,
              "File doesn`t exist or is not valid !\nDo you want to change the database anyway ?");

    EXPECT_EQ(readFile(dir / "song.mp3"), kAudio);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(field(0, Field::Filename), "song.mp3");
}

}  // namespace
}  // namespace tunarium::edit
