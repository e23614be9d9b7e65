// The window's "Export grid to..." and "Export Disk Info..." items, joined to the core's
// export commands with what only the window knows: the palette's colour and the locale's date.
#pragma once

#include <QPalette>
#include <string>

namespace tunarium::gui {

class TMain;

void connectExportCommands(TMain& window);

// The caption cells' background: the palette's colour nearest to a window's active border
// (the active group's Mid), as six hexadecimal digits.
std::string captionBackgroundOf(const QPalette& palette);

// The date in the locale's short format, a space, and the time in the locale's long format
// without its time zone.
std::string localeDateTimeText();

}  // namespace tunarium::gui
