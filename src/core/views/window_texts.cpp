/*
 * Turns the grid and catalog state into the main window's title and the enabled flags of its
 * controls. Neither function keeps any state, so both can be called again after any change.
 */
#include "core/views/window_texts.h"

namespace tunarium::views {

std::string titleText(std::string_view currentFileName, const Grid& grid) {
    const std::size_t records = grid.catalog().count();
    // One row is left out of the match count, so a grid of 11 rows shows "10 Matching".
    const int matching = grid.GridIsEmpty() ? 0 : grid.rowCount() - 1;
    const std::string counts =
        std::to_string(records) + " files in database - " + std::to_string(matching) + " Matching]";
    if (currentFileName.empty())
        return "Tunarium - [" + counts;
    return "Tunarium - " + std::string(currentFileName) + "  [" + counts;
}

Enabling computeEnabling(const Grid& grid, bool autoCd) {
    const bool records = !grid.catalog().empty();
    const bool rows = !grid.GridIsEmpty();
    Enabling e;
    // Chained assignment gives all four flags the same value.
    e.fileCheckMenu = e.refreshAvailability = e.saveAs = e.exportDiskInfo = records;
    e.tree = e.findColumnChooser = e.findLabel = e.findText = records;
    e.exportGridMenu = e.grid = rows;
    e.cdNotifications = autoCd;
    return e;
}

}  // namespace tunarium::views
