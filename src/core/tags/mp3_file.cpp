#include "core/tags/mp3_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/tags/tag_io_error.h"

namespace tunarium::tags {

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

Mp3File::Mp3File(std::string path, Mode mode) : path_(std::move(path)) {
    open(AT_FDCWD, path_.c_str(), mode);
}

Mp3File::Mp3File(int folderFd, const std::string& name, std::string path, Mode mode)
    : path_(std::move(path)) {
    openat(folderFd, name.c_str(), mode);
    // A folder walk has just found this name to be a regular file, so the size is taken by
    // seeking to the end, cheaper than a full stat. Should it have become a pipe or a device
    // meanwhile, the seek or the first read fails.
    const off_t end = ::lseek(fd_.get(), 0, SEEK_END);
    if (end < 0)
        fail(errno);
    size_ = static_cast<std::uint64_t>(end);
}

Mp3File::Mp3File(int folderFd, const std::string& name, std::string path, std::span<char> head)
    : path_(std::move(path)) {
    openat(folderFd, name.c_str(), Mode::Read);
    ssize_t n = 0;
    do {
        n = ::pread(fd_.get(), head.data(), head.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        // Reported by the first read, as a file that opens but cannot be read always was.
        headError_ = errno;
    } else {
        head_ = head.first(static_cast<std::size_t>(n));
        if (head_.size() < head.size()) {
            size_ = head_.size();
            return;
        }
    }
    // As above: a walk has just found a regular file, so seeking to the end gives the size.
    const off_t end = ::lseek(fd_.get(), 0, SEEK_END);
    if (end < 0)
        fail(errno);
    size_ = static_cast<std::uint64_t>(end);
}

void Mp3File::openat(int folderFd, const char* name, Mode mode) {
    // O_NONBLOCK: opening a pipe must not wait for a writer (regular files ignore it).
    const int flags = (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = -1;
    do {
        fd = ::openat(folderFd, name, flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fail(errno);
    fd_.reset(fd);
}

void Mp3File::open(int folderFd, const char* name, Mode mode) {
    openat(folderFd, name, mode);
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0)
        fail(errno);
    if (!S_ISREG(st.st_mode)) {
        // A folder, device or pipe is no audio file; reading a pipe could block for ever.
        fail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

void Mp3File::fail(int errorNumber) const {
    throw TagIoError(errorNumber, path_);
}

std::size_t Mp3File::readAt(std::uint64_t offset, std::span<char> out) const {
    if (headError_ != 0)
        fail(headError_);
    std::size_t done = 0;
    if (offset < head_.size()) {
        done = std::min<std::uint64_t>(out.size(), head_.size() - offset);
        std::memcpy(out.data(), head_.data() + offset, done);
    }
    // Nothing lies past the size seen at opening; asking would cost a read that returns 0.
    while (done < out.size() && offset + done < size_) {
        const ssize_t n = ::pread(fd_.get(), out.data() + done, out.size() - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void Mp3File::readExactly(std::uint64_t offset, std::span<char> out) const {
    if (readAt(offset, out) != out.size())
        fail(EIO);
}

void Mp3File::writeAt(std::uint64_t offset, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_.get(), bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (offset + bytes.size() > size_)
        size_ = offset + bytes.size();
}

void Mp3File::truncate(std::uint64_t newSize) {
    if (::ftruncate(fd_.get(), static_cast<off_t>(newSize)) != 0)
        fail(errno);
    size_ = newSize;
}

void Mp3File::close() {
    if (const int error = fd_.close())
        fail(error);
}

}  // namespace tunarium::tags
