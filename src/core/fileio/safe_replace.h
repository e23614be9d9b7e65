// Replacing a file's content so that it holds either the old or the whole new content, never a
// part: a side file beside it, flushed to the disk and renamed over it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/fileio/file_descriptor.h"
#include "core/fileio/regular_file.h"
#include "core/fileio/system_calls.h"

namespace tunarium::fileio {

enum class ReplaceResult {
    Replaced,
    SideFileFailed,  // the side file could not be created, written or flushed
    RenameFailed,    // the complete side file could not take the target's place
    TargetExists,    // CreateOnly, and a file appeared at the target meanwhile
};

enum class ReplaceMode {
    ReplaceExisting,  // whatever is at the target is replaced
    CreateOnly,       // the target must not exist (it did not when the caller looked)
};

struct ReplaceOutcome {
    ReplaceResult result = ReplaceResult::Replaced;
    std::error_code error;  // the reason when it failed
    FileStamp stamp;        // the new file's, when replaced
    bool ok() const { return result == ReplaceResult::Replaced; }
};

// One replacement of `target`'s content, written in pieces. The target is the file a symbolic
// link names (links followed, so the link stays a link). The side file is created in the
// target's folder under a hidden name that fits any file system's 255-byte limit, with the
// target's owner and group where the system permits and its permission bits; side files of
// the same target left behind by processes that have ended (killed during a save) are removed
// first. Destroying the object before commit() removes the side file; the target is then
// untouched.
class FileReplacement {
public:
    explicit FileReplacement(const std::filesystem::path& target,
                             const SystemCalls& calls = SystemCalls::posix());
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False once anything failed; error() says why.
    bool ok() const { return !error_; }
    const std::error_code& error() const { return error_; }
    // The file that will be replaced, symbolic links resolved.
    const std::filesystem::path& target() const { return target_; }

    // Appends to the side file; false (and error()) when the side file failed.
    bool write(std::string_view bytes);
    // Flushes the side file to the disk and renames it over the target. After a failure the
    // side file is gone and the target as it was.
    ReplaceOutcome commit(ReplaceMode mode = ReplaceMode::ReplaceExisting);

private:
    void open();
    void discard();

    const SystemCalls& calls_;
    std::filesystem::path target_;
    std::filesystem::path side_;
    FileDescriptor fd_;
    std::error_code error_;
    bool committed_ = false;
};

// Replaces `target`'s content by `bytes` in one go, as FileReplacement does.
ReplaceOutcome replaceFileContents(const std::filesystem::path& target, std::string_view bytes,
                                   const SystemCalls& calls = SystemCalls::posix(),
                                   ReplaceMode mode = ReplaceMode::ReplaceExisting);

// The hidden side-file name used for a target named `targetName` by process `pid`, save number
// `serial`: "." + the name (cut to at most 180 bytes, at a character boundary) + ".saving-" +
// this host's tag + "-" + pid + "-" + serial. At most 230 bytes.
std::string sideFileName(std::string_view targetName, long pid, unsigned serial);

// Removes the side files of `target` left in its folder by processes of this host that no
// longer run; returns how many. FileReplacement calls it before each save.
std::size_t removeStaleSideFiles(const std::filesystem::path& target,
                                 const SystemCalls& calls = SystemCalls::posix());

}  // namespace tunarium::fileio
