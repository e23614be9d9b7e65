/*
 * Record-level operations of Catalog: Available and Count read as numbers, renumbering, and
 * playlist membership, which lives in each record's Playlists value as names each followed by the
 * playlist mark. All three playlist methods go through findPlaylistName, so a name only matches
 * whole, and every method ignores an out-of-range index.
 */
#include "core/catalog/catalog.h"

#include <string>

#include "core/text/decimal.h"

namespace tunarium::catalog {

std::size_t findPlaylistName(std::string_view playlists, std::string_view name) {
    std::string needle(name);
    needle.append(kPlaylistMark);
    // Searching again from pos + 1 goes on past a hit that is only the tail of a longer name, such
    // as "Rock" inside "HardRock".
    for (std::size_t pos = playlists.find(needle); pos != std::string_view::npos;
         pos = playlists.find(needle, pos + 1)) {
        if (pos == 0)
            return pos;
        // A hit counts only right after a mark, so the name before it is a complete entry.
        if (pos >= kPlaylistMark.size() &&
            playlists.substr(pos - kPlaylistMark.size(), kPlaylistMark.size()) == kPlaylistMark)
            return pos;
    }
    return std::string_view::npos;
}

bool Catalog::IsAvailable(Index index) const {
    if (!inRange(index))
        return false;
    const auto value = text::parseDecimal(records_[index][Field::Available]);
    // A value of -1, 0, empty or not a number reads as not available.
    return value && *value > 0;
}

std::int64_t Catalog::PlayCount(Index index) const {
    if (!inRange(index))
        return 0;
    return text::parseDecimal(records_[index][Field::Count]).value_or(0);
}

void Catalog::RenumberRecords() {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const std::string number = std::to_string(i);
        // Records already holding their index keep their value untouched.
        if (records_[i][Field::RecordNo] != number)
            records_[i].set(Field::RecordNo, number);
    }
}

bool Catalog::IsInPlaylist(Index index, std::string_view name) const {
    if (!inRange(index))
        return false;
    return findPlaylistName(records_[index][Field::Playlists], name) != std::string_view::npos;
}

void Catalog::AddToPlaylist(Index index, std::string_view name) {
    // Checking first keeps a name from being listed twice.
    if (!inRange(index) || IsInPlaylist(index, name))
        return;
    std::string value(records_[index][Field::Playlists]);
    value.append(name);
    value.append(kPlaylistMark);
    records_[index].set(Field::Playlists, value);
}

void Catalog::RemoveFromPlaylist(Index index, std::string_view name) {
    if (!inRange(index))
        return;
    const std::string_view current = records_[index][Field::Playlists];
    const std::size_t pos = findPlaylistName(current, name);
    if (pos == std::string_view::npos)
        return;
    std::string value(current);
    // The name and its mark go together, leaving the neighbouring entries' marks in place.
    value.erase(pos, name.size() + kPlaylistMark.size());
    records_[index].set(Field::Playlists, value);
}

}  // namespace tunarium::catalog
