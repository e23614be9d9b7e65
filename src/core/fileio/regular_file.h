// Reading regular files only, without blocking and within a limit, and telling when a file
// changed on disk.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "core/fileio/file_descriptor.h"
#include "core/fileio/system_calls.h"

namespace tunarium::fileio {

// What identifies a file's content on disk: a save (a new file renamed in), a write or a
// truncation changes at least one of these.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampOf(const struct stat& st);
// The stamp of the file `path` names now (symbolic links followed); nothing when there is none.
std::optional<FileStamp> currentStamp(const std::filesystem::path& path);

// A regular file open for reading. Opening never waits (a fifo would wait for a writer) and
// anything that is not a regular file once open (a folder, fifo, device, socket) is refused,
// so reading can neither hang nor go on without end.
class ReadableFile {
public:
    explicit ReadableFile(const std::filesystem::path& path,
                          const SystemCalls& calls = SystemCalls::posix());

    // Why the file could not be opened or read; see describeFileError.
    const std::error_code& error() const { return error_; }
    explicit operator bool() const { return !error_; }

    // What fstat reported at opening.
    std::uint64_t size() const { return size_; }
    const FileStamp& stamp() const { return stamp_; }

    // Reads from the current position until `out` is full or the file ends; returns the count.
    // A failing read sets error() and returns what came before it.
    std::size_t read(std::span<char> out);
    // Moves the reading position to `offset`; false when the system refuses.
    bool seek(std::uint64_t offset);
    // The rest of the file, up to the size fstat reported at opening; TooLarge when that is
    // more than `limit` bytes.
    std::optional<std::string> readAll(std::size_t limit);

private:
    const SystemCalls* calls_;
    FileDescriptor fd_;
    std::error_code error_;
    std::uint64_t size_ = 0;
    FileStamp stamp_;
};

struct FileContent {
    std::string bytes;
    std::error_code error;  // set when the file could not be read; `bytes` is then empty
    FileStamp stamp;
    explicit operator bool() const { return !error; }
};

// The whole content of the regular file `path` (as much as fstat reports at opening), refused
// (TooLarge) when that is more than `limit` bytes.
FileContent readRegularFile(const std::filesystem::path& path, std::size_t limit,
                            const SystemCalls& calls = SystemCalls::posix());

}  // namespace tunarium::fileio
