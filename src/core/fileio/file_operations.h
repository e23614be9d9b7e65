// Small file operations every command that renames, deletes or unprotects a file goes through.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <system_error>

#include "core/fileio/system_calls.h"

namespace tunarium::fileio {

// Renames `from` to `to` unless something exists at `to` (then EEXIST, and nothing changed).
// Uses renameat2 with RENAME_NOREPLACE; where the file system cannot do that, a hard link to the
// new name and the removal of the old one (a file system without hard links then refuses).
std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to,
                                       const SystemCalls& calls = SystemCalls::posix());

// Removes the file (not a folder) `path`.
std::error_code removeFile(const std::filesystem::path& path,
                           const SystemCalls& calls = SystemCalls::posix());

// Sets the permission bits of `path` (symbolic links followed).
std::error_code changeMode(const std::filesystem::path& path, mode_t mode,
                           const SystemCalls& calls = SystemCalls::posix());

// True when a file exists at `path` and the user may not write it: for the user's own file, the
// owner's write bit is off (so the test holds for root too); for another's, access is refused.
bool isReadOnlyForUser(const std::filesystem::path& path);

}  // namespace tunarium::fileio
