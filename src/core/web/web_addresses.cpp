/*
 * Escapes query values and builds the service addresses from them. encodedKeepingSpaces leaves
 * spaces alone so that each public encoder can choose "+" or "%20". Because a "+" in the input is
 * already encoded before spaces are turned into "+", the two can never be confused.
 */
#include "core/web/web_addresses.h"

#include <algorithm>

#include "core/app/program_identity.h"

namespace tunarium::web {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Every byte percent-encoded except letters, digits, "-._~" and spaces, which stay.
std::string encodedKeepingSpaces(std::string_view text) {
    // Each other byte becomes "%" and two uppercase hex digits, so "&" (0x26) becomes "%26". Bytes
    // above 0x7F are encoded one by one, so a UTF-8 character gives one triplet per byte.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ' || unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string SpacesToPlus(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), ' ', '+');
    return out;
}

std::string QueryValuePlus(std::string_view text) {
    // Encoding runs first, so only spaces become "+". For example, "AC/DC live" becomes
    // "AC%2FDC+live".
    return SpacesToPlus(encodedKeepingSpaces(text));
}

std::string QueryValue(std::string_view text) {
    std::string out;
    // For example, "Pink Floyd" becomes "Pink%20Floyd".
    for (const char c : encodedKeepingSpaces(text))
        out += c == ' ' ? std::string_view("%20") : std::string_view(&c, 1);
    return out;
}

// For example, artist "Pink Floyd" and album "The Wall" give keyword=Pink+Floyd+The+Wall.
std::string StoreSearchAddress(std::string_view artist, std::string_view album) {
    // The "+" between artist and album stands for a space, as SpacesToPlus makes it.
    return std::string(kStoreAddress) +
           "/exec/obidos/external-search?keyword=" + QueryValuePlus(artist) + "+" +
           QueryValuePlus(album) + "&mode=music";
}

std::string GuideSearchAddress(std::string_view artist) {
    return std::string(kGuideAddress) +
           "/guide/search_frame.jhtml?query=" + QueryValuePlus(artist) +
           "&search=&Submit=Go&engine=hotbot";
}

std::string LyricsQueryAddress(std::string_view artist, std::string_view album) {
    return std::string(kLyricsAddress) + "/query/normal?artist=" + QueryValue(artist) +
           "&album=" + QueryValue(album) + "&song=Scout";
}

std::string ProgramSitePage() {
    return std::string(app::kProgramSiteAddress) + "/index.htm";
}

std::string AuthorsMailTarget() {
    return "mailto:" + std::string(app::kAuthorsMailAddress);
}

}  // namespace tunarium::web
