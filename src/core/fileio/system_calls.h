// The system calls behind every file operation of fileio, so a test can make any of them fail.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace tunarium::fileio {

// Defaults are the real POSIX calls. Each returns what the system call returns and leaves its
// reason in errno; a test replaces one entry (a full disk, a failing flush, a refused rename).
struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* data, std::size_t size);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fstat)(int fd, struct stat* st);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    int (*fchmod)(int fd, mode_t mode);
    int (*rename)(const char* from, const char* to);
    // renameat2 with RENAME_NOREPLACE: fails with EEXIST when `to` exists, with EINVAL where the
    // file system cannot do it.
    int (*renameNoReplace)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*chmod)(const char* path, mode_t mode);
    int (*flock)(int fd, int operation);

    static const SystemCalls& posix();
};

}  // namespace tunarium::fileio
