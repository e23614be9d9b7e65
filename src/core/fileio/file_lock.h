// An advisory lock on a file, held while a command loads, changes and saves it.
#pragma once

#include <chrono>
#include <filesystem>
#include <system_error>

#include "core/fileio/file_descriptor.h"
#include "core/fileio/system_calls.h"

namespace tunarium::fileio {

// An exclusive flock on the file, released when the object goes (or the process ends, however
// it ends). Every Tunarium that changes a file takes it, so two of them never interleave a
// load and a save of the same file; programs that ignore the lock are not stopped by it.
class FileLock {
public:
    FileLock() = default;  // holds nothing

    bool held() const { return fd_.valid(); }
    void release() { fd_.reset(); }

    // Locks the regular file at `path`, waiting up to `patience` while another holds it:
    // FileError::InUse when it is still held then, ENOENT when there is no file (nothing to
    // lock yet), NotRegularFile or the system's reason otherwise. Since a save puts a new file
    // in the old one's place, the lock is taken on the file that is at `path` once locked.
    static FileLock acquire(const std::filesystem::path& path, std::chrono::milliseconds patience,
                            std::error_code& error,
                            const SystemCalls& calls = SystemCalls::posix());

private:
    explicit FileLock(FileDescriptor fd) : fd_(std::move(fd)) {}
    FileDescriptor fd_;
};

}  // namespace tunarium::fileio
