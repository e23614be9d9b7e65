/*
 * Replaces a file's content so a crash leaves either the old or the new bytes, and reads whole
 * files, over POSIX calls. replaceFileContents resolves a symbolic link, creates a uniquely named
 * side file beside the target through the given FileSystemCalls, copies the old permission bits
 * onto it, writes, flushes and closes it, then renames it over the target and flushes the folder.
 * A failing step after the side file exists unlinks it. readFileBytes sizes its buffer from fstat
 * and grows it while reading, so a file longer than stat said is still read to its end.
 */
#include "core/catalog/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tunarium::catalog {
namespace {

int openFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

// Unique among the processes and the saves of this process; the name starts with a dot so a
// file browser does not show a save in progress.
std::filesystem::path sideFileName(const std::filesystem::path& target, int attempt) {
    // Shared by every save in the process; the post-increment gives two saves of one process
    // different names even when their attempt numbers match.
    static std::atomic<unsigned> counter{0};
    // Appended piece by piece: "." + string trips a false -Wrestrict in g++ 12 at -O3.
    std::string name = ".";
    name += target.filename().string();
    // For example, target "/m/cat.tun", process 42, counter 0 and attempt 0 give
    // "/m/.cat.tun.saving-42-0-0".
    name += ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(attempt);
    return target.parent_path() / name;
}

// Loops because write may store fewer bytes than asked; an interrupted call is retried, while any
// other error or a write of zero bytes gives false.
bool writeAll(const FileSystemCalls& calls, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void syncFolder(const std::filesystem::path& folder) {
    // An empty parent (a bare file name) means the current folder; a failure to open or flush the
    // folder is ignored.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

const FileSystemCalls& FileSystemCalls::posix() {
    static const FileSystemCalls calls{&openFile, &::write, &::fsync, &::close, &::rename};
    return calls;
}

ReplaceResult replaceFileContents(const std::filesystem::path& requested, std::string_view bytes,
                                  const FileSystemCalls& calls) {
    std::error_code ec;
    std::filesystem::path target = requested;
    // Only a link is resolved; when resolving fails the link's own path stays the target, and the
    // rename then replaces the link itself.
    if (std::filesystem::is_symlink(requested, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(requested, ec);
        if (!ec)
            target = resolved;
    }
    struct stat existing {};
    // The mode is taken before the side file exists; with no target the side file keeps 0666 less
    // the umask.
    const bool exists = ::stat(target.c_str(), &existing) == 0;

    std::filesystem::path side;
    int fd = -1;
    // O_EXCL refuses a name already taken; only that case (EEXIST) moves on to the next attempt,
    // up to 100, and any other error stops at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        side = sideFileName(target, attempt);
        fd = calls.open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return ReplaceResult::SideFileFailed;

    bool ok = true;
    if (exists)
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && writeAll(calls, fd, bytes) && calls.fsync(fd) == 0;
    // Close runs whatever ok holds, so the descriptor is released on every path, and a failing
    // close fails the save too.
    ok = calls.close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(side.c_str());
        return ReplaceResult::SideFileFailed;
    }
    // The side file lies in the target's folder, so the rename stays on one file system and swaps
    // the name in one step.
    if (calls.rename(side.c_str(), target.c_str()) != 0) {
        ::unlink(side.c_str());
        return ReplaceResult::RenameFailed;
    }
    syncFolder(target.parent_path());
    return ReplaceResult::Replaced;
}

bool isReadOnlyForUser(const std::filesystem::path& path) {
    struct stat st {};
    // A path that cannot be stat'ed (no file there) is not reported read-only.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if (st.st_uid == ::geteuid())
        return (st.st_mode & S_IWUSR) == 0;
    return ::access(path.c_str(), W_OK) != 0;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::size_t expected = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        expected = static_cast<std::size_t>(st.st_size);
    // Read straight into the string; grow it when the file turns out longer than it was.
    std::string bytes(expected + 1, '\0');
    std::size_t used = 0;
    bool ok = true;
    for (;;) {
        // A full buffer grows to twice its size plus 4096, e.g. 1 byte becomes 4098.
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2 + 4096);
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        // Zero means end of file; an error also ends the loop, and the bytes read so far are then
        // dropped.
        if (n <= 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    bytes.resize(used);
    return bytes;
}

}  // namespace tunarium::catalog
