/*
 * Loops over open, fstat and a nonblocking flock until it holds an exclusive lock on the file
 * still found at the path, or the deadline passes. Each try opens a fresh descriptor, so a file
 * put in place by a save is the one opened next. The descriptor of a failed try is closed by
 * FileDescriptor.
 */
#include "core/fileio/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <thread>

#include "core/fileio/file_errors.h"

namespace tunarium::fileio {
namespace {

constexpr std::chrono::milliseconds kRetryEvery{50};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FileLock FileLock::acquire(const std::filesystem::path& path, std::chrono::milliseconds patience,
                           std::error_code& error, const SystemCalls& calls) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        FileDescriptor fd(
            calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0));
        if (!fd) {
            error = lastSystemError();
            return {};
        }
        struct stat opened {};
        if (calls.fstat(fd.get(), &opened) != 0) {
            error = lastSystemError();
            return {};
        }
        if (!S_ISREG(opened.st_mode)) {
            error = FileError::NotRegularFile;
            return {};
        }
        bool replaced = false;
        if (calls.flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            // The holder may have saved meanwhile: a new file stands at `path` and this lock
            // is on the old one. Then the new one is locked at once.
            struct stat now {};
            // Comparing the device and inode found at the path now with those of the open
            // descriptor shows whether a new file was renamed in. A failing stat also counts as a
            // replacement.
            if (::stat(path.c_str(), &now) == 0 && sameFile(now, opened)) {
                error.clear();
                return FileLock(std::move(fd));
            }
            replaced = true;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            error = lastSystemError();
            return {};
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error = FileError::InUse;
            return {};
        }
        // After a replacement the loop retries at once, otherwise after 50 ms. A patience of 0
        // gives a single try.
        if (!replaced)
            std::this_thread::sleep_for(kRetryEvery);
    }
}

}  // namespace tunarium::fileio
