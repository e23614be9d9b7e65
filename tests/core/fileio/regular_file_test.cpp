/*
 * Checks readRegularFile and ReadableFile. readRegularFile reads a whole file up to a size limit
 * and returns its bytes, an error and a stamp; ReadableFile reads in pieces. Anything that is not
 * a regular file is refused before reading, so a fifo or /dev/zero never holds the read up.
 */
#include "core/fileio/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/fileio/file_errors.h"
#include "support/temp_dir.h"

namespace tunarium::fileio {
namespace {

using testing::TempDir;

TEST(RegularFileTest, SpecialFilesAreRefusedAtOnceWithWhatIsWrong) {
    TempDir dir;
    dir.write("small", "0123456789");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink("loop2", dir / "loop1");
    std::filesystem::create_symlink("loop1", dir / "loop2");
    struct Case {
        const char* name;
        std::size_t limit;
        std::string problem;  // empty: read
    } cases[] = {
        {"small", 10, ""},
        {"small", 9, " is too large"},
        {"fifo", 1 << 20, " is not a regular file"},
        {"zero", 1 << 20, " is not a regular file"},
        {"folder", 1 << 20, " is not a regular file"},
        {"loop1", 1 << 20, ": Too many levels of symbolic links"},
        {"missing", 1 << 20, ": No such file or directory"},
    };
    // The limit is inclusive: the ten-byte file is read with limit 10 and refused with limit 9.
    for (const Case& c : cases) {
        const auto path = dir / c.name;
        const FileContent content = readRegularFile(path, c.limit);
        if (c.problem.empty()) {
            EXPECT_FALSE(content.error) << c.name;
            EXPECT_EQ(content.bytes, "0123456789");
            EXPECT_EQ(content.stamp, currentStamp(path));
        } else {
            EXPECT_EQ(describeFileError(path, content.error), path.string() + c.problem) << c.name;
            EXPECT_TRUE(content.bytes.empty()) << c.name;
        }
    }
}

TEST(RegularFileTest, ReadsInPiecesAndSeesAFileThatChanged) {
    TempDir dir;
    const auto path = dir.write("data", std::string(100000, 'a') + "end");
    ReadableFile file(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file.size(), 100003u);
    std::string piece(65536, '\0');
    EXPECT_EQ(file.read(piece), 65536u);
    // 100003 bytes go through a 65536-byte buffer: one full piece, then 100003 - 65536 = 34467.
    // "end" sits at 34467 - 3 = 34464, and the next read returns 0 at the end.
    EXPECT_EQ(file.read(piece), 34467u);
    EXPECT_EQ(piece.substr(34464, 3), "end");
    EXPECT_EQ(file.read(piece), 0u);
    EXPECT_FALSE(file.error());

    const FileStamp before = file.stamp();
    dir.write("data", "other");
    // Rewriting the file changes its stamp, and a missing file has no stamp.
    EXPECT_NE(currentStamp(path), before);
    EXPECT_EQ(currentStamp(dir / "missing"), std::nullopt);
}

}  // namespace
}  // namespace tunarium::fileio
