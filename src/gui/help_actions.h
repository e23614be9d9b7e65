// The window's web searches (both popups' "Search The Web...") and its "Help" menu, joined to
// the core's web commands.
#pragma once

namespace tunarium::gui {

class TMain;

void connectHelpCommands(TMain& window);

}  // namespace tunarium::gui
