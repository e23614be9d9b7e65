/*
 * Reads the start of an MPEG audio stream from byte views and keeps no state. decodeFrameHeader
 * turns four bytes into a FrameHeader with rate, bitrate and computed frame length. findFirstFrame
 * scans for such a header and checks it against the one that should follow at that length.
 * vbrFrameCount reads the frame count a Xing/Info or VBRI header keeps inside the first frame.
 * id3v2TagSize gives how many bytes precede the audio.
 */
#include "core/scan/mpeg_frame.h"

#include <array>

namespace tunarium::scan {
namespace {

using BitrateRow = std::array<int, 15>;  // index 0 is free format

// Each row is indexed by the header's four-bit bitrate index. Index 15 is rejected before any row
// is read, so 15 entries suffice.
constexpr BitrateRow kMpeg1Layer1 = {0,   32,  64,  96,  128, 160, 192, 224,
                                     256, 288, 320, 352, 384, 416, 448};
constexpr BitrateRow kMpeg1Layer2 = {0,   32,  48,  56,  64,  80,  96, 112,
                                     128, 160, 192, 224, 256, 320, 384};
constexpr BitrateRow kMpeg1Layer3 = {0,   32,  40,  48,  56,  64,  80, 96,
                                     112, 128, 160, 192, 224, 256, 320};
constexpr BitrateRow kMpeg2Layer1 = {0,   32,  48,  56,  64,  80,  96, 112,
                                     128, 144, 160, 176, 192, 224, 256};
// MPEG-2 and MPEG-2.5, Layers II and III (the low sampling frequency table).
constexpr BitrateRow kMpeg2Layer23 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

// MPEG-2 halves and MPEG-2.5 quarters these, so rate index 0 gives 44100, 22050 or 11025 Hz.
constexpr std::array<int, 3> kMpeg1Rates = {44100, 48000, 32000};

std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// Xing/Info sits after the side information, whose size depends on version and channels.
std::size_t xingOffset(const FrameHeader& h) {
    // MPEG-1 stereo puts the tag 4 + 32 = 36 bytes into the frame and mono at 21. MPEG-2 and 2.5
    // put it at 21 for stereo and 13 for mono.
    if (h.version == MpegVersion::Mpeg1)
        return 4 + (h.mono ? 17 : 32);
    return 4 + (h.mono ? 9 : 17);
}

}  // namespace

std::optional<FrameHeader> decodeFrameHeader(std::string_view bytes) {
    if (bytes.size() < 4)
        return std::nullopt;
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    const auto b2 = static_cast<unsigned char>(bytes[2]);
    const auto b3 = static_cast<unsigned char>(bytes[3]);
    // All 11 sync bits must be set: the whole first byte and the top three bits of the second.
    if (b0 != 0xFF || (b1 & 0xE0) != 0xE0)
        return std::nullopt;
    const int versionBits = (b1 >> 3) & 3;
    const int layerBits = (b1 >> 1) & 3;
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    // These are the reserved field values. Any one of them means the four bytes are not a header.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    FrameHeader h;
    h.version = versionBits == 3   ? MpegVersion::Mpeg1
                : versionBits == 2 ? MpegVersion::Mpeg2
                                   : MpegVersion::Mpeg25;
    // Layer bits count down: 3 is Layer I, 2 is Layer II and 1 is Layer III.
    h.layer = 4 - layerBits;
    const bool mpeg1 = h.version == MpegVersion::Mpeg1;
    const BitrateRow& row = mpeg1 ? (h.layer == 1   ? kMpeg1Layer1
                                     : h.layer == 2 ? kMpeg1Layer2
                                                    : kMpeg1Layer3)
                                  : (h.layer == 1 ? kMpeg2Layer1 : kMpeg2Layer23);
    h.bitrateKbps = row[bitrateIndex];
    h.sampleRate = kMpeg1Rates[rateIndex] / (mpeg1 ? 1 : h.version == MpegVersion::Mpeg2 ? 2 : 4);
    h.padding = (b2 & 0x02) != 0;
    // Channel mode 3 is single channel, which shortens the side information that xingOffset skips.
    h.mono = (b3 >> 6) == 3;
    h.samplesPerFrame = h.layer == 1 ? 384 : (h.layer == 3 && !mpeg1) ? 576 : 1152;
    if (h.bitrateKbps != 0) {
        const std::uint32_t bps = static_cast<std::uint32_t>(h.bitrateKbps) * 1000;
        const auto rate = static_cast<std::uint32_t>(h.sampleRate);
        if (h.layer == 1)
            h.frameLength = (12 * bps / rate + (h.padding ? 1 : 0)) * 4;
        else
            h.frameLength = static_cast<std::uint32_t>(h.samplesPerFrame) / 8 * bps / rate +
                            (h.padding ? 1 : 0);
    }
    return h;
}

std::uint64_t id3v2TagSize(std::string_view bytes) {
    if (bytes.size() < 10 || bytes.substr(0, 3) != "ID3")
        return 0;
    const auto flags = static_cast<unsigned char>(bytes[5]);
    std::uint64_t size = 0;
    for (int i = 6; i < 10; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b & 0x80)
            return 0;  // not synchsafe: no ID3v2 header
        size = size << 7 | b;
    }
    // Each size byte adds seven bits: 00 00 02 01 gives 2 * 128 + 1 = 257, so the tag spans 267
    // bytes, or 277 when flag 0x10 announces a footer.
    return 10 + size + ((flags & 0x10) ? 10 : 0);
}

