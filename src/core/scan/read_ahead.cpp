#include "core/scan/read_ahead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/scan/playing_time.h"
#include "core/tags/tag_io_error.h"

namespace tunarium::scan {

int FoundFileReader::folderDescriptor(const std::string& folder) {
    if (folder == folder_)
        return folderFd_.get();
    folderFd_.reset();
    folder_ = folder;
    // A folder beside the last one (the next album of one artist) is opened from their common
    // parent, kept open too, rather than by walking its whole path again.
    const std::size_t leaf = folder.size() >= 2 ? folder.rfind('/', folder.size() - 2) : 0;
    if (leaf == std::string::npos || leaf == 0) {
        folderFd_.reset(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        return folderFd_.get();
    }
    const std::string_view parent(folder.data(), leaf + 1);
    if (parent != parent_) {
        parent_ = parent;
        parentFd_.reset(::open(parent_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    folderFd_.reset(parentFd_ ? ::openat(parentFd_.get(), folder_.c_str() + parent.size(),
                                         O_PATH | O_DIRECTORY | O_CLOEXEC)
                              : ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return folderFd_.get();
}

FileReading FoundFileReader::read(const FoundFile& file) {
    FileReading reading;
    // What the playing-time estimate reads first; a small file is read whole, tag included,
    // by this one read.
    std::array<char, 4096> head;
    std::optional<tags::Mp3File> mp3;
    try {
        const int folderFd = folderDescriptor(file.folder);
        if (folderFd >= 0)
            mp3.emplace(folderFd, file.name, file.fullName(), head);
        else
            mp3.emplace(file.fullName(), tags::Mp3File::Mode::Read);
    } catch (const tags::TagIoError&) {
        return reading;
    }
    reading.opened = true;
    reading.size = mp3->size();
    reading.tag = tags::readTag(*mp3);
    if (reading.tag.failed)
        return reading;
    try {
        reading.seconds = estimateSeconds(*mp3, reading.tag.tagged());
    } catch (const tags::TagIoError&) {
        // An estimate that cannot read its bytes has no result, as one that finds no frame.
    }
    return reading;
}

ReadAhead::ReadAhead(const std::vector<FoundFile>& found, std::vector<std::size_t> order)
    : found_(found),
      order_(std::move(order)),
      slots_(std::min(kWindow, order_.size())),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

ReadAhead::~ReadAhead() {
    thread_.request_stop();
    // Frees the thread should it be waiting for a slot; it then sees the stop and ends.
    released_.raise(static_cast<std::size_t>(-1));
}  // the thread is joined here, before the members it uses go

void ReadAhead::run(const std::stop_token& stop) {
    const std::size_t window = slots_.size();
    for (std::size_t k = 0; k < order_.size(); ++k) {
        // A full window: wait until half of it is free again.
        if (k >= window && released_.get() <= k - window)
            released_.waitFor(k - window + 1 + window / 2);
        if (stop.stop_requested())
            return;
        Slot& slot = slots_[k % window];
        try {
            slot.reading = reader_.read(found_[order_[k]]);
        } catch (...) {
            slot.error = std::current_exception();
        }
        produced_.raise(k + 1);
    }
}

FileReading ReadAhead::take() {
    // Behind the thread: wait until a batch is ready rather than be woken for every file.
    if (produced_.get() <= taken_)
        produced_.waitFor(std::min(taken_ + kBatch, order_.size()));
    Slot& slot = slots_[taken_ % slots_.size()];
    FileReading reading = std::move(slot.reading);
    const std::exception_ptr error = std::exchange(slot.error, nullptr);
    ++taken_;
    released_.raise(taken_);
    if (error)
        std::rethrow_exception(error);
    return reading;
}

void WaitableCount::raise(std::size_t to) {
    count_.store(to);
    if (to >= wanted_.load())
        count_.notify_one();
}

void WaitableCount::waitFor(std::size_t atLeast) {
    // The store of what is wanted comes before the look at the count, and the raiser's store
    // of the count before its look at what is wanted, so one of the two sees the other.
    wanted_.store(atLeast);
    std::size_t count = count_.load();
    while (count < atLeast) {
        count_.wait(count);
        count = count_.load();
    }
}

}  // namespace tunarium::scan
