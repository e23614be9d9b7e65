// The program's name, version, icon and desktop entry as the desktop shell sees them.
#pragma once

#include <QIcon>
#include <QString>
#include <optional>

namespace tunarium::gui {

// The launcher's file name without ".desktop"; also the icon's name in the icon theme.
inline constexpr const char* kDesktopFileName = "org.tunarium.Tunarium";

// The program's icon at every size the package installs.
QIcon applicationIcon();

// Sets name, version, window icon and desktop file name (Wayland shells match the window to
// the launcher by it). Call once the QApplication exists.
void setApplicationIdentity();

// The answer to "--version" or "--help" as the only argument, printed before any window or
// display is needed; nothing for any other command line. Returns the exit status.
std::optional<int> answerInformationOption(int argc, const char* const* argv);

}  // namespace tunarium::gui
