// The window's bounds, state and panel sizes carried between the window and the settings.
#pragma once

#include <QMainWindow>
#include <QSplitter>

#include "core/settings/settings.h"

namespace tunarium::gui {

// The splitters whose first panes the settings size: the tree above the details panel
// (PanelTree, its height) and the left panel beside the grid (PanelMainLeft, its width).
struct PanelSplitters {
    QSplitter* tree = nullptr;
    QSplitter* main = nullptr;
};

// The window's size before a configuration gives one: `wanted`, at least 1000 by 700 pixels,
// as far as the screen's free area holds it, never below the window's minimum size.
QSize firstWindowSize(const QWidget& window, QSize wanted = {});

// Bounds of the normal window, then the maximized state. Bounds that would put the window
// wholly off every screen are ignored: the system places the window then.
void applyWindowSettings(const settings::Settings& settings, QMainWindow& window);
// Gives the first pane of each splitter its stored size; the second pane takes the rest.
void applyPanelSettings(const settings::Settings& settings, const PanelSplitters& splitters);

// The window's state and its normal bounds (also while maximized the bounds it returns to).
void storeWindowSettings(const QMainWindow& window, settings::Settings& settings);
// The panes' sizes as the user left them; a splitter whose panes are not both shown keeps
// its stored size, since what it shows then is no size the user chose.
void storePanelSettings(const PanelSplitters& splitters, settings::Settings& settings);

}  // namespace tunarium::gui
