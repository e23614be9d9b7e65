/*
 * Estimates an MP3's playing time and formats it as text. estimateSeconds skips an ID3v2 tag and
 * finds the first frame in bytes already at hand, reading up to 64 KiB only when needed. It then
 * derives seconds from a VBR frame count or from the remaining byte count at the frame's bitrate.
 * The EstimatePlayingTime overloads format the result and turn read errors into
 * kUnknownPlayingTime.
 */
#include "core/scan/playing_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "core/scan/mpeg_frame.h"
#include "core/tags/id3v1_block.h"
#include "core/tags/tag_io_error.h"

namespace tunarium::scan {
namespace {

constexpr std::size_t kHeadSize = 4096;
constexpr std::size_t kSearchWindow = 64 * 1024;
// Enough of the first frame to reach a Xing/Info or VBRI header.
constexpr std::size_t kVbrHeaderReach = 64;

std::string readAt(const tags::Mp3File& file, std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    // The buffer shrinks to what was delivered, so near the end of the file it is shorter than
    // `count`.
    bytes.resize(file.readAt(offset, bytes));
    return bytes;
}

bool hasId3v1(const tags::Mp3File& file) {
    if (file.size() < tags::kId3v1Size)
        return false;
    std::array<char, 3> marker{};
    file.readExactly(file.size() - tags::kId3v1Size, marker);
    return tags::hasId3v1Marker(std::string_view(marker.data(), marker.size()));
}

}  // namespace

std::optional<std::uint64_t> estimateSeconds(const tags::Mp3File& file,
                                             std::optional<bool> endsWithId3v1) {
    std::array<char, kHeadSize> head;
    // The bytes the file took at opening serve when they are all there is to read here.
    const std::span<const char> taken = file.head();
    // These bytes serve when they number at least 4096 or are the whole file. Otherwise the first
    // 4096 bytes are read into `head`.
    const bool takenServe = taken.size() >= kHeadSize || taken.size() == file.size();
    const std::string_view first =
        takenServe ? std::string_view(taken.data(), std::min(taken.size(), kHeadSize))
                   : std::string_view(head.data(), file.readAt(0, head));
    // When `first` lies in `head`, the refill below may overwrite it, which does no harm because
    // `first` is not used again.
    const std::uint64_t audioStart = id3v2TagSize(first);
    // A small ID3v2 tag leaves the first frames inside the bytes already read.
    std::string_view bytes = audioStart < first.size()
                                 ? first.substr(audioStart)
                                 : std::string_view(head.data(), file.readAt(audioStart, head));

    // Most files show their first frame within the first few KiB; look further only when not.
    auto found = findFirstFrame(bytes);
    std::string window;
    // The wider read is made only when the file goes on past the bytes at hand and these are fewer
    // than 64 KiB.
    const bool moreToRead = audioStart + bytes.size() < file.size() && bytes.size() < kSearchWindow;
    if ((!found || !found->confirmed) && moreToRead) {
        window = readAt(file, audioStart, kSearchWindow);
        bytes = window;
        found = findFirstFrame(bytes);
    }
    if (!found)
        return std::nullopt;

    const FrameHeader& header = found->header;
    std::string_view frame = bytes.substr(found->offset);
    std::string frameCopy;
    // A frame near the buffer's end may be cut before its VBR tag. 64 bytes from the frame's start
    // reach either tag's count.
    if (frame.size() < kVbrHeaderReach) {
        frameCopy = readAt(file, audioStart + found->offset, kVbrHeaderReach);
        frame = frameCopy;
    }
    if (const auto frames = vbrFrameCount(frame, header)) {
        // Example: 10000 frames of 1152 samples at 44100 Hz give 11520000 / 44100 = 261 seconds.
        return static_cast<std::uint64_t>(*frames) *
               static_cast<std::uint64_t>(header.samplesPerFrame) /
               static_cast<std::uint64_t>(header.sampleRate);
    }
    // A free-format frame has bitrate 0. Using 128 kbit/s then keeps the divisor nonzero.
    const std::uint64_t kbps = header.bitrateKbps != 0 ? header.bitrateKbps : 128;
    std::uint64_t audioBytes = file.size() > audioStart ? file.size() - audioStart : 0;
    const bool id3v1 = endsWithId3v1 ? *endsWithId3v1 : hasId3v1(file);
    if (id3v1 && audioBytes >= tags::kId3v1Size)
        audioBytes -= tags::kId3v1Size;
    // Example: 4000000 audio bytes at 128 kbit/s give 32000000 / 128000 = 250 seconds.
    return audioBytes * 8 / (kbps * 1000);
}

namespace {

void appendTwoDigitsAtLeast(std::string& out, std::uint64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Only one zero is added, so an hour count of 100 or more prints all its digits.
    if (value < 10)
        out.push_back('0');
    out.append(digits, end);
}

}  // namespace

std::string formatPlayingTime(std::uint64_t seconds, std::string_view separator) {
    std::string out;
    out.reserve(6 + 2 * separator.size());
    // Example: 3725 seconds give 01, 02 and 05, which is "01:02:05" with ":".
    appendTwoDigitsAtLeast(out, seconds / 3600);
    out += separator;
    appendTwoDigitsAtLeast(out, seconds % 3600 / 60);
    out += separator;
    appendTwoDigitsAtLeast(out, seconds % 60);
    return out;
}

std::string EstimatePlayingTime(const tags::Mp3File& file, std::string_view separator,
                                std::optional<bool> endsWithId3v1) {
    try {
        const auto seconds = estimateSeconds(file, endsWithId3v1);
        return seconds ? formatPlayingTime(*seconds, separator) : std::string(kUnknownPlayingTime);
    } catch (const tags::TagIoError&) {
        return std::string(kUnknownPlayingTime);
    }
}

std::string EstimatePlayingTime(const std::string& fullFileName, std::string_view separator) {
    try {
        // Opening can also throw TagIoError. No ID3v1 hint is passed, so the estimate looks the
        // tag up itself.
        const tags::Mp3File file(fullFileName, tags::Mp3File::Mode::Read);
        return EstimatePlayingTime(file, separator);
    } catch (const tags::TagIoError&) {
        return std::string(kUnknownPlayingTime);
    }
}

}  // namespace tunarium::scan
