// Not a test: renders the main window in its typical states into PNG files.
// Usage: gui_screenshots OUT_DIR CATALOG.tdb COVER_PICTURE
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdio>

#include "core/views/columns.h"
#include "gui/tmain.h"

using tunarium::gui::TMain;

namespace {

// Pending events are flushed first, so layout and paint updates land before grab() renders the
// window. The file goes into `dir`.
void save(TMain& window, const QString& dir, const char* name) {
    QCoreApplication::processEvents();
    window.grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Exit code 2 means wrong usage. Code 1 means a window was never exposed.
    if (argc != 4) {
        std::fprintf(stderr, "usage: gui_screenshots OUT_DIR CATALOG.tdb COVER_PICTURE\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Tunarium"));
    // Without a theme, or with only hicolor, the Adwaita icon theme is used, so the pictures show
    // themed icons.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    const QString out = QString::fromLocal8Bit(argv[1]);
    {
        // The empty window lives in its own scope and is destroyed before the catalog window
        // opens.
        TMain empty;
        empty.show();
        if (!QTest::qWaitForWindowExposed(&empty))
            return 1;
        save(empty, out, "main-empty.png");
    }
    // The catalog path is passed to the window as its start-up file list.
    TMain window({QString::fromLocal8Bit(argv[2])});
    window.resize(1100, 640);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The selection is cleared first, so only rows 2, 3, 4 and 7 show as marked.
    window.view().selectRows(tunarium::views::SelectMode::None);
    for (int row : {2, 3, 4, 7})
        window.view().markRow(row);
    save(window, out, "main-catalog.png");
    int index = 0;
    // Each top-level menu is popped up, rendered and hidden in turn. The files are numbered by
    // menu position: menu-main-0.png, menu-main-1.png and so on.
    for (QAction* top : window.menuBar()->actions()) {
        QMenu* menu = top->menu();
        menu->popup(window.mapToGlobal(QPoint(300, 120)));
        QCoreApplication::processEvents();
        menu->grab().save(QDir(out).filePath(QStringLiteral("menu-main-%1.png").arg(index++)));
        menu->hide();
    }
    for (QMenu* menu : {window.actions().gridPopup, window.actions().treePopup}) {
        menu->popup(window.mapToGlobal(QPoint(300, 120)));
        QCoreApplication::processEvents();
        menu->grab().save(QDir(out).filePath(menu == window.actions().gridPopup
                                                 ? QStringLiteral("menu-grid.png")
                                                 : QStringLiteral("menu-tree.png")));
        menu->hide();
    }

    // A filtered view: one artist of the tree, narrowed by the find box.
    const auto artists = window.view().tree().roots()[1].children;
    // The window descends into the second root's first child only when that root has children.
    if (!artists.empty())
        window.view().TreeMainMouseDown({1, 0});
    window.view().TreeMainMouseDown({3, 2});
    window.comboFind()->setCurrentIndex(3);
    QTest::keyClicks(window.editFind(), QStringLiteral("sh"));
    save(window, out, "main-filtered.png");

    // The keys are appended, so the find box holds "shzzz", which is meant to match nothing for
    // the empty-grid picture.
    QTest::keyClicks(window.editFind(), QStringLiteral("zzz"));
    save(window, out, "main-nothing-to-show.png");

    window.editFind()->clear();
    // The cover tab for a record whose cover names a real picture.
    window.session().catalog[0].set(tunarium::catalog::Field::Cover, argv[3]);
    window.view().TreeMainMouseDown({0});
    window.view().PageControlChange(tunarium::views::DetailsTab::AlbumCover);
    window.view().GridMainSelectCell(1);
    save(window, out, "main-cover.png");
    return 0;
}
