// An open MP3 file with positioned reads and writes; failures raise TagIoError.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/fileio/file_descriptor.h"

namespace tunarium::tags {

// True when `path` names an existing entry that is not a folder (symbolic links followed).
bool fileExists(const std::string& path);

class Mp3File {
public:
    enum class Mode { Read, ReadWrite };

    // Opens the file; TagIoError when the system refuses.
    Mp3File(std::string path, Mode mode);
    // Opens `name` inside the folder open as `folderFd` (saves walking the whole path again when
    // many files of one folder are read); `path` is the full name errors and path() report. For
    // names a folder walk has just found as regular files.
    Mp3File(int folderFd, const std::string& name, std::string path, Mode mode);
    // The same for reading, taking the file's first head.size() bytes into `head` at once; later
    // reads of that range are served from memory (`head` must outlive the object). A regular file
    // reads short only at its end, so a short head is the whole file and gives the size without
    // asking the system again: a small file costs one read in all. A failed head read is reported
    // by the first readAt, so the open itself fails only when the file cannot be opened.
    Mp3File(int folderFd, const std::string& name, std::string path, std::span<char> head);
    Mp3File(const Mp3File&) = delete;
    Mp3File& operator=(const Mp3File&) = delete;

    const std::string& path() const { return path_; }
    // Size in bytes at the time of opening, updated by append and truncate.
    std::uint64_t size() const { return size_; }
    // The bytes read at opening by the head-taking constructor; empty otherwise.
    std::span<const char> head() const { return head_; }

    // Reads up to out.size() bytes at `offset`; returns how many were read (fewer at the end).
    std::size_t readAt(std::uint64_t offset, std::span<char> out) const;
    // Reads exactly out.size() bytes at `offset`, else TagIoError.
    void readExactly(std::uint64_t offset, std::span<char> out) const;
    void writeAt(std::uint64_t offset, std::string_view bytes);
    void truncate(std::uint64_t newSize);
    // Closes now, reporting a failure; otherwise it closes silently when the object goes.
    void close();

private:
    void openat(int folderFd, const char* name, Mode mode);
    void open(int folderFd, const char* name, Mode mode);
    [[noreturn]] void fail(int errorNumber) const;
    std::string path_;
    // Held from the moment it is open: a constructor that fails after opening closes it.
    fileio::FileDescriptor fd_;
    std::uint64_t size_ = 0;
    std::span<const char> head_;
    int headError_ = 0;  // the head could not be read: every read fails with this
};

}  // namespace tunarium::tags
