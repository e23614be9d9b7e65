// The file operations renaming and deleting go through: renames that never replace a file, and
// deletes that spare read-only files. The system's version here; tests put fakes in its place.
#pragma once

#include <sys/stat.h>

#include <string>
#include <system_error>

namespace tunarium::edit {

class FileOperations {
public:
    virtual ~FileOperations() = default;
    // Renames `from` to `to` unless something exists at `to`: then EEXIST and nothing changed.
    virtual std::error_code renameWithoutReplacing(const std::string& from,
                                                   const std::string& to) = 0;
    // Removes the file `path` (never a folder).
    virtual std::error_code removeFile(const std::string& path) = 0;
    // True when both names lead to one file (the same name in another letter case on a file
    // system that ignores case, or two hard links).
    virtual bool sameFile(const std::string& a, const std::string& b) = 0;
    // True when a file exists at `path` and the user may not write it.
    virtual bool isReadOnly(const std::string& path) = 0;
};

// The system calls behind SystemFileOperations, so a test can make any of them fail or stand
// for a file system that lacks one. Defaults are the real calls.
struct FileCalls {
    // renameat2 with RENAME_NOREPLACE: EEXIST when `to` exists, EINVAL where the file system
    // cannot do it.
    int (*renameNoReplace)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*lstat)(const char* path, struct stat* st);

    static const FileCalls& system();
};

class SystemFileOperations : public FileOperations {
public:
    explicit SystemFileOperations(const FileCalls& calls = FileCalls::system()) : calls_(calls) {}

    // renameat2(RENAME_NOREPLACE); where the file system cannot do that, a hard link under the
    // new name and then the old name's removal (a file system without hard links refuses).
    // Neither way can replace a file, whatever another process does meanwhile.
    std::error_code renameWithoutReplacing(const std::string& from, const std::string& to) override;
    // Refuses a folder and a read-only file (EACCES), as a read-only attribute would.
    std::error_code removeFile(const std::string& path) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    bool isReadOnly(const std::string& path) override;

private:
    const FileCalls& calls_;
};

}  // namespace tunarium::edit
