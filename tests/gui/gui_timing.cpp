// Times the window on a big catalog: loading, the first paint after the load, and find
// keystrokes with their model reset and repaint. Usage: gui_timing CATALOG.tdb
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "core/commands/catalog_file_commands.h"
#include "core/views/grid_builder.h"
#include "core/views/tree.h"
#include "gui/locale_collation.h"
#include "gui/tmain.h"

using tunarium::gui::TMain;

namespace {

// Nanoseconds divided by 1e6 give fractional milliseconds.
double ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// processEvents runs the queued updates first, so repaint draws the final state.
void settle(QWidget& w) {
    QCoreApplication::processEvents();
    w.repaint();  // paint now, synchronously, so the time includes the drawing
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gui_timing CATALOG.tdb\n");
        return 2;
    }
    TMain window;
    window.show();
    // Timing needs an exposed window; without one, paints would not really happen.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    QElapsedTimer timer;
    timer.start();
    // The context uses the window's own session and interaction, with its view as the refresher,
    // so LoadCatalog updates the window just as a real load does.
    tunarium::commands::CatalogFileContext context{window.session(), window.interaction(),
                                                   window.view()};
    if (!tunarium::commands::LoadCatalog(context, argv[1]))
        return 1;
    const double load = ms(timer);
    // restart zeroes the timer so the next phase is measured on its own.
    timer.restart();
    // What start-up does after the load: the grid for "Show All", the first row marked.
    window.view().refresh(tunarium::app::kRefreshNone);
    window.view().markRow(1);
    settle(window);
    const double firstPaint = ms(timer);
    std::printf("records: %zu\nLoadCatalog (with availability check, grid and tree): %.0f ms\n",
                window.session().catalog.count(), load);
    std::printf("after the load, grid filled and first paint: %.0f ms\n", firstPaint);

    window.comboFind()->setCurrentIndex(1);  // Artist
    settle(window);
    // Each key is appended, so the find text grows to "a", "ab", "abc" and then "abcx". Each
    // printed row count is the grid after that narrowing.
    for (const char* key : {"a", "b", "c", "x"}) {
        timer.restart();
        QTest::keyClicks(window.editFind(), QString::fromLatin1(key));
        settle(window);
        std::printf("find keystroke '%s' (refill, model reset, paint): %.1f ms, %d rows\n", key,
                    ms(timer), window.gridModel()->rowCount());
    }
    // Four backspaces remove the four characters one at a time, back to an empty find text.
    for (int i = 0; i < 4; ++i) {
        timer.restart();
        QTest::keyClick(window.editFind(), Qt::Key_Backspace);
        settle(window);
        std::printf("find backspace (refill, model reset, paint): %.1f ms, %d rows\n", ms(timer),
                    window.gridModel()->rowCount());
    }
    // The window's own share: a model reset over every row and a full repaint.
    timer.restart();
    window.gridModel()->reload();
    settle(window);
    std::printf("model reset and paint alone, %d rows: %.1f ms\n", window.gridModel()->rowCount(),
                ms(timer));
    // The core's share of that work, without the window.
    {
        tunarium::app::Session& session = window.session();
        tunarium::views::CategoryTree tree;
        tunarium::text::NameList disks;
        timer.restart();
        tunarium::views::buildTree(tree, session.catalog, session.playlistNames, disks,
                                   tunarium::gui::localeCollation());
        std::printf("core tree rebuild, locale collation: %.0f ms\n", ms(timer));
        timer.restart();
        tunarium::views::buildTree(tree, session.catalog, session.playlistNames, disks,
                                   tunarium::text::compareIgnoringCase);
        std::printf("core tree rebuild, byte collation: %.0f ms\n", ms(timer));
        tunarium::views::Grid grid(session.catalog);
        tunarium::views::ViewFilter last;
        tunarium::views::GridBuildInput input;
        // The builds filter the node the fresh tree reports as selected, in find column 1, the
        // same Artist column chosen in the combo above. One ViewFilter object is passed to all
        // three builds in turn.
        input.node = tree.selectedRef();
        input.findColumn = 1;
        for (const char* text : {"a", "ab", "abc"}) {
            input.findText = text;
            timer.restart();
            tunarium::views::buildGrid(grid, last, input, session.playlistNames);
            std::printf("core grid build, find '%s': %.1f ms\n", text, ms(timer));
        }
    }
    timer.restart();
    window.actions().selectAll->trigger();
    settle(window);
    std::printf("Select All: %.1f ms\n", ms(timer));
    timer.restart();
    // sortItems[0] is the entry the printout below calls sort by Artist.
    window.actions().sortItems[0]->trigger();
    settle(window);
    std::printf("sort by Artist (menu): %.0f ms\n", ms(timer));
    return 0;
}
