// Playlist names as the name list holds them (each followed by the playlist mark) and the
// entries of the six playlist submenus built from that list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/session.h"

namespace tunarium::playlists {

// name + "§", as the name list and the Playlists field hold it.
std::string markedName(std::string_view name);
// An entry of the name list without its final mark.
std::string_view unmarkedName(std::string_view entry);

// MenuAddPlayLists: the playlist names a submenu lists, in the name list's order; nothing when
// the submenu is to be disabled (no record in the catalog, or no playlist name).
std::optional<std::vector<std::string>> playlistMenuEntries(const app::Session& session);

}  // namespace tunarium::playlists
