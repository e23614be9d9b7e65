// Upper-casing of a to z only, the way the grid's sort and the find box compare texts.
#pragma once

#include <array>

namespace tunarium::views {

constexpr unsigned char upperAscii(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

// The same as a table, for the find box's inner loop.
inline constexpr std::array<unsigned char, 256> kUpperAscii = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = upperAscii(static_cast<unsigned char>(c));
    return table;
}();

}  // namespace tunarium::views
