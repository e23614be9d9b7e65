// Whole-file reading and crash-safe replacement of a file's content, for catalog files.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tunarium::catalog {

// The system calls a replacement makes, so a test can make any of them fail (a full disk, a
// failing flush, a rename refused). Defaults are the real POSIX calls.
struct FileSystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);

    static const FileSystemCalls& posix();
};

enum class ReplaceResult {
    Replaced,
    SideFileFailed,  // the side file could not be created, written or flushed
    RenameFailed,    // the complete side file could not take the target's place
};

// Writes `bytes` to a new side file in the target's folder, flushes it to the disk and renames
// it over `target`, so the target holds either its old content or all of `bytes`, never a part.
// On failure the side file is removed and the target is untouched. A replaced target keeps its
// permission bits; a symbolic link is followed and the file it names is replaced.
ReplaceResult replaceFileContents(const std::filesystem::path& target, std::string_view bytes,
                                  const FileSystemCalls& calls = FileSystemCalls::posix());

// True when a file exists at `path` and the user may not write it: for the user's own file, the
// owner's write bit is off (so the check holds for root too); for another's, access is refused.
bool isReadOnlyForUser(const std::filesystem::path& path);

// The whole content of a file; empty optional when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

}  // namespace tunarium::catalog
