// FileDescriptor: owns one open file descriptor and closes it when it goes.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tunarium::fileio {

// Move-only; the destructor closes silently and never throws. Whoever must know whether the
// close succeeded (data written and not yet flushed) calls close() and looks at its result.
class FileDescriptor {
public:
    FileDescriptor() noexcept = default;
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }

    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }
    explicit operator bool() const noexcept { return valid(); }

    // Gives the descriptor up without closing it.
    int release() noexcept { return std::exchange(fd_, -1); }
    // Closes the descriptor held (if any) and takes `fd` instead.
    void reset(int fd = -1) noexcept {
        const int old = std::exchange(fd_, fd);
        if (old >= 0)
            ::close(old);
    }
    // Closes now; 0 or the system's error number. EINTR counts as closed (Linux frees the
    // descriptor whatever close reports).
    int close() noexcept {
        const int old = release();
        if (old < 0 || ::close(old) == 0 || errno == EINTR)
            return 0;
        return errno;
    }

private:
    int fd_ = -1;
};

}  // namespace tunarium::fileio
