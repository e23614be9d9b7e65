#include "core/edit/file_operations.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "core/catalog/file_access.h"

namespace tunarium::edit {
namespace {

int renameat2NoReplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The file system has no renameat2 flags (EINVAL), or the kernel no renameat2 at all.
bool cannotRenameWithoutReplacing(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

}  // namespace

const FileCalls& FileCalls::system() {
    static const FileCalls calls{&renameat2NoReplace, &::link, &::unlink, &::lstat};
    return calls;
}

std::error_code SystemFileOperations::renameWithoutReplacing(const std::string& from,
                                                             const std::string& to) {
    if (calls_.renameNoReplace(from.c_str(), to.c_str()) == 0)
        return {};
    const std::error_code renameError = lastError();
    if (!cannotRenameWithoutReplacing(renameError.value()))
        return renameError;
    // link() fails with EEXIST rather than replace anything at `to`.
    if (calls_.link(from.c_str(), to.c_str()) != 0) {
        const std::error_code linkError = lastError();
        // No hard links here either: the rename cannot be made safely, so it is not made.
        return linkError.value() == EPERM || linkError.value() == EOPNOTSUPP ? renameError
                                                                             : linkError;
    }
    if (calls_.unlink(from.c_str()) != 0) {
        const std::error_code unlinkError = lastError();
        calls_.unlink(to.c_str());  // back to the one old name
        return unlinkError;
    }
    return {};
}

std::error_code SystemFileOperations::removeFile(const std::string& path) {
    struct stat st {};
    if (calls_.lstat(path.c_str(), &st) != 0)
        return lastError();
    if (S_ISDIR(st.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (isReadOnly(path))
        return std::make_error_code(std::errc::permission_denied);
    if (calls_.unlink(path.c_str()) != 0)
        return lastError();
    return {};
}

bool SystemFileOperations::sameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return calls_.lstat(a.c_str(), &sa) == 0 && calls_.lstat(b.c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SystemFileOperations::isReadOnly(const std::string& path) {
    return catalog::isReadOnlyForUser(path);
}

}  // namespace tunarium::edit
