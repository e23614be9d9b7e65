#include "cli/printable.h"

#include <cstdio>

namespace tunarium::cli {

std::string printable(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    char escaped[8];
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c < 0x20 || c == 0x7F) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else if (c == 0xC2 && i + 1 < value.size() &&
                   static_cast<unsigned char>(value[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(value[i + 1]) <= 0x9F) {
            std::snprintf(escaped, sizeof escaped, "\\u00%02X",
                          static_cast<unsigned char>(value[i + 1]));
            out += escaped;
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace tunarium::cli
