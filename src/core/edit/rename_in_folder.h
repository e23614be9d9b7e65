// Giving a file a new name in its folder, never replacing another file and never losing one.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "core/edit/file_operations.h"

namespace tunarium::edit {

// The longest file name the Linux file systems take, in bytes.
inline constexpr std::size_t kNameMax = 255;

// Whether `name` can be a file's new name: not empty, not "." or "..", not ".mp3" alone (in any
// letter case), without "/" or NUL, and at most kNameMax bytes.
bool isUsableFileName(std::string_view name);

// Renames `folder` + `name` to `folder` + `newName` (`folder` ends with "/"). A folder that is
// not absolute names no file (ENOENT). The same name is done at once; a name that is not usable
// fails with EINVAL (ENAMETOOLONG when too long); a new name that already leads to the same file
// (only the letter case differs, on a file system that ignores case) goes through a temporary name;
// any other file at the new name fails with EEXIST. On failure both names stand as they were.
std::error_code renameInFolder(FileOperations& files, const std::string& folder,
                               const std::string& name, const std::string& newName);

}  // namespace tunarium::edit
