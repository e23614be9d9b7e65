// Deterministic, realistic catalogs of any size for benchmarks and tools.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalog/catalog.h"
#include "core/catalog/catalog_text.h"
#include "core/text/decimal.h"

namespace tunarium::bench {

// A small fixed PRNG (splitmix64), so every run and every machine sees the same catalog.
class CatalogRandom {
public:
    // The whole state is one 64-bit word, so two generators built from the same seed give the same
    // sequence.
    explicit CatalogRandom(std::uint64_t seed) : state_(seed) {}
    // Each call advances the state by a fixed step and mixes the result, so the order of calls
    // fixes every value drawn.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Reduces next() modulo n into 0..n-1; n must be above zero, since a modulo by zero is
    // undefined.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    template <std::size_t N>
    std::string_view pick(const std::array<std::string_view, N>& items) {
        // One draw picks an index in 0..N-1, so adding items to an array changes every later pick.
        return items[below(N)];
    }

private:
    std::uint64_t state_;
};

namespace generator_detail {

inline constexpr std::array<std::string_view, 24> kWords = {
    "Midnight", "Silver", "River",   "Electric", "Dreams", "Golden", "Shadow", "Summer",
    "Broken",   "Heart",  "Ocean",   "Wild",     "Stone",  "Fire",   "Velvet", "Northern",
    "Lights",   "Echo",   "Crimson", "Highway",  "Paper",  "Moon",   "Glass",  "Thunder"};
inline constexpr std::array<std::string_view, 12> kArtistHeads = {
    "The", "Los", "DJ", "Little", "Big", "Saint", "Lady", "Doctor", "Young", "Old", "Mr", "Sister"};
inline constexpr std::array<std::string_view, 16> kGenres = {
    "Rock", "Pop",   "Jazz",   "Blues", "Classical", "Country", "Dance",       "Disco",
    "Funk", "Metal", "Reggae", "Soul",  "Techno",    "Other",   "Alternative", "Hip-Hop"};
inline constexpr std::array<std::string_view, 8> kDisks = {
    "MUSIC", "MP3_01", "MP3_02", "BACKUP", "COLLECTION", "nas", "CD_ROCK", "CD_JAZZ"};
inline constexpr std::array<std::string_view, 6> kPlaylists = {
    "Party", "Road Trip", "Chill", "Workout", "Favourites", "Sunday Morning"};
inline constexpr std::array<std::string_view, 6> kComments = {
    "", "", "Ripped by me", "Remastered", "Live recording", "www.example.org"};
inline constexpr std::string_view kMark = "\xC2\xA7";  // playlist mark

// Writes nibbles from the right and keeps only the low `digits` of them, so 0x1A2C with 4 gives
// "1A2C" and larger values lose their high digits.
inline std::string hexDigits(std::uint64_t v, int digits) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4)
        s[static_cast<std::size_t>(i)] = kHex[v & 15];
    return s;
}

// Keeps the last two decimal digits: 7 gives "07", 125 gives "25".
inline std::string twoDigits(std::size_t v) {
    return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

}  // namespace generator_detail

