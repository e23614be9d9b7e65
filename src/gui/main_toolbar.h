// The top toolbar: file and play buttons, the find area and the player panel.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>

#include "gui/main_menus.h"

namespace tunarium::gui {

struct MainToolbar {
    QToolBar* toolbar = nullptr;     // toolbarnew
    QWidget* findArea = nullptr;     // panelcombofind + paneleditfind
    QLabel* labelFind = nullptr;     // " Find"
    QComboBox* comboFind = nullptr;  // find column chooser
    QLineEdit* editFind = nullptr;   // find text
    QWidget* playerPanel = nullptr;  // winamp: remote buttons and the summary
    QLabel* labelInfo = nullptr;     // selection summary
};

// Builds the toolbar of `window` from the actions; `chooserItems` fill the find chooser.
MainToolbar buildToolbar(QMainWindow* window, const MainActions& actions,
                         const QStringList& chooserItems);

}  // namespace tunarium::gui
