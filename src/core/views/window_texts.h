// The main window's title text and the enabled state of its commands and controls.
#pragma once

#include <string>
#include <string_view>

#include "core/views/grid.h"

namespace tunarium::views {

// "Tunarium - [N files in database - M Matching]", or with a file name
// "Tunarium - <file>  [N files in database - M Matching]"; M is 0 for an empty grid.
std::string titleText(std::string_view currentFileName, const Grid& grid);

struct Enabling {
    // enabled when the catalog holds records
    bool fileCheckMenu = false;
    bool refreshAvailability = false;
    bool saveAs = false;
    bool exportDiskInfo = false;
    bool tree = false;
    bool findColumnChooser = false;
    bool findLabel = false;
    bool findText = false;
    // enabled when the grid is not empty
    bool exportGridMenu = false;
    bool grid = false;
    // CD arrival and removal notifications follow the AutoCd option
    bool cdNotifications = false;

    friend bool operator==(const Enabling&, const Enabling&) = default;
};

Enabling computeEnabling(const Grid& grid, bool autoCd);

}  // namespace tunarium::views
