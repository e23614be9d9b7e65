/*
 * Opens a path without blocking, keeps the descriptor only for a regular file, and records the
 * size and stamp from fstat at that moment. readAll then reads exactly that many bytes through the
 * retrying read loop. Once error_ is set, later read, seek and readAll calls do nothing, so
 * readRegularFile can report the error and the stamp together.
 */
#include "core/fileio/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/fileio/file_errors.h"

namespace tunarium::fileio {

FileStamp stampOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

std::optional<FileStamp> currentStamp(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
}

ReadableFile::ReadableFile(const std::filesystem::path& path, const SystemCalls& calls)
    : calls_(&calls) {
    // O_NONBLOCK: opening a fifo must not wait for a writer; it is refused below anyway.
    // O_NOCTTY: a terminal named by mistake must not become the program's.
    int fd = -1;
    do {
        fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error_ = lastSystemError();
        return;
    }
    fd_.reset(fd);
    struct stat st {};
    if (calls.fstat(fd, &st) != 0) {
        error_ = lastSystemError();
    } else if (!S_ISREG(st.st_mode)) {
        error_ = FileError::NotRegularFile;
    } else {
        size_ = static_cast<std::uint64_t>(st.st_size);
        stamp_ = stampOf(st);
    }
    // After any failure the descriptor is closed at once, so a refused folder or fifo is not held
    // open.
    if (error_)
        fd_.reset();
}

std::size_t ReadableFile::read(std::span<char> out) {
    std::size_t done = 0;
    while (!error_ && done < out.size()) {
        const ssize_t n = calls_->read(fd_.get(), out.data() + done, out.size() - done);
        // Interrupted reads are retried; a return of 0 is the end of the file and stops with what
        // has been read.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error_ = lastSystemError();
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool ReadableFile::seek(std::uint64_t offset) {
    return !error_ && ::lseek(fd_.get(), static_cast<off_t>(offset), SEEK_SET) >= 0;
}

std::optional<std::string> ReadableFile::readAll(std::size_t limit) {
    if (error_)
        return std::nullopt;
    if (size_ > limit) {
        error_ = FileError::TooLarge;
        return std::nullopt;
    }
    // What fstat reported is what is read: a file that grows meanwhile is not followed.
    std::string bytes(static_cast<std::size_t>(size_), '\0');
    // Shrinks to the count actually read, so a file truncated since fstat gives fewer bytes
    // without an error.
    bytes.resize(read(bytes));
    if (error_)
        return std::nullopt;
    return bytes;
}

FileContent readRegularFile(const std::filesystem::path& path, std::size_t limit,
                            const SystemCalls& calls) {
    ReadableFile file(path, calls);
    FileContent content;
    if (auto bytes = file.readAll(limit))
        content.bytes = std::move(*bytes);
    // When opening or fstat failed, the stamp keeps its zero default; after TooLarge it holds the
    // opened file's stamp.
    content.error = file.error();
    content.stamp = file.stamp();
    return content;
}

}  // namespace tunarium::fileio
