/*
 * Wraps unlink, chmod and a rename that never replaces, calling through SystemCalls and turning
 * errno into an error code, with an empty code for success. isReadOnlyForUser alone calls stat and
 * access directly.
 */
#include "core/fileio/file_operations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/fileio/file_errors.h"

namespace tunarium::fileio {

std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to, const SystemCalls& calls) {
    if (calls.renameNoReplace(from.c_str(), to.c_str()) == 0)
        return {};
    // EINVAL and ENOSYS are taken to mean that RENAME_NOREPLACE is not supported; only those two
    // fall back to linking.
    if (errno != EINVAL && errno != ENOSYS)
        return lastSystemError();
    // No RENAME_NOREPLACE here: a link cannot replace an existing name either.
    if (calls.link(from.c_str(), to.c_str()) != 0)
        return lastSystemError();
    if (calls.unlink(from.c_str()) != 0) {
        const std::error_code error = lastSystemError();
        // Undoes the link so the file does not keep both names; the error returned is the unlink
        // failure.
        calls.unlink(to.c_str());  // back to the one name it had
        return error;
    }
    return {};
}

std::error_code removeFile(const std::filesystem::path& path, const SystemCalls& calls) {
    if (calls.unlink(path.c_str()) != 0)
        return lastSystemError();
    return {};
}

std::error_code changeMode(const std::filesystem::path& path, mode_t mode,
                           const SystemCalls& calls) {
    if (calls.chmod(path.c_str(), mode) != 0)
        return lastSystemError();
    return {};
}

bool isReadOnlyForUser(const std::filesystem::path& path) {
    struct stat st {};
    // A file that cannot be stat'ed (missing or unreachable) is reported as not read-only.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if (st.st_uid == ::geteuid())
        return (st.st_mode & S_IWUSR) == 0;
    return ::access(path.c_str(), W_OK) != 0;
}

}  // namespace tunarium::fileio
