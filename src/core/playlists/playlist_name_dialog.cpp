/*
 * Removes every playlist mark from a name and keeps the text around the marks in order.
 */
#include "core/playlists/playlist_name_dialog.h"

#include "core/catalog/field.h"

namespace tunarium::playlists {

std::string withoutPlaylistMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // find restarts on the shortened view after each mark; for example, "a§b§" gives "ab".
    for (std::size_t mark = text.find(catalog::kPlaylistMark); mark != std::string_view::npos;
         mark = text.find(catalog::kPlaylistMark)) {
        out.append(text.substr(0, mark));
        text.remove_prefix(mark + catalog::kPlaylistMark.size());
    }
    out.append(text);
    return out;
}

}  // namespace tunarium::playlists
