/*
 * Checks the small file calls, each of which returns an error code that is empty on success.
 * renameWithoutReplacing runs both with the real calls and with a renameNoReplace that fails with
 * EINVAL, so the path taken without that flag must also refuse a taken name.
 */
#include "core/fileio/file_operations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "support/temp_dir.h"

namespace tunarium::fileio {
namespace {

using testing::TempDir;

TEST(FileOperationsTest, RenameWithoutReplacingNeverTakesAnExistingName) {
    SystemCalls noFlag = SystemCalls::posix();  // a file system without RENAME_NOREPLACE
    noFlag.renameNoReplace = [](const char*, const char*) -> int {
        errno = EINVAL;
        return -1;
    };
    const SystemCalls* const both[] = {&SystemCalls::posix(), &noFlag};
    for (const SystemCalls* calls : both) {
        TempDir dir;
        const auto from = dir.write("a.mp3", "a");
        const auto taken = dir.write("b.mp3", "b");
        // A taken name is refused with file_exists, and neither file is touched.
        EXPECT_EQ(renameWithoutReplacing(from, taken, *calls), std::errc::file_exists);
        EXPECT_EQ(testing::readFile(from), "a");
        EXPECT_EQ(testing::readFile(taken), "b");

        EXPECT_FALSE(renameWithoutReplacing(from, dir / "c.mp3", *calls));
        EXPECT_FALSE(std::filesystem::exists(from));
        EXPECT_EQ(testing::readFile(dir / "c.mp3"), "a");
    }
}

TEST(FileOperationsTest, RemoveAndChangeModeReportTheSystemsReason) {
    TempDir dir;
    const auto file = dir.write("x.mp3", "x");
    // Mode 0444 makes the file read-only for its owner. Removing it still works, since removal
    // needs write access to the folder, not to the file.
    EXPECT_FALSE(changeMode(file, 0444));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_TRUE(isReadOnlyForUser(file));
    EXPECT_FALSE(removeFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(removeFile(file), std::errc::no_such_file_or_directory);
    EXPECT_EQ(changeMode(file, 0644), std::errc::no_such_file_or_directory);
    // A missing file is not reported as read-only.
    EXPECT_FALSE(isReadOnlyForUser(file));
}

}  // namespace
}  // namespace tunarium::fileio
