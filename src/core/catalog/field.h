// The 17 fields of a catalog record, in their fixed order, and their names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tunarium::catalog {

enum class Field : std::uint8_t {
    Available = 0,
    Artist,
    Album,
    Title,
    Genre,
    Year,
    Comment,
    Filename,
    Path,
    Disk,
    Size,
    Time,
    Count,
    RecordNo,
    Cover,
    Serial,
    Playlists,
};

inline constexpr int kFieldCount = 17;

inline constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "Available", "Artist", "Album", "Title", "Genre",    "Year",  "Comment", "Filename", "Path",
    "Disk",      "Size",   "Time",  "Count", "RecordNo", "Cover", "Serial",  "Playlists"};

constexpr int fieldIndex(Field f) {
    return static_cast<int>(f);
}
constexpr Field fieldAt(int index) {
    return static_cast<Field>(index);
}
constexpr std::string_view fieldName(Field f) {
    return kFieldNames[fieldIndex(f)];
}

// Case-sensitive lookup by the names above.
std::optional<Field> fieldByName(std::string_view name);

// The playlist-name terminator inside the Playlists field: U+00A7 in UTF-8.
inline constexpr std::string_view kPlaylistMark = "\xC2\xA7";

}  // namespace tunarium::catalog
