/*
 * Builds the table of real system calls once, as a function-local static, and returns that same
 * table to every caller; the two wrappers give open and renameat2 the shapes the table expects.
 */
#include "core/fileio/system_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace tunarium::fileio {
namespace {

int openFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int renameWithoutReplacing(const char* from, const char* to) {
    // AT_FDCWD makes both paths count from the current working directory.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

}  // namespace

const SystemCalls& SystemCalls::posix() {
    static const SystemCalls calls{
        &openFile, &::read,   &::write,  &::fstat,  &::fsync,
        &::close,  &::fchown, &::fchmod, &::rename, &renameWithoutReplacing,
        &::link,   &::unlink, &::chmod,  &::flock};
    return calls;
}

}  // namespace tunarium::fileio