// Record `index` of the generated catalog: about 200 bytes of text. Artists and albums repeat
// (a few thousand artists, ten albums each), a tenth of the records is unavailable, one in
// eight sits on a CD, one in ten has a cover and one in six is in one or two playlists.
inline catalog::Record generateRecord(std::size_t index, std::uint64_t seed = 1) {
    using namespace generator_detail;
    // Each record has its own generator seeded from seed and index, so any record can be made
    // alone. That is what lets generateCatalogText match generateCatalog without holding the
    // catalog. The order of the rnd draws below defines every record, and a draw inserted anywhere
    // shifts all the fields after it.
    CatalogRandom rnd(seed * 1000003ULL + index);
    const std::size_t artistNo = rnd.below(4000);
    // Seeded only by seed and artistNo, so every record with the same artistNo gets the same
    // artist name.
    CatalogRandom artistRnd(seed ^ (artistNo * 7919ULL));
    std::string artist = std::string(artistRnd.pick(kArtistHeads)) + " " +
                         std::string(artistRnd.pick(kWords)) + " " +
                         std::string(artistRnd.pick(kWords));
    const std::size_t albumNo = rnd.below(10);
    // Built without random draws, so an artist's album number always gives the same text: artistNo
    // 2, albumNo 1 gives kWords[3] and kWords[11], "Electric Wild Vol. 2".
    std::string album = std::string(kWords[(artistNo + albumNo) % kWords.size()]) + " " +
                        std::string(kWords[(artistNo * 3 + albumNo * 5) % kWords.size()]) +
                        " Vol. " + std::to_string(albumNo + 1);
    std::string title = std::string(rnd.pick(kWords)) + " " + std::string(rnd.pick(kWords));
    if (rnd.below(2) == 0)
        title.append(" ").append(rnd.pick(kWords));  // not " " + string: g++ 12 -O3 -Wrestrict
    const std::size_t track = rnd.below(20) + 1;
    const bool onCd = rnd.below(8) == 0;
    // CD records use the last two disks and the rest use the first six.
    const std::string_view disk = onCd ? kDisks[6 + rnd.below(2)] : kDisks[rnd.below(6)];
    // The conditional takes the whole concatenation as its else branch: disk "MP3_01" gives
    // "/mnt/MP3_01/".
    const std::string root = onCd ? "/media/cdrom/" : "/mnt/" + std::string(disk) + "/";
    std::string path = root + artist + "/" + album + "/";
    std::string filename = twoDigits(track) + " - " + title + ".mp3";
    const std::size_t seconds = 90 + rnd.below(420);
    // 200 seconds gives "00:03:20"; seconds stay in 90..509, so the minutes fit in two digits.
    std::string time = "00:" + twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
    std::string size = text::padLeft(std::to_string(seconds * 16), 8) + " KB";
    std::string count = text::padLeft(std::to_string(rnd.below(4) == 0 ? rnd.below(50) : 0), 9);
    // A CD serial comes from artist and album, so every track of one CD album shares it: artistNo
    // 255, albumNo 1 gives "00FF-03D1". Other records draw one of six serials, and that draw
    // happens only for them.
    std::string serial = onCd ? hexDigits(artistNo, 4) + "-" + hexDigits(albumNo * 977, 4)
                              : hexDigits(0x1A2B + rnd.below(6), 4) + "-" + "3C4D";
    std::string cover = rnd.below(10) == 0 ? path + "folder.jpg" : "";
    std::string playlists;
    if (rnd.below(6) == 0) {
        playlists = std::string(rnd.pick(kPlaylists)) + std::string(kMark);
        // The second pick can repeat the first playlist name.
        if (rnd.below(3) == 0)
            playlists += std::string(rnd.pick(kPlaylists)) + std::string(kMark);
    }
    // Years run 1960..2023 and are shared by every track of one artist's album.
    const std::string year = std::to_string(1960 + (artistNo + albumNo) % 64);
    const std::string recordNo = std::to_string(index);
    // The values follow catalog::Record's member order. A braced list is evaluated left to right,
    // so the availability draw comes before the genre and comment picks.
    return catalog::Record{rnd.below(10) == 0 ? "-1" : "1",
                           artist,
                           album,
                           title,
                           rnd.pick(kGenres),
                           year,
                           rnd.pick(kComments),
                           filename,
                           path,
                           disk,
                           size,
                           time,
                           count,
                           recordNo,
                           cover,
                           serial,
                           playlists};
}

// A catalog of `records` generated records, in record-index order.
inline catalog::Catalog generateCatalog(std::size_t records, std::uint64_t seed = 1) {
    catalog::Catalog c;
    // Reserving first avoids regrowing a million-record store while appending in index order.
    c.reserve(records);
    for (std::size_t i = 0; i < records; ++i)
        c.append(generateRecord(i, seed));
    return c;
}

// The catalog text of generateCatalog(records, seed), built without holding the catalog.
inline std::string generateCatalogText(std::size_t records, std::uint64_t seed = 1) {
    std::string text;
    // Capacity only, a little over the roughly 200 bytes per record, so regrowth is rare; longer
    // text still grows as needed.
    text.reserve(records * 210);
    for (std::size_t i = 0; i < records; ++i)
        catalog::appendCatalogLine(text, generateRecord(i, seed));
    return text;
}

}  // namespace tunarium::bench
