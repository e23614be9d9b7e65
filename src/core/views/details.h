// The details panel under the tree: the "File Details" rows and the "Album Cover" state.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/views/grid.h"

namespace tunarium::views {

enum class DetailsTab { FileDetails, AlbumCover };

struct DetailsPanel {
    DetailsTab tab = DetailsTab::FileDetails;
    // Row i - 1 holds the caption of grid column i and the record's field i, trimmed, i = 1..12.
    std::array<std::pair<std::string, std::string>, 12> rows;
    // The picture shown on "Album Cover"; empty: the image is hidden and "No Cover Available"
    // shows. The window loads the picture again whenever this path changes.
    std::string coverShown;
};

using FileExists = std::function<bool(const std::string&)>;

// Fills the active tab from the record of `row`; an empty grid empties the panel, so it
// never shows a record the grid does not. Returns whether anything in the panel changed.
bool FillDetails(DetailsPanel& panel, const Grid& grid, int row, const FileExists& fileExists);

}  // namespace tunarium::views
