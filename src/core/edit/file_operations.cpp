/*
 * Implements the system file operations over fileio, adding a read-only refusal before any removal
 * and a file identity test by device and inode.
 */
#include "core/edit/file_operations.h"

#include <sys/stat.h>

#include "core/fileio/file_operations.h"

namespace tunarium::edit {

std::error_code SystemFileOperations::renameWithoutReplacing(const std::string& from,
                                                             const std::string& to) {
    return fileio::renameWithoutReplacing(from, to, calls_);
}

std::error_code SystemFileOperations::removeFile(const std::string& path) {
    // Checked first, so a read-only file gives permission_denied with no removal tried.
    if (isReadOnly(path))
        return std::make_error_code(std::errc::permission_denied);
    return fileio::removeFile(path, calls_);
}

bool SystemFileOperations::sameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    // lstat does not follow a symbolic link; a name that cannot be examined makes the answer
    // false.
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool SystemFileOperations::isReadOnly(const std::string& path) {
    return fileio::isReadOnlyForUser(path);
}

}  // namespace tunarium::edit
