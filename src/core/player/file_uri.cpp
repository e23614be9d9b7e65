#include "core/player/file_uri.h"

namespace tunarium::player {

namespace {

constexpr std::string_view kScheme = "file://";

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string fileUri(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri(kScheme);
    // The worst case is three characters per byte, when every byte becomes %XX.
    uri.reserve(kScheme.size() + path.size() * 3);
    for (const char ch : path) {
        // The byte is taken as unsigned so that UTF-8 bytes above 0x7F give hex digits 8 to F
        // rather than a negative shift.
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            uri += ch;
        } else {
            uri += '%';
            // The high and low nibbles each index kHex; for example a space (0x20) becomes "%20"
            // and the byte 0xC3 becomes "%C3".
            uri += kHex[c >> 4];
            uri += kHex[c & 0x0F];
        }
    }
    return uri;
}

std::optional<std::string> pathOfFileUri(std::string_view uri) {
    if (!uri.starts_with(kScheme))
        return std::nullopt;
    uri.remove_prefix(kScheme.size());
    if (uri.starts_with("localhost/"))
        uri.remove_prefix(9);
    if (!uri.starts_with('/'))
        return std::nullopt;
    std::string path;
    path.reserve(uri.size());
    for (std::size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] != '%') {
            path += uri[i];
            continue;
        }
        // An escape needs two characters after the '%': a "%4" at the end of the URI returns
        // nothing.
        if (i + 2 >= uri.size())
            return std::nullopt;
        const int high = hexValue(uri[i + 1]);
        const int low = hexValue(uri[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example "%2F" gives 2*16+15 = 47, which is '/'.
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

}  // namespace tunarium::player
