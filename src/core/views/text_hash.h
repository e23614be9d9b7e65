// A quick hash for the short field texts the views dedupe by the million: it reads the length
// and three 8-byte windows (start, middle, end) instead of every byte. Equal texts hash alike;
// the rare collisions of long texts only cost an extra comparison in the table.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tunarium::views {

struct QuickTextHash {
    std::size_t operator()(std::string_view s) const noexcept {
        std::uint64_t h = s.size() * 0x9E3779B97F4A7C15ULL;
        if (s.size() <= 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, s.data(), s.size());
            return mix(h ^ w);
        }
        for (const std::size_t at : {std::size_t{0}, (s.size() - 8) / 2, s.size() - 8}) {
            std::uint64_t w = 0;
            std::memcpy(&w, s.data() + at, 8);
            h = mix(h ^ w);
        }
        return h;
    }

private:
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
};

}  // namespace tunarium::views
