// The window's pictures: availability marks, tree category images and toolbar icons.
#pragma once

#include <QIcon>
#include <QStyle>

namespace tunarium::gui {

// Availability mark of the grid's first column: image 1 available, image 0 not.
const QIcon& availabilityIcon(bool available);

// The tree's image list: 0 the selected node, 1 to 8 the categories, 9 to 14 their children.
const QIcon& treeIcon(int image);

// The player's transport pictures.
enum class MediaIcon { Previous, Play, Pause, Stop, Next };
const QIcon& mediaIcon(MediaIcon kind);

// A full-colour theme icon, or the style's standard picture where the theme has none.
QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback);

}  // namespace tunarium::gui
