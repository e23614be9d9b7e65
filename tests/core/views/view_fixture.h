// Small catalogs for the view tests: records built from the few fields a test cares about.
#pragma once

#include <string>
#include <vector>

#include "core/catalog/catalog.h"
#include "core/views/grid.h"

namespace tunarium::views::testing {

struct Track {
    std::string artist{};
    std::string album{};
    std::string title{};
    std::string genre{};
    std::string year{};
    std::string disk{};
    std::string time = "00:03:00";
    std::string count = "        0";
    std::string playlists{};
    std::string available = "1";
    std::string size = "     123 KB";
    std::string cover{};
};

inline catalog::Record makeRecord(const Track& t, std::size_t index) {
    const std::string recordNo = std::to_string(index);
    const std::string filename = t.title + ".mp3";
    return catalog::Record{t.available, t.artist, t.album,   t.title,     t.genre,    t.year,
                           "",          filename, "/music/", t.disk,      t.size,     t.time,
                           t.count,     recordNo, t.cover,   "1234-ABCD", t.playlists};
}

inline void fill(catalog::Catalog& catalog, const std::vector<Track>& tracks) {
    catalog.clear();
    for (const auto& t : tracks)
        catalog.append(makeRecord(t, catalog.count()));
}

// Fills the catalog and shows every record in the grid, in record order.
inline void fillGrid(catalog::Catalog& catalog, Grid& grid, const std::vector<Track>& tracks) {
    fill(catalog, tracks);
    std::vector<std::uint32_t> rows;
    for (std::uint32_t i = 0; i < catalog.count(); ++i)
        rows.push_back(i);
    grid.assignRows(rows);
}

}  // namespace tunarium::views::testing
