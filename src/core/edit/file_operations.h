// The file operations renaming and deleting go through: renames that never replace a file, and
// deletes that spare read-only files. The system's version (over fileio) here; tests put fakes
// in its place.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "core/fileio/system_calls.h"

namespace tunarium::edit {

// Whether a record's file name may be acted on: only an absolute name. A record whose folder is
// empty or another system's (a Windows drive letter) names no file here, and must never reach one
// in the current folder.
inline bool isAbsoluteName(std::string_view name) {
    return !name.empty() && name.front() == '/';
}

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

class SystemFileOperations : public FileOperations {
public:
    explicit SystemFileOperations(const fileio::SystemCalls& calls = fileio::SystemCalls::posix())
        : calls_(calls) {}

    // renameat2(RENAME_NOREPLACE); where the file system cannot do that, a hard link under the
    // new name and then the old name's removal (a file system without hard links refuses).
    // Neither way can replace a file, whatever another process does meanwhile.
    std::error_code renameWithoutReplacing(const std::string& from, const std::string& to) override;
    // Refuses a folder (as unlink does) and a read-only file (EACCES, as a read-only attribute
    // would).
    std::error_code removeFile(const std::string& path) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    bool isReadOnly(const std::string& path) override;

private:
    const fileio::SystemCalls& calls_;
};

}  // namespace tunarium::edit
