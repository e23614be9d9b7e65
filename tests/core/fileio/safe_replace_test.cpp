/*
 * Checks replaceFileContents, which writes the new bytes to a side file beside the target and ends
 * with a rename over it. Symbolic links are followed to the real file, the mode is kept, owner and
 * group are kept where permitted, and a missing file is created. Every failing step leaves the old
 * content and no side file. A save also removes side files that ended processes left for the same
 * target.
 */
#include "core/fileio/safe_replace.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/fileio/file_errors.h"
#include "support/temp_dir.h"

namespace tunarium::fileio {
namespace {

using testing::TempDir;

// Returns sorted names, so a folder's contents can be compared whole and any leftover side file
// fails the comparison.
std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A process number that surely runs no process now: a child that has ended and was reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(SafeReplaceTest, ReplacesThroughSymbolicLinksKeepingModeAndCreatesMissingFiles) {
    TempDir dir;
    const auto real = dir.write("real.tdb", "old");
    ::chmod(real.c_str(), 0640);
    // link2 points by absolute path to link1, which points by relative name to real.tdb, so both
    // kinds of link are followed.
    std::filesystem::create_symlink("real.tdb", dir / "link1.tdb");
    std::filesystem::create_symlink(dir / "link1.tdb", dir / "link2.tdb");
    std::filesystem::create_symlink("later.tdb", dir / "dangling.tdb");

    ASSERT_TRUE(replaceFileContents(dir / "link2.tdb", "new").ok());
    EXPECT_EQ(testing::readFile(real), "new");
    // The links stay links, because the rename lands on real.tdb and not on the name given.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link1.tdb"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link2.tdb"));
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A link to a file not there yet makes that file; a plain missing name is created.
    ASSERT_TRUE(replaceFileContents(dir / "dangling.tdb", "made").ok());
    EXPECT_EQ(testing::readFile(dir / "later.tdb"), "made");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.tdb"));
    const ReplaceOutcome fresh = replaceFileContents(dir / "fresh.tdb", "fresh");
    ASSERT_TRUE(fresh.ok());
    // The outcome's stamp is that of the file now on disk.
    EXPECT_EQ(fresh.stamp, currentStamp(dir / "fresh.tdb"));
    // No side file is left next to the six names.
    EXPECT_EQ(entries(dir.path()),
              (std::vector<std::string>{"dangling.tdb", "fresh.tdb", "later.tdb", "link1.tdb",
                                        "link2.tdb", "real.tdb"}));
}

TEST(SafeReplaceTest, AnyFailingStepLeavesTheOldFileAndNoSideFile) {
    SystemCalls failOpen = SystemCalls::posix();
    failOpen.open = [](const char*, int, mode_t) -> int {
        errno = EACCES;
        return -1;
    };
    SystemCalls diskFull = SystemCalls::posix();
    // std::exchange returns the old flag and flips it, so calls alternate. The first call writes
    // half, 50000 of the 100000 bytes, and the next fails with ENOSPC while the rest is still to
    // be written. The expected error therefore comes only if a short write is followed by another
    // call.
    diskFull.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
        static bool first = true;  // half goes out, then the disk is full
        if (std::exchange(first, !first) && size > 1)
            return ::write(fd, data, size / 2);
        errno = ENOSPC;
        return -1;
    };
    SystemCalls failSync = SystemCalls::posix();
    failSync.fsync = [](int) -> int {
        errno = EIO;
        return -1;
    };
    SystemCalls failClose = SystemCalls::posix();
    // The descriptor is really closed before the failure is reported, so no descriptor stays open
    // from one case to the next.
    failClose.close = [](int fd) -> int {
        ::close(fd);
        errno = EDQUOT;
        return -1;
    };
    SystemCalls failRename = SystemCalls::posix();
    failRename.rename = [](const char*, const char*) -> int {
        errno = EXDEV;
        return -1;
    };
    struct Case {
        const char* name;
        const SystemCalls& calls;
        ReplaceResult result;
        // std::errc names no quota error, so EDQUOT is cast in from its errno value.
        std::errc error;
    } cases[] = {
        {"side file refused", failOpen, ReplaceResult::SideFileFailed,
         std::errc::permission_denied},
        {"disk full", diskFull, ReplaceResult::SideFileFailed, std::errc::no_space_on_device},
        {"flush fails", failSync, ReplaceResult::SideFileFailed, std::errc::io_error},
        {"close fails", failClose, ReplaceResult::SideFileFailed, static_cast<std::errc>(EDQUOT)},
        {"rename refused", failRename, ReplaceResult::RenameFailed, std::errc::cross_device_link},
    };
    // All cases share one target, so each case must leave it as it was for the next.
    TempDir dir;
    const auto target = dir.write("keep.tdb", "old content");
    for (const Case& c : cases) {
        const ReplaceOutcome outcome =
            replaceFileContents(target, std::string(100000, 'x'), c.calls);
        EXPECT_EQ(outcome.result, c.result) << c.name;
        EXPECT_EQ(outcome.error, c.error) << c.name;
        EXPECT_EQ(testing::readFile(target), "old content") << c.name;
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"keep.tdb"}) << c.name;
    }
}

