/*
 * Builds the window's single toolbar from actions the menu builder already made. The file, scan,
 * Play and Enqueue buttons come first, then the find area, then the fixed-width player panel.
 * buildToolbar hands the toolbar and the new widgets back through the returned MainToolbar. The
 * find area expands and the panel does not, so the panel stays at the right end and the find text
 * takes the rest of the width.
 */
#include "gui/main_toolbar.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace tunarium::gui {

namespace {

// Makes the label, the column chooser and the text box, and stores each in `t` so the window can
// read the search later.
QWidget* buildFindArea(QWidget* parent, MainToolbar& t, const QStringList& chooserItems) {
    auto* area = new QWidget(parent);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(8, 0, 10, 0);  // the find text stays 10 pixels short of the area
    layout->setSpacing(6);
    t.labelFind = new QLabel(QStringLiteral(" Find"), area);
    t.comboFind = new QComboBox(area);
    t.comboFind->addItems(chooserItems);
    t.comboFind->setMaxVisibleItems(10);
    // The first chooser item starts selected, so a search always has a column even before the user
    // picks one.
    t.comboFind->setCurrentIndex(0);
    t.comboFind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    t.comboFind->setToolTip(QStringLiteral("Column to search"));
    // The buddy ties the label to the chooser, so the label's focus and accessibility go to the
    // chooser.
    t.labelFind->setBuddy(t.comboFind);
    t.editFind = new QLineEdit(area);
    t.editFind->setClearButtonEnabled(true);
    t.editFind->setMinimumWidth(120);
    t.editFind->setPlaceholderText(QStringLiteral("Text to find"));
    layout->addWidget(t.labelFind);
    layout->addWidget(t.comboFind);
    // Stretch factor 1 gives the text box all the width the label and chooser leave over.
    layout->addWidget(t.editFind, 1);
    return area;
}

// Puts the remote buttons, in the order of `actions.remote`, beside the selection summary label,
// and fixes the panel's width so the toolbar's layout cannot squeeze it.
QWidget* buildPlayerPanel(QWidget* parent, MainToolbar& t, const MainActions& actions) {
    auto* panel = new QWidget(parent);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(6);
    auto* remote = new QToolBar(panel);
    remote->setIconSize(QSize(16, 16));
    remote->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* action : actions.remote)
        remote->addAction(action);
    t.labelInfo = new QLabel(panel);
    QFont small = t.labelInfo->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    t.labelInfo->setFont(small);
    t.labelInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As wide as the remote buttons plus the longest summary line the label will hold.
    const int textWidth =
        t.labelInfo->fontMetrics().horizontalAdvance(QStringLiteral("Selected: 9999999 "));
    t.labelInfo->setFixedWidth(textWidth + 4);
    layout->addWidget(remote);
    layout->addWidget(t.labelInfo);
    // The panel is sized from its parts: remote hint + spacing + text + 4 + right margin. For
    // example, 130 + 6 + 110 + 4 + 4 gives 254 pixels.
    panel->setFixedWidth(remote->sizeHint().width() + layout->spacing() + textWidth + 4 +
                         layout->contentsMargins().right());
    return panel;
}

}  // namespace

MainToolbar buildToolbar(QMainWindow* window, const MainActions& a,
                         const QStringList& chooserItems) {
    MainToolbar t;
    t.toolbar = window->addToolBar(QStringLiteral("Toolbar"));
    t.toolbar->setObjectName(QStringLiteral("toolbarnew"));
    t.toolbar->setMovable(false);
    t.toolbar->setFloatable(false);
    t.toolbar->setIconSize(QSize(22, 22));
    t.toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // With the toggle disabled, the user cannot hide the toolbar, which has no other way back.
    t.toolbar->toggleViewAction()->setEnabled(false);
    // This stops the main window's default popup listing its toolbars, the other path that could
    // hide it.
    window->setContextMenuPolicy(Qt::NoContextMenu);

    a.fileNew->setToolTip(QStringLiteral("New"));
    a.fileSave->setToolTip(QStringLiteral("Save"));
    a.fileOpen->setToolTip(QStringLiteral("Open"));
    a.scan->setToolTip(QStringLiteral("Scan/Add audio files"));
    t.toolbar->addAction(a.fileNew);
    t.toolbar->addAction(a.fileSave);
    t.toolbar->addAction(a.fileOpen);
    t.toolbar->addAction(a.scan);
    t.toolbar->addSeparator();
    t.toolbar->addAction(a.toolPlay);
    t.toolbar->addAction(a.toolEnqueue);

    t.findArea = buildFindArea(t.toolbar, t, chooserItems);
    // Expanding lets the find area take any free toolbar width; the player panel added after it
    // has a fixed width.
    t.findArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    t.toolbar->addWidget(t.findArea);
    t.playerPanel = buildPlayerPanel(t.toolbar, t, a);
    t.toolbar->addWidget(t.playerPanel);
    return t;
}

}  // namespace tunarium::gui
