/*
 * Moves the main window's bounds and state, and the two splitters' first-pane sizes, between the
 * widgets and the settings. When applying, stored sizes are raised to the window's minimum. Stored
 * bounds are used only when they include a position that lies on some screen; otherwise the window
 * is only resized. When storing, the normal geometry is kept, so a maximized window records the
 * bounds it returns to. A splitter is stored only while both of its panes are visible.
 */
#include "gui/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace tunarium::gui {

namespace {

bool onSomeScreen(const QRect& bounds) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With no screens reported at all, the bounds count as visible, so a stored position is still
    // applied.
    if (screens.isEmpty())
        return true;
    for (const QScreen* screen : screens)
        if (screen->availableVirtualGeometry().intersects(bounds))
            return true;
    return false;
}

void applyFirstPane(QSplitter* splitter, int size) {
    // A size of zero or less means nothing is stored, and the splitter keeps its own layout.
    // Example: a horizontal splitter 800 wide with a 5-pixel handle and size 250 gets 250 and 545;
    // before any layout the total is 0, so it gets 250 and 1.
    if (splitter == nullptr || size <= 0)
        return;
    const int total =
        splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
    // Before the first layout the splitter has no size of its own yet; the second pane then
    // gets a token size and the stretch factors hand it the rest.
    splitter->setSizes({size, std::max(total - size - splitter->handleWidth(), 1)});
}

bool bothPanesShown(const QSplitter* splitter) {
    return splitter != nullptr && splitter->count() == 2 && splitter->isVisible() &&
           splitter->widget(0)->isVisible() && splitter->widget(1)->isVisible();
}

}  // namespace

QSize firstWindowSize(const QWidget& window, QSize wanted) {
    // Example: wanted 800x600 on a 1920x1080 free area gives 1000x700; on a 900x640 area it is cut
    // to 884x592, and the minimum size can still raise it past that.
    QSize size = wanted.expandedTo(QSize(1000, 700));
    if (const QScreen* screen = window.screen()) {
        // Leave room for the window's frame and title bar.
        const QSize room = screen->availableSize() - QSize(16, 48);
        size = size.boundedTo(room);
    }
    return size.expandedTo(window.minimumSize());
}

void applyWindowSettings(const settings::Settings& s, QMainWindow& window) {
    QRect bounds = window.geometry();
    if (s.MainWindowLeft)
        bounds.moveLeft(*s.MainWindowLeft);
    if (s.MainWindowTop)
        bounds.moveTop(*s.MainWindowTop);
    if (s.MainWindowWidth)
        bounds.setWidth(std::max(*s.MainWindowWidth, window.minimumWidth()));
    if (s.MainWindowHeight)
        bounds.setHeight(std::max(*s.MainWindowHeight, window.minimumHeight()));
    // Width and height alone do not count as a placement: the window is only resized and the
    // system chooses where it goes.
    const bool placed = s.MainWindowLeft || s.MainWindowTop;
    if (placed && onSomeScreen(bounds))
        window.setGeometry(bounds);
    else
        window.resize(bounds.size());
    // Both branches change only the maximized bit, so other state flags the window holds are kept.
    if (s.WindowState == settings::WindowMode::Maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    else
        window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
}

void applyPanelSettings(const settings::Settings& s, const PanelSplitters& splitters) {
    applyFirstPane(splitters.tree, s.PanelTree);
    applyFirstPane(splitters.main, s.PanelMainLeft);
}

void storeWindowSettings(const QMainWindow& window, settings::Settings& s) {
    const bool maximized = window.isMaximized();
    s.WindowState = maximized ? settings::WindowMode::Maximized : settings::WindowMode::Normal;
    // When normalGeometry is not valid, the current geometry is stored instead.
    const QRect bounds =
        window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    s.MainWindowLeft = bounds.x();
    s.MainWindowTop = bounds.y();
    s.MainWindowWidth = bounds.width();
    s.MainWindowHeight = bounds.height();
}

void storePanelSettings(const PanelSplitters& splitters, settings::Settings& s) {
    if (bothPanesShown(splitters.tree))
        s.PanelTree = splitters.tree->sizes().front();
    if (bothPanesShown(splitters.main))
        s.PanelMainLeft = splitters.main->sizes().front();
}

}  // namespace tunarium::gui
