// Reading the files a scan adds: one file at a time, or ahead of the adding loop on a thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/fileio/file_descriptor.h"
#include "core/scan/folder_walker.h"
#include "core/tags/mp3_info.h"

namespace tunarium::scan {

// What reading one found file gave: all the adding loop needs from the file itself.
// Nothing but bytes and numbers: the texts are made by the consumer, which has time to spare.
struct FileReading {
    bool opened = false;                   // false: the file could not be opened, nothing was read
    std::uint64_t size = 0;                // when opened: its size in bytes
    tags::TagRead tag;                     // when opened; tag.failed: it could not be read
    std::optional<std::uint64_t> seconds;  // the playing-time estimate (see estimateSeconds)
};

// Reads found files one after another, keeping a folder open while consecutive files share it
// so that each file is opened by its name alone. Touches nothing but the files.
class FoundFileReader {
public:
    FoundFileReader() = default;
    FoundFileReader(const FoundFileReader&) = delete;
    FoundFileReader& operator=(const FoundFileReader&) = delete;

    FileReading read(const FoundFile& file);

private:
    int folderDescriptor(const std::string& folder);

    std::string folder_;  // the folder open as folderFd_
    fileio::FileDescriptor folderFd_;
    std::string parent_;  // the folder above it, open as parentFd_
    fileio::FileDescriptor parentFd_;
};

// A count that one thread raises and one other thread waits on. The raiser wakes the waiter only
// once the count reaches what the waiter asked for, so that a waiter far behind is not woken (two
// system calls and a switch of threads) at every step.
class WaitableCount {
public:
    std::size_t get() const { return count_.load(); }
    void raise(std::size_t to);
    void waitFor(std::size_t atLeast);

private:
    std::atomic<std::size_t> count_{0};
    std::atomic<std::size_t> wanted_{0};
};

// Reads found[order[0]], found[order[1]]... on a thread of its own, a bounded number of files
// ahead of the consumer, which takes the readings in that order on its own thread. Destroying
// it stops the reading after the file at hand and waits for the thread.
class ReadAhead {
public:
    ReadAhead(const std::vector<FoundFile>& found, std::vector<std::size_t> order);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The found index whose reading take() gives next; npos when all were taken.
    std::size_t next() const {
        return taken_ < order_.size() ? order_[taken_] : static_cast<std::size_t>(-1);
    }
    // The next reading, waiting for it when the thread has not got there yet.
    FileReading take();

private:
    struct Slot {
        FileReading reading;
        std::exception_ptr error;  // what escaped the reading (not the file's own failures)
    };
    void run(const std::stop_token& stop);

    static constexpr std::size_t kWindow = 1024;
    static constexpr std::size_t kBatch = 256;
    const std::vector<FoundFile>& found_;
    const std::vector<std::size_t> order_;
    FoundFileReader reader_;
    std::vector<Slot> slots_;
    std::size_t taken_ = 0;   // consumer's count (its own thread only)
    WaitableCount produced_;  // readings put in the slots so far
    WaitableCount released_;  // readings taken out by the consumer so far
    std::jthread thread_;     // last member: starts after the rest is ready
};

}  // namespace tunarium::scan
