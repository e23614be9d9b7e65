/*
 * Converts between playlist names and the marked form the session's name list holds, and builds
 * submenu entries by passing every non-empty list entry through unmarkedName.
 */
#include "core/playlists/playlist_names.h"

#include "core/catalog/field.h"

namespace tunarium::playlists {

std::string markedName(std::string_view name) {
    std::string marked(name);
    marked.append(catalog::kPlaylistMark);
    return marked;
}

std::string_view unmarkedName(std::string_view entry) {
    // Only one trailing mark is removed, and only when present, so an unmarked entry comes back
    // unchanged.
    if (entry.ends_with(catalog::kPlaylistMark))
        entry.remove_suffix(catalog::kPlaylistMark.size());
    return entry;
}

std::optional<std::vector<std::string>> playlistMenuEntries(const app::Session& session) {
    const auto& names = session.playlistNames.names();
    // A list holding just one empty name counts as no playlist at all.
    if (session.catalog.empty() || names.empty() || (names.size() == 1 && names[0].empty()))
        return std::nullopt;
    std::vector<std::string> entries;
    entries.reserve(names.size());
    for (const std::string& entry : names) {
        if (!entry.empty())
            entries.emplace_back(unmarkedName(entry));
    }
    return entries;
}

}  // namespace tunarium::playlists
