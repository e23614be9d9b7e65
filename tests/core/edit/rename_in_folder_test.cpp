/*
 * Tests renameInFolder, which renames a file inside one folder and never replaces an existing
 * file. It returns an error code that is empty on success. Most tests use SystemFileOperations on
 * a temporary folder. One swaps out system calls to force the link fallback, and two run against
 * an in-memory FileOperations that ignores letter case. The folder argument ends with a slash and
 * names are appended to it, as in-memory keys such as /m/song.mp3 show.
 */
#include "core/edit/rename_in_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "support/temp_dir.h"

namespace tunarium::edit {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;

// renameInFolder expects the folder with its trailing slash.
std::string folderOf(const TempDir& dir) {
    return dir.path().string() + "/";
}

// Counts the folder's entries, so a test can show that no temporary or extra name was left behind.
std::size_t entries(const TempDir& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()));
}

TEST(RenameInFolder, RenamesInTheSameFolder) {
    TempDir dir;
    dir.write("old.mp3", "audio");
    SystemFileOperations files;
    // An empty error code converts to false, so EXPECT_FALSE here means success.
    EXPECT_FALSE(renameInFolder(files, folderOf(dir), "old.mp3", "New Name.mp3"));
    EXPECT_FALSE(fs::exists(dir / "old.mp3"));
    EXPECT_EQ(readFile(dir / "New Name.mp3"), "audio");
}

TEST(RenameInFolder, NeverReplacesAnExistingFileAndLeavesBothByteForByte) {
    TempDir dir;
    dir.write("a.mp3", "the first file");
    dir.write("b.mp3", "the second file");
    SystemFileOperations files;
    EXPECT_EQ(renameInFolder(files, folderOf(dir), "a.mp3", "b.mp3"), std::errc::file_exists);
    EXPECT_EQ(readFile(dir / "a.mp3"), "the first file");
    EXPECT_EQ(readFile(dir / "b.mp3"), "the second file");
    // Two entries means no temporary name remains after the refusal.
    EXPECT_EQ(entries(dir), 2u);
}

// A file system without renameat2's flags: the rename goes by a hard link, which cannot replace
// either. One without hard links refuses.
TEST(RenameInFolder, WithoutRenameFlagsALinkThenUnlinkCannotReplaceEither) {
    // Starts from the real calls and replaces only renameNoReplace, so link and the other calls
    // still act on the real folder.
    fileio::SystemCalls calls = fileio::SystemCalls::posix();
    // EINVAL makes the no-replace rename look unsupported, which pushes renameInFolder onto its
    // hard-link route.
    calls.renameNoReplace = [](const char*, const char*) {
        errno = EINVAL;
        return -1;
    };
    SystemFileOperations files(calls);
    TempDir dir;
    dir.write("a.mp3", "the first file");
    dir.write("b.mp3", "the second file");
    EXPECT_EQ(renameInFolder(files, folderOf(dir), "a.mp3", "b.mp3"), std::errc::file_exists);
    EXPECT_EQ(readFile(dir / "a.mp3"), "the first file");
    EXPECT_EQ(readFile(dir / "b.mp3"), "the second file");

    // With no clash the link route moves the file: the old name is gone and the new one holds the
    // content.
    EXPECT_FALSE(renameInFolder(files, folderOf(dir), "a.mp3", "c.mp3"));
    EXPECT_FALSE(fs::exists(dir / "a.mp3"));
    EXPECT_EQ(readFile(dir / "c.mp3"), "the first file");

    fileio::SystemCalls noLinks = calls;
    // With hard links refused as well, the error comes back and c.mp3 stays where it was.
    noLinks.link = [](const char*, const char*) {
        errno = EPERM;
        return -1;
    };
    SystemFileOperations refusing(noLinks);
    EXPECT_TRUE(renameInFolder(refusing, folderOf(dir), "c.mp3", "d.mp3"));
    EXPECT_EQ(readFile(dir / "c.mp3"), "the first file");
    // Only b.mp3 and c.mp3 remain.
    EXPECT_EQ(entries(dir), 2u);
}

TEST(RenameInFolder, ALetterCaseOnlyRenameWorksOnACaseSensitiveFileSystem) {
    TempDir dir;
    dir.write("song.MP3", "audio");
    SystemFileOperations files;
    // On a case-sensitive system the two names are different entries, so the rename goes straight
    // through and leaves one entry.
    EXPECT_FALSE(renameInFolder(files, folderOf(dir), "song.MP3", "Song.mp3"));
    EXPECT_EQ(readFile(dir / "Song.mp3"), "audio");
    EXPECT_EQ(entries(dir), 1u);
}

// A file system that ignores letter case, in memory: a name leads to the file whose name
// equals it ignoring ASCII case.
class CaseIgnoringFiles : public FileOperations {
public:
    // Keys keep the case they were stored with; only lookups compare lowercase forms.
    std::map<std::string, std::string> files;  // name as stored -> content
    // Records every rename call in order, so a test can see whether a temporary name was used.
    std::vector<std::pair<std::string, std::string>> renames;

