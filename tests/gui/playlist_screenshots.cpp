// Not a test: the window with its "Playlists" menu and the "Play..." submenu open, taken from
// the screen, where popup menus are windows of their own (run it under xvfb-run).
// Usage: playlist_screenshots OUT.png CATALOG.tdb
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "gui/tmain.h"

using tunarium::gui::TMain;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: playlist_screenshots OUT.png CATALOG.tdb\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Tunarium"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    TMain window({QString::fromLocal8Bit(argv[2])});
    window.resize(1000, 560);
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(300);

    // Opened as a click on the menu bar opens it: the submenus are filled on the way.
    QMenu* menu = window.actions().playlistsMenu;
    window.menuBar()->setActiveAction(menu->menuAction());
    QTest::qWait(300);
    QMenu* play = window.actions().mainPlaylistMenus[tunarium::gui::kPlayList];
    menu->setActiveAction(play->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    QTest::qWait(500);

    const QRect area = window.frameGeometry().united(menu->geometry()).united(play->geometry());
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x(), area.y(), std::min(area.width(), 1000), area.height());
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
