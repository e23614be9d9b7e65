/*
 * Parses a signed decimal integer into an int64 and right-aligns text with spaces. Empty input,
 * only spaces, a lone sign, any non-digit or an out-of-range magnitude gives no value.
 */
#include "core/text/decimal.h"

#include <limits>

namespace tunarium::text {

std::optional<std::int64_t> parseDecimal(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size())
        return std::nullopt;
    std::uint64_t value = 0;
    constexpr std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // limit + 1 is the magnitude of the most negative int64, so the digits may reach it here
        // and the sign decides below.
        if (value > limit + 1)
            return std::nullopt;
    }
    if (!negative && value > limit)
        return std::nullopt;
    if (negative)
        return static_cast<std::int64_t>(0 - value);
    return static_cast<std::int64_t>(value);
}

std::string padLeft(std::string_view value, std::size_t width) {
    std::string out;
    if (value.size() < width)
        out.assign(width - value.size(), ' ');
    out.append(value);
    return out;
}

}  // namespace tunarium::text
