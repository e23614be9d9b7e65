// MPEG audio frame headers, ID3v2 tag headers and Xing/Info/VBRI frame counts, read from bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tunarium::scan {

enum class MpegVersion { Mpeg1, Mpeg2, Mpeg25 };

struct FrameHeader {
    MpegVersion version = MpegVersion::Mpeg1;
    int layer = 3;           // 1, 2 or 3
    int bitrateKbps = 0;     // 0: free format
    int sampleRate = 44100;  // Hz
    bool padding = false;
    bool mono = false;
    int samplesPerFrame = 1152;
    std::uint32_t frameLength = 0;  // bytes, header included; 0 for free format

    // Same stream parameters, as the next frame of one stream must have.
    bool continues(const FrameHeader& first) const {
        return version == first.version && layer == first.layer && sampleRate == first.sampleRate;
    }
};

// Decodes four bytes as a frame header: 11 sync bits, a version, layer, bitrate index and
// sampling-rate index that are not reserved. nullopt otherwise (or with fewer than 4 bytes).
std::optional<FrameHeader> decodeFrameHeader(std::string_view bytes);

// Size of an ID3v2 tag that begins `bytes` (header, synchsafe body size and footer), or 0.
std::uint64_t id3v2TagSize(std::string_view bytes);

// The frame count of a Xing/Info or VBRI header inside the frame that starts `frame`; nullopt
// when there is none, it carries no count, or the count is 0.
std::optional<std::uint32_t> vbrFrameCount(std::string_view frame, const FrameHeader& header);

// The first frame header in `bytes`. A header is preferred when the next frame's header follows
// at its computed length; a candidate whose successor lies inside `bytes` but is no matching
// header is taken for a false sync. When no candidate is confirmed, the first valid one is
// returned with `confirmed` false.
struct FoundFrame {
    std::size_t offset = 0;  // in `bytes`
    FrameHeader header;
    bool confirmed = true;  // false: a successor was looked for and not found
};
std::optional<FoundFrame> findFirstFrame(std::string_view bytes);

}  // namespace tunarium::scan