TEST(SafeReplaceTest, AFileWithTheLongestNameAFileSystemAllowsCanBeSaved) {
    TempDir dir;
    // 255 bytes, multi-byte characters across the place where the side file's copy is cut.
    std::string name = "x";
    // "x" plus 125 two-byte pairs makes 251 bytes, and ".tdb" brings the name to 255.
    while (name.size() + 2 <= 251)
        name += "\xC3\xA9";
    name += ".tdb";
    ASSERT_EQ(name.size(), 255u);
    const auto target = dir.write(name, "old");
    ASSERT_TRUE(replaceFileContents(target, "new").ok());
    EXPECT_EQ(testing::readFile(target), "new");
    // Even with a large process number and the largest 32-bit counter, the side file name stays
    // within 230 bytes.
    EXPECT_LE(sideFileName(name, 4194304, 4294967295u).size(), 230u);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{name});
}

TEST(SafeReplaceTest, ASaveRemovesSideFilesOfEndedProcessesOnly) {
    TempDir dir;
    const auto target = dir.write("music.tdb", "old");
    // A save killed half-way leaves its side file behind.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child starts a replacement and dies by SIGKILL mid-save, so no cleanup of its side
        // file can run.
        FileReplacement replacement(target);
        replacement.write(std::string(1 << 20, 'p'));
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The folder holds the target and the killed child's side file.
    ASSERT_EQ(entries(dir.path()).size(), 2u);
    // One more of an ended process, one of a running process (this one), one of another file.
    const std::string ended = sideFileName("music.tdb", endedProcess(), 7);
    const std::string running = sideFileName("music.tdb", ::getpid(), 123456);
    const std::string other = sideFileName("other.tdb", endedProcess(), 1);
    // Side files of the running process and of another target must survive the save. Only the
    // ended processes' side files for music.tdb go.
    for (const std::string& name : {ended, running, other})
        dir.write(name, "left over");

    ASSERT_TRUE(replaceFileContents(target, "new").ok());
    EXPECT_EQ(testing::readFile(target), "new");
    std::vector<std::string> expected{"music.tdb", running, other};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(dir.path()), expected);
}

TEST(SafeReplaceTest, OwnerAndGroupAreKeptWherePermitted) {
    // Giving a file to another user needs root, so the check is skipped for anyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    const auto target = dir.write("theirs.tdb", "old");
    ASSERT_EQ(::chown(target.c_str(), 4321, 8765), 0);
    ::chmod(target.c_str(), 0664);
    ASSERT_TRUE(replaceFileContents(target, "new").ok());
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

TEST(SafeReplaceTest, CreateOnlyNeverReplacesAndSpecialFilesAreNeverReplaced) {
    TempDir dir;
    const auto existing = dir.write("there.tdb", "theirs");
    const ReplaceOutcome refused =
        replaceFileContents(existing, "mine", SystemCalls::posix(), ReplaceMode::CreateOnly);
    // CreateOnly refuses an existing name with TargetExists and leaves its content as it was.
    EXPECT_EQ(refused.result, ReplaceResult::TargetExists);
    EXPECT_EQ(testing::readFile(existing), "theirs");
    EXPECT_TRUE(
        replaceFileContents(dir / "new.tdb", "mine", SystemCalls::posix(), ReplaceMode::CreateOnly)
            .ok());
    EXPECT_EQ(testing::readFile(dir / "new.tdb"), "mine");

    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    const ReplaceOutcome fifo = replaceFileContents(dir / "fifo", "x");
    // A fifo is never swapped for a regular file, and the refusal counts as a side-file failure.
    EXPECT_EQ(fifo.result, ReplaceResult::SideFileFailed);
    EXPECT_EQ(fifo.error, FileError::NotRegularFile);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"fifo", "new.tdb", "there.tdb"}));
}

}  // namespace
}  // namespace tunarium::fileio
