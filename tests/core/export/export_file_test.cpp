// Writing an export: whole or not at all, and an error that names the file.
#include "core/export/export_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/temp_dir.h"

namespace tunarium::exporting {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;

// Counts directory entries, so a leftover side file or partial file would show up in the count.
std::size_t filesIn(const fs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++n;
    return n;
}

// Fails every call with ENOSPC and writes nothing, as a full disk would. Set as
// SystemCalls::write, it makes every save fail.
ssize_t fullDisk(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

// writeExportFile returns no message on success. The second save replaces the first wholly and
// leaves no other file behind.
TEST(ExportFile, WritesAndReplacesTheWholeFile) {
    TempDir dir;
    const fs::path target = dir / "Mp3List.csv";
    EXPECT_FALSE(writeExportFile(target, "first\r\n"));
    EXPECT_EQ(readFile(target), "first\r\n");
    EXPECT_FALSE(writeExportFile(target, "second\r\n"));
    EXPECT_EQ(readFile(target), "second\r\n");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(ExportFile, AFailedWriteLeavesThePreviousFileAndNothingElse) {
    TempDir dir;
    const fs::path target = dir.write("Mp3List.html", "previous page");
    fileio::SystemCalls calls = fileio::SystemCalls::posix();
    calls.write = &fullDisk;
    const auto failure = writeExportFile(target, std::string(100000, 'x'), calls);
    ASSERT_TRUE(failure);
    // The message names the file, then adds the system's reason for the errno left by the failing
    // write.
    EXPECT_EQ(*failure,
              "Unable to open output file " + target.string() + "\nNo space left on device");
    EXPECT_EQ(readFile(target), "previous page");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

// A save that fails before any file existed leaves nothing behind, not even an empty file.
TEST(ExportFile, AFailedWriteOfANewFileLeavesNoFile) {
    TempDir dir;
    fileio::SystemCalls calls = fileio::SystemCalls::posix();
    calls.write = &fullDisk;
    EXPECT_TRUE(writeExportFile(dir / "new.m3u", "/music/a.mp3\r\n", calls));
    EXPECT_EQ(filesIn(dir.path()), 0u);
}

TEST(ExportFile, AReadOnlyFileIsRefusedWithTheHint) {
    TempDir dir;
    const fs::path target = dir.write("locked.csv", "kept");
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::remove);
    const auto failure = writeExportFile(target, "new");
    ASSERT_TRUE(failure);
    // A file without write permission gets the read-only hint instead of the system's reason, and
    // its content is kept.
    EXPECT_EQ(*failure, "Unable to open output file " + target.string() +
                            "\nIf it has Read Only attribute please remove it.");
    EXPECT_EQ(readFile(target), "kept");
}

TEST(ExportFile, AMissingFolderIsAFailure) {
    TempDir dir;
    const fs::path target = dir / "no/such/folder/list.html";
    const auto failure = writeExportFile(target, "page");
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure,
              "Unable to open output file " + target.string() + "\nNo such file or directory");
    // Missing folders are reported, never created.
    EXPECT_FALSE(fs::exists(dir / "no"));
}

}  // namespace
}  // namespace tunarium::exporting
