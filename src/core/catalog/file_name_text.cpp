/*
 * Converts between a file name's raw bytes and the UTF-8 text the catalog holds. fileNameText
 * copies each valid UTF-8 sequence and turns every other byte, and each byte of a sequence that is
 * itself one of the 128 escape characters, into U+F700 + byte; fileNameBytes turns each escape
 * character back into its byte. Both return the input unchanged when it holds nothing to convert.
 */
#include "core/catalog/file_name_text.h"

#include <cstring>

#include "core/text/encoding.h"

namespace tunarium::catalog {
namespace {

constexpr char32_t kByteCharacterBase = 0xF700;

// The escape characters are EF 9E 80 to EF 9F BF in UTF-8.
bool isByteCharacterAt(std::string_view s, std::size_t i) {
    // The first test makes sure three bytes remain; the second byte may be 9E or 9F and the third
    // any continuation byte, covering U+F780 to U+F7FF.
    return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xEF &&
           (static_cast<unsigned char>(s[i + 1]) & 0xFE) == 0x9E &&
           (static_cast<unsigned char>(s[i + 2]) & 0xC0) == 0x80;
}

bool holdsByteCharacter(std::string_view s) {
    if (s.empty())
        return false;
    // memchr jumps between 0xEF bytes, the only lead byte an escape can start with, instead of
    // testing each position.
    for (const char* p = s.data(); (p = static_cast<const char*>(std::memchr(
                                        p, '\xEF', static_cast<std::size_t>(s.end() - p))));
         ++p) {
        if (isByteCharacterAt(s, static_cast<std::size_t>(p - s.data())))
            return true;
    }
    return false;
}

// For example, byte 0xE9 gives U+F7E9, written EF 9F A9.
void appendByteCharacter(std::string& out, unsigned char byte) {
    const char32_t c = kByteCharacterBase + byte;
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

// Length of the valid UTF-8 sequence at s[i], 0 when there is none.
std::size_t sequenceAt(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The length comes from the lead byte alone; the candidate is kept only when isValidUtf8
    // accepts it, and a sequence cut off by the end gives 0.
    const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > s.size())
        return 0;
    return text::isValidUtf8(s.substr(i, length)) ? length : 0;
}

}  // namespace

bool isPlainFileName(std::string_view bytes) {
    return text::isValidUtf8(bytes) && !holdsByteCharacter(bytes);
}

std::string fileNameText(std::string_view bytes) {
    if (isPlainFileName(bytes))
        return std::string(bytes);
    std::string out;
    // The worst case: every byte becomes three.
    out.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceAt(bytes, i);
        // An escape character really present in the name becomes three escape characters, one per
        // byte, so fileNameBytes gives back its three bytes rather than one byte.
        if (length == 0 || isByteCharacterAt(bytes, i)) {
            // A byte outside any sequence, or a sequence that reads as an escape itself.
            for (std::size_t k = 0; k < (length == 0 ? 1 : length); ++k)
                appendByteCharacter(out, static_cast<unsigned char>(bytes[i + k]));
            i += length == 0 ? 1 : length;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string fileNameBytes(std::string_view text) {
    if (!holdsByteCharacter(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (isByteCharacterAt(text, i)) {
            // The lead byte EF stands for 0xF000; subtracting the base leaves the byte, e.g. EF 9F
            // A9 gives 0xF7E9 and then byte 0xE9.
            const char32_t c = ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                               (static_cast<unsigned char>(text[i + 2]) & 0x3F) | 0xF000;
            out.push_back(static_cast<char>(c - kByteCharacterBase));
            i += 3;
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

std::string filePathOf(const Record& record) {
    std::string path(record[Field::Path]);
    path.append(record[Field::Filename]);
    // No separator is added between Path and Filename; the joined text is decoded as one.
    return fileNameBytes(path);
}

}  // namespace tunarium::catalog