std::optional<std::uint32_t> vbrFrameCount(std::string_view frame, const FrameHeader& header) {
    const std::size_t x = xingOffset(header);
    // The check covers 12 bytes: the id, a flags word whose bit 0 says a count follows, and the
    // count.
    if (frame.size() >= x + 12) {
        const auto id = frame.substr(x, 4);
        if (id == "Xing" || id == "Info") {
            const std::uint32_t flags = bigEndian32(frame, x + 4);
            if ((flags & 1) == 0)
                return std::nullopt;
            const std::uint32_t frames = bigEndian32(frame, x + 8);
            if (frames == 0)
                return std::nullopt;
            return frames;
        }
    }
    // VBRI always sits 32 bytes after the header: id, version, delay, quality, bytes, frames.
    constexpr std::size_t v = 4 + 32;
    if (frame.size() >= v + 18 && frame.substr(v, 4) == "VBRI") {
        // The count lies 14 bytes in, past the four-byte id, the two-byte version, delay and
        // quality, and the four-byte byte count.
        const std::uint32_t frames = bigEndian32(frame, v + 14);
        if (frames == 0)
            return std::nullopt;
        return frames;
    }
    return std::nullopt;
}

std::optional<FoundFrame> findFirstFrame(std::string_view bytes) {
    std::optional<FoundFrame> firstValid;
    // Only a 0xFF byte can start a header, so the scan jumps from one to the next.
    for (std::size_t pos = bytes.find('\xFF'); pos != std::string_view::npos;
         pos = bytes.find('\xFF', pos + 1)) {
        const auto header = decodeFrameHeader(bytes.substr(pos));
        if (!header)
            continue;
        if (!firstValid)
            firstValid = FoundFrame{pos, *header, false};
        // Free format gives no length to locate the successor by, so the header is taken as it
        // stands.
        if (header->frameLength == 0)
            return FoundFrame{pos, *header};  // free format
        const std::size_t next = pos + header->frameLength;
        if (next + 4 > bytes.size()) {
            // The successor lies beyond what was read: nothing speaks against this one.
            return FoundFrame{pos, *header};
        }
        const auto following = decodeFrameHeader(bytes.substr(next));
        if (following && following->continues(*header))
            return FoundFrame{pos, *header};
    }
    // Every candidate had a mismatching successor inside the buffer, so the earliest comes back
    // unconfirmed. When no four bytes decode, nothing comes back.
    return firstValid;
}

}  // namespace tunarium::scan
