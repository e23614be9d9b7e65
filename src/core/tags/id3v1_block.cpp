/*
 * Converts between the fixed 128-byte ID3v1 block and an Id3v1Tag of UTF-8 texts. Each text field
 * sits at a fixed offset after the three-byte marker. Reading trims a field and decodes it from
 * Windows-1252; writing encodes each text into a block prefilled with spaces. fitField does the
 * same encode-and-cut as rendering, so a caller can show beforehand what will be stored.
 */
#include "core/tags/id3v1_block.h"

#include <algorithm>

#include "core/text/encoding.h"

namespace tunarium::tags {
namespace {

// Title, artist and album take 30 bytes each from offset 3, the year takes 4 bytes at 93, the
// comment takes 30 at 97, and the genre is the last byte, at 127.
constexpr std::size_t kTitleOffset = 3;
constexpr std::size_t kArtistOffset = 33;
constexpr std::size_t kAlbumOffset = 63;
constexpr std::size_t kYearOffset = 93;
constexpr std::size_t kCommentOffset = 97;
constexpr std::size_t kGenreOffset = 127;

// '|' becomes a space before trimming, so it is trimmed at the ends like the controls.
bool isTrimmed(char c) {
    // Every control byte and the space are trimmed, so "Song" followed by NUL padding reads as
    // "Song".
    return static_cast<unsigned char>(c) <= 32 || c == '|';
}

std::string readText(std::string_view block, std::size_t offset, std::size_t width) {
    std::string_view raw = block.substr(offset, width);
    while (!raw.empty() && isTrimmed(raw.front()))
        raw.remove_prefix(1);
    while (!raw.empty() && isTrimmed(raw.back()))
        raw.remove_suffix(1);
    // Pure ASCII is copied as it is; only a field holding bytes of 0x80 or more goes through the
    // code-page conversion.
    const bool ascii = std::all_of(raw.begin(), raw.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string out = ascii ? std::string(raw) : text::cp1252ToUtf8(raw);
    // Replaced after trimming, so a '|' inside the text becomes a space while those at the ends
    // are already gone.
    std::replace(out.begin(), out.end(), '|', ' ');
    return out;
}

void writeText(Id3v1Block& block, std::size_t offset, std::size_t width, std::string_view utf8) {
    const std::string bytes = text::utf8ToCp1252(utf8);
    // Encoded bytes beyond width are dropped, and a shorter text leaves the block's spaces after
    // it.
    std::copy_n(bytes.begin(), std::min(bytes.size(), width), block.begin() + offset);
}

}  // namespace

bool hasId3v1Marker(std::string_view block) {
    return block.substr(0, 3) == "TAG";
}

std::optional<Id3v1Tag> parseId3v1(std::string_view block) {
    // Anything but exactly 128 bytes is rejected, even a longer buffer that starts with "TAG".
    if (block.size() != kId3v1Size || !hasId3v1Marker(block))
        return std::nullopt;
    Id3v1Tag tag;
    tag.title = readText(block, kTitleOffset, kTextFieldWidth);
    tag.artist = readText(block, kArtistOffset, kTextFieldWidth);
    tag.album = readText(block, kAlbumOffset, kTextFieldWidth);
    tag.year = readText(block, kYearOffset, kYearFieldWidth);
    tag.comment = readText(block, kCommentOffset, kTextFieldWidth);
    // The genre byte is kept raw, including values past the genre list; the unsigned cast keeps
    // bytes above 127 intact.
    tag.genre = static_cast<std::uint8_t>(block[kGenreOffset]);
    return tag;
}

Id3v1Block renderId3v1(const Id3v1Tag& tag) {
    Id3v1Block block;
    // Spaces first, so writeText only has to copy each text's bytes and unused bytes stay spaces.
    block.fill(' ');
    block[0] = 'T', block[1] = 'A', block[2] = 'G';
    writeText(block, kTitleOffset, kTextFieldWidth, tag.title);
    writeText(block, kArtistOffset, kTextFieldWidth, tag.artist);
    writeText(block, kAlbumOffset, kTextFieldWidth, tag.album);
    writeText(block, kYearOffset, kYearFieldWidth, tag.year);
    writeText(block, kCommentOffset, kTextFieldWidth, tag.comment);
    block[kGenreOffset] = static_cast<char>(tag.genre);
    return block;
}

std::string fitField(std::string_view utf8, std::size_t width) {
    std::string bytes = text::utf8ToCp1252(utf8);
    if (bytes.size() > width)
        bytes.resize(width);
    // Decoding the cut bytes gives the UTF-8 form of what renderId3v1 stores; a 35-character ASCII
    // title comes back as its first 30 characters.
    return text::cp1252ToUtf8(bytes);
}

}  // namespace tunarium::tags
