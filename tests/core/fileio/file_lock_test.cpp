/*
 * Checks FileLock::acquire, which locks an existing regular file, waits up to the given time for
 * another holder to let go, and reports the reason on failure. A waiter must end up locked on the
 * file now at the path, even when the holder replaced that file by rename before releasing.
 */
#include "core/fileio/file_lock.h"

#include <gtest/gtest.h>
#include <sys/file.h>

#include <filesystem>
#include <thread>

#include "core/fileio/file_errors.h"
#include "core/fileio/safe_replace.h"
#include "support/temp_dir.h"

namespace tunarium::fileio {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

TEST(FileLockTest, ASecondHolderWaitsAShortWhileThenFails) {
    TempDir dir;
    const auto path = dir.write("music.tdb", "x");
    std::error_code error;
    FileLock first = FileLock::acquire(path, 0ms, error);
    ASSERT_TRUE(first.held()) << error.message();

    const auto start = std::chrono::steady_clock::now();
    const FileLock second = FileLock::acquire(path, 200ms, error);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(error, FileError::InUse);
    // The second caller fails only after waiting the full time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_EQ(describeFileError(path, error), path.string() + " is in use by another Tunarium");

    first.release();
    EXPECT_TRUE(FileLock::acquire(path, 0ms, error).held());
}

TEST(FileLockTest, AWaiterLocksTheFileTheHolderSavedInTheOldOnesPlace) {
    TempDir dir;
    const auto path = dir.write("music.tdb", "old");
    std::error_code error;
    FileLock holder = FileLock::acquire(path, 0ms, error);
    ASSERT_TRUE(holder.held());
    std::jthread saver([&] {
        std::this_thread::sleep_for(100ms);
        // The file the waiter may already be waiting on is swapped for a new one by rename. The
        // waiter must therefore lock the new file, not the old one.
        ASSERT_TRUE(replaceFileContents(path, "new").ok());
        holder.release();
    });
    std::error_code waiterError;
    const FileLock waiter = FileLock::acquire(path, 5s, waiterError);
    ASSERT_TRUE(waiter.held()) << waiterError.message();
    saver.join();
    // The lock stands on the file now at the path: nobody else gets it.
    EXPECT_FALSE(FileLock::acquire(path, 0ms, error).held());
    EXPECT_EQ(error, FileError::InUse);
}

TEST(FileLockTest, NothingToLockGivesTheReason) {
    TempDir dir;
    std::error_code error;
    EXPECT_FALSE(FileLock::acquire(dir / "missing.tdb", 0ms, error).held());
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // A folder exists but is refused because it is not a regular file.
    EXPECT_FALSE(FileLock::acquire(dir.path(), 0ms, error).held());
    EXPECT_EQ(error, FileError::NotRegularFile);
}

}  // namespace
}  // namespace tunarium::fileio
