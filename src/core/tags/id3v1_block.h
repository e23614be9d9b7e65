// The 128-byte ID3v1 block at the end of an MP3 file, parsed and rendered as pure functions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tunarium::tags {

inline constexpr std::size_t kId3v1Size = 128;
using Id3v1Block = std::array<char, kId3v1Size>;

// Field widths in the block, in bytes of Windows-1252.
inline constexpr std::size_t kTextFieldWidth = 30;
inline constexpr std::size_t kYearFieldWidth = 4;

// Texts are UTF-8; `genre` is the raw genre byte.
struct Id3v1Tag {
    std::string title;
    std::string artist;
    std::string album;
    std::string year;
    std::string comment;
    std::uint8_t genre = 12;

    friend bool operator==(const Id3v1Tag&, const Id3v1Tag&) = default;
};

// True when the block starts with the marker "TAG" (case matters).
bool hasId3v1Marker(std::string_view block);

// Reads a block of exactly 128 bytes; nullopt when the marker is missing. Each text: '|' (the
// catalog's value terminator) becomes a space, bytes 0..32 are trimmed from both ends, the rest
// is Windows-1252 turned into UTF-8. The comment takes all 30 bytes (no track number).
std::optional<Id3v1Tag> parseId3v1(std::string_view block);

// Writes the block: "TAG", each text from its offset, every unused byte a space, the genre byte.
// Texts longer than their field are cut (see fitField).
Id3v1Block renderId3v1(const Id3v1Tag& tag);

// The part of a UTF-8 text that fits a field of `width` bytes in the tag: characters the code
// page cannot hold become '?', and the text is cut after `width` bytes. Returned as UTF-8.
std::string fitField(std::string_view utf8, std::size_t width);

}  // namespace tunarium::tags
