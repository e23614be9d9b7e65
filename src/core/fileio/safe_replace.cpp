#include "core/fileio/safe_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/fileio/file_errors.h"
#include "core/fileio/file_operations.h"

namespace tunarium::fileio {
namespace {

constexpr std::size_t kMaxNamePart = 180;
constexpr std::string_view kSavingMark = ".saving-";
constexpr int kMaxLinkHops = 40;  // as the kernel allows

// Eight hexadecimal digits standing for this host, so that side files another host left in a
// shared folder are never judged by this host's process table.
const std::string& hostTag() {
    static const std::string tag = [] {
        char name[HOST_NAME_MAX + 1] = {};
        ::gethostname(name, sizeof name - 1);
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char* p = name; *p != '\0'; ++p) {
            hash ^= static_cast<unsigned char>(*p);
            hash *= 16777619u;
        }
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", hash);
        return std::string(hex);
    }();
    return tag;
}

// At most `max` bytes of `name`, not ending inside a UTF-8 sequence.
std::string_view cutAtCharacter(std::string_view name, std::size_t max) {
    if (name.size() <= max)
        return name;
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

// Everything of a side file's name before the process number.
std::string stemOf(std::string_view targetName) {
    std::string stem = ".";
    stem += cutAtCharacter(targetName, kMaxNamePart);
    stem += kSavingMark;
    stem += hostTag();
    stem += '-';
    return stem;
}

bool processRuns(long pid) {
    // EPERM: it runs, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process number of a side file's name that begins with the stem: "<pid>-<serial>".
std::optional<long> pidOfSideFile(std::string_view rest) {
    long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (ec != std::errc() || pid <= 0 || end == rest.data() + rest.size() || *end != '-')
        return std::nullopt;
    return pid;
}

// The file `requested` stands for once symbolic links are followed; a link to a file that does
// not exist yet stands for that file.
std::error_code resolveLinks(const std::filesystem::path& requested,
                             std::filesystem::path& resolved) {
    std::filesystem::path current = requested;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return lastSystemError();
            resolved = current;
            return {};
        }
        if (!S_ISLNK(st.st_mode)) {
            resolved = current;
            return {};
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0)
            return lastSystemError();
        link.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(link);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return {ELOOP, std::generic_category()};
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void syncFolder(const std::filesystem::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.get());
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

std::string sideFileName(std::string_view targetName, long pid, unsigned serial) {
    std::string name = stemOf(targetName);
    name += std::to_string(pid);
    name += '-';
    name += std::to_string(serial);
    return name;
}

std::size_t removeStaleSideFiles(const std::filesystem::path& target, const SystemCalls& calls) {
    const std::filesystem::path folder = folderOf(target);
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return 0;
    const std::string stem = stemOf(target.filename().native());
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(stem))
            continue;
        const auto pid = pidOfSideFile(name.substr(stem.size()));
        if (pid && !processRuns(*pid) && calls.unlink((folder / name).c_str()) == 0)
            ++removed;
    }
    return removed;
}

FileReplacement::FileReplacement(const std::filesystem::path& target, const SystemCalls& calls)
    : calls_(calls) {
    error_ = resolveLinks(target, target_);
    if (!error_)
        open();
}

FileReplacement::~FileReplacement() {
    if (!committed_)
        discard();
}

void FileReplacement::open() {
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        // A folder, fifo or device is not replaced by a file.
        error_ = FileError::NotRegularFile;
        return;
    }
    removeStaleSideFiles(target_, calls_);

    static std::atomic<unsigned> serial{0};
    const std::filesystem::path folder = folderOf(target_);
    int fd = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        side_ = folder / sideFileName(target_.filename().native(), ::getpid(), serial++);
        fd = calls_.open(side_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error_ = lastSystemError();
        side_.clear();
        return;
    }
    fd_.reset(fd);
    if (!exists)
        return;
    // Owner and group first: changing them clears the set-ID bits, which the mode restores.
    // Only root may give a file away; anyone may give it a group of their own.
    if (calls_.fchown(fd, existing.st_uid, existing.st_gid) != 0)
        calls_.fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    if (calls_.fchmod(fd, existing.st_mode & 07777) != 0) {
        error_ = lastSystemError();
        discard();
    }
}

void FileReplacement::discard() {
    fd_.reset();
    if (!side_.empty())
        calls_.unlink(side_.c_str());
    side_.clear();
}

bool FileReplacement::write(std::string_view bytes) {
    while (!error_ && !bytes.empty()) {
        const ssize_t n = calls_.write(fd_.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error_ = lastSystemError();
        } else if (n == 0) {
            error_ = std::error_code(ENOSPC, std::generic_category());
        } else {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    if (error_)
        discard();
    return !error_;
}

ReplaceOutcome FileReplacement::commit(ReplaceMode mode) {
    ReplaceOutcome outcome;
    if (!error_ && calls_.fsync(fd_.get()) != 0)
        error_ = lastSystemError();
    struct stat st {};
    if (!error_ && calls_.fstat(fd_.get(), &st) == 0)
        outcome.stamp = stampOf(st);
    // Closed through the seam: a failing close can mean data that never reached the disk.
    const int fd = fd_.release();
    if (fd >= 0 && calls_.close(fd) != 0 && errno != EINTR && !error_)
        error_ = lastSystemError();
    if (error_) {
        discard();
        outcome.result = ReplaceResult::SideFileFailed;
        outcome.error = error_;
        return outcome;
    }
    std::error_code renamed;
    if (mode == ReplaceMode::CreateOnly) {
        renamed = renameWithoutReplacing(side_, target_, calls_);
    } else if (calls_.rename(side_.c_str(), target_.c_str()) != 0) {
        renamed = lastSystemError();
    }
    if (renamed) {
        error_ = renamed;
        discard();
        outcome.result = renamed == std::errc::file_exists ? ReplaceResult::TargetExists
                                                           : ReplaceResult::RenameFailed;
        outcome.error = renamed;
        return outcome;
    }
    committed_ = true;
    side_.clear();
    syncFolder(folderOf(target_));
    return outcome;
}

ReplaceOutcome replaceFileContents(const std::filesystem::path& target, std::string_view bytes,
                                   const SystemCalls& calls, ReplaceMode mode) {
    FileReplacement replacement(target, calls);
    if (!replacement.write(bytes)) {
        ReplaceOutcome outcome;
        outcome.result = ReplaceResult::SideFileFailed;
        outcome.error = replacement.error();
        return outcome;
    }
    return replacement.commit(mode);
}

}  // namespace tunarium::fileio
