// Upper-casing of a to z only, the way the grid's sort and the find box compare texts.
#pragma once

namespace tunarium::views {

constexpr unsigned char upperAscii(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

}  // namespace tunarium::views
