// Inputs and byte helpers shared by the container tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace tunarium::container::testing {

// "57 52 5A 4C" -> the four bytes.
inline std::string hexBytes(std::string_view hex) {
    // Spaces are skipped, and each pair of hex digits that follows becomes one byte. A trailing
    // single digit is dropped, and characters that are not hex digits are not rejected.
    std::string bytes;
    unsigned value = 0;
    int digits = 0;
    for (char c : hex) {
        if (c == ' ') {
            continue;
        }
        // OR-ing with 0x20 folds A–F onto a–f, so either case is accepted.
        value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        if (++digits == 2) {
            bytes.push_back(static_cast<char>(value));
            value = 0;
            digits = 0;
        }
    }
    return bytes;
}

inline std::string randomBytes(std::size_t size, unsigned seed) {
    // A fixed seed gives the same bytes on every run, so expected containers stay stable.
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        // Only the low 8 bits of each 32-bit draw are kept.
        c = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

// Catalog-like text: repetitive fields with varying numbers, CR LF line ends.
inline std::string catalogText(std::size_t size, unsigned seed) {
    static const char* const artists[] = {"Nina Vale", "The Slow Rivers", "Akira Mori",
                                          "Blue Loom"};
    static const char* const albums[] = {"Night Trains", "Paper Suns", "Greatest Hits", "Live"};
    std::mt19937 generator(seed);
    std::string text;
    for (unsigned record = 0; text.size() < size; ++record) {
        // One draw per record feeds all varying fields through different moduli and shifts.
        const unsigned pick = generator();
        text += "1|" + std::string(artists[pick % 4]) + "|" + albums[(pick >> 4) % 4] + "|Track " +
                std::to_string(pick % 977) + "|Rock|1999||track" + std::to_string(record) +
                ".mp3|/music/" + albums[(pick >> 4) % 4] + "/|MUSIC| " +
                std::to_string(pick % 9000000) + "|3:" + std::to_string(pick % 60) + "|        " +
                std::to_string(pick % 10) + "|" + std::to_string(record) + "||4A3B-1C2D||\r\n";
    }
    // Whole records usually overshoot `size`, so the text is cut, often mid-record, to exactly
    // `size` bytes.
    text.resize(size);
    return text;
}

// Little-endian two's complement, so -1 becomes four 0xFF bytes.
inline std::string le32(std::int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] =
            static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

}  // namespace tunarium::container::testing