    // Scans linearly for the first entry whose lowercased name equals the lowercased query, or
    // returns end when none does.
    std::map<std::string, std::string>::iterator find(const std::string& name) {
        for (auto it = files.begin(); it != files.end(); ++it) {
            if (lower(it->first) == lower(name))
                return it;
        }
        return files.end();
    }
    // Refuses when the target resolves to any entry, the source included, so a direct case-only
    // rename would fail here with file_exists.
    std::error_code renameWithoutReplacing(const std::string& from,
                                           const std::string& to) override {
        renames.emplace_back(from, to);
        auto source = find(from);
        if (source == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        if (find(to) != files.end())
            return std::make_error_code(std::errc::file_exists);
        const std::string content = source->second;
        files.erase(source);
        files[to] = content;
        return {};
    }
    std::error_code removeFile(const std::string&) override { return {}; }
    // Two names are the same file only when both lead to one existing entry; a missing name is
    // never the same file.
    bool sameFile(const std::string& a, const std::string& b) override {
        return find(a) != files.end() && find(a) == find(b);
    }
    bool isReadOnly(const std::string&) override { return false; }

private:
    static std::string lower(std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
};

TEST(RenameInFolder, ALetterCaseOnlyRenameGoesThroughATemporaryNameWhereCaseIsIgnored) {
    CaseIgnoringFiles files;
    files.files["/m/song.mp3"] = "audio";
    files.files["/m/other.mp3"] = "other";
    // The two recorded renames show the route: first to a hidden temporary name built from the old
    // name, then to Song.mp3.
    EXPECT_FALSE(renameInFolder(files, "/m/", "song.mp3", "Song.mp3"));
    EXPECT_EQ(files.files.size(), 2u);
    EXPECT_EQ(files.files.at("/m/Song.mp3"), "audio");
    ASSERT_EQ(files.renames.size(), 2u);
    EXPECT_TRUE(files.renames[0].second.starts_with("/m/.song.mp3.renaming-"));

    // Another file that differs only in case is still another file: refused, nothing moved.
    EXPECT_EQ(renameInFolder(files, "/m/", "Song.mp3", "OTHER.mp3"), std::errc::file_exists);
    EXPECT_EQ(files.files.at("/m/Song.mp3"), "audio");
    EXPECT_EQ(files.files.at("/m/other.mp3"), "other");
}

TEST(RenameInFolder, TwoHardLinksOfOneFileStayAsTheyWere) {
    TempDir dir;
    dir.write("a.mp3", "audio");
    // b.mp3 becomes a second name of the same file, not a copy.
    fs::create_hard_link(dir / "a.mp3", dir / "b.mp3");
    SystemFileOperations files;
    // Even when both names lead to one file, the result is file_exists and neither name is
    // removed.
    EXPECT_EQ(renameInFolder(files, folderOf(dir), "a.mp3", "b.mp3"), std::errc::file_exists);
    EXPECT_EQ(readFile(dir / "a.mp3"), "audio");
    EXPECT_EQ(readFile(dir / "b.mp3"), "audio");
    EXPECT_EQ(entries(dir), 2u);
}

TEST(RenameInFolder, UnusableNamesFailAndTheSameNameIsDoneAtOnce) {
    TempDir dir;
    dir.write("a.mp3", "audio");
    SystemFileOperations files;
    // Empty, an extension alone in either case, dot names, a slash, and an embedded NUL, which
    // survives only because the length 7 is passed.
    for (const std::string& name :
         {std::string(), std::string(".mp3"), std::string(".MP3"), std::string("."),
          std::string(".."), std::string("x/y.mp3"), std::string("a\0b.mp3", 7)}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(renameInFolder(files, folderOf(dir), "a.mp3", name), std::errc::invalid_argument);
    }
    // 252 characters plus .mp3 make 256, which is refused; 251 plus .mp3 make exactly 255, which
    // goes through.
    EXPECT_EQ(renameInFolder(files, folderOf(dir), "a.mp3", std::string(252, 'n') + ".mp3"),
              std::errc::filename_too_long);
    EXPECT_FALSE(renameInFolder(files, folderOf(dir), "a.mp3", std::string(251, 'n') + ".mp3"));
    // Renaming a name to itself succeeds.
    EXPECT_FALSE(renameInFolder(files, folderOf(dir), std::string(251, 'n') + ".mp3",
                                std::string(251, 'n') + ".mp3"));
    EXPECT_EQ(entries(dir), 1u);
}

TEST(RenameInFolder, AMissingFileFails) {
    TempDir dir;
    SystemFileOperations files;
    EXPECT_EQ(renameInFolder(files, folderOf(dir), "gone.mp3", "new.mp3"),
              std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace tunarium::edit
