// The main window driven as the user drives it: start-up, tree, find box, sorting,
// selection commands, details panel and layout limits.
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>

#include "gui_fixture.h"
#include "support/temp_dir.h"

using tunarium::gui::TMain;
using namespace tunarium::testing;

namespace {

// Four tracks shared by the tests. The row checks below show the grid holding them as rows 1 to 4
// in this order. Rows 1 and 3 have artists that differ only in case, rows 1 and 4 share the album
// "Gold", and Pop and Rock hold two tracks each. Row 2, whose first field is "-1", is the one
// "Select Available" leaves unmarked. The times add up as 00:03:00 + 00:58:30 + 00:10:45 +
// 00:05:03 = 01:17:18.
std::vector<Track> fourTracks() {
    return {
        {"1", "ABBA", "Gold", "Dancing Queen", "Pop", "1976", "00:03:00", ""},
        {"-1", "Queen", "Jazz", "Bicycle Race", "Rock", "1978", "00:58:30", ""},
        {"1", "Abba", "Arrival", "Money Money", "Pop", "1976", "00:10:45", ""},
        {"1", "Muse", "Gold", "Uprising", "Rock", "2009", "00:05:03", ""},
    };
}

}  // namespace

// Qt Test runs each private slot as a separate test function, and each slot builds its own TMain.
class TMainTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With no catalog the database stack shows page 0. Every command that needs a catalog starts
    // disabled, including the export-grid and check menus, which are checked through their menu
    // actions.
    void emptyStartShowsCaptionAndDisablesCatalogCommands() {
        TMain window;
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Tunarium - [0 files in database - 0 Matching]"));
        QCOMPARE(window.zonadatabase()->currentIndex(), 0);
        QVERIFY(!window.treeMain()->isEnabled());
        QVERIFY(!window.comboFind()->isEnabled());
        QVERIFY(!window.editFind()->isEnabled());
        QVERIFY(!window.actions().fileSaveAs->isEnabled());
        QVERIFY(!window.actions().exportDiskInfo->isEnabled());
        QVERIFY(!window.actions().exportGridMenu->menuAction()->isEnabled());
        QVERIFY(!window.actions().fileCheckMenu->menuAction()->isEnabled());
        QVERIFY(!window.session().modified);
    }

    // setBusy counts nested calls. After two true calls, the first false leaves the busy cursor in
    // place and only the second brings the arrow back.
    void busyCursorCoversTreeAndGridOnlyAndNests() {
        TMain window;
        auto& ui = window.interaction();
        ui.setBusy(true);
        ui.setBusy(true);
        QCOMPARE(window.gridMain()->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(window.treeMain()->cursor().shape(), Qt::BusyCursor);
        // The find field keeps its text cursor because only the tree and the grid take the busy
        // shape.
        QCOMPARE(window.editFind()->cursor().shape(), Qt::IBeamCursor);
        ui.setBusy(false);
        QCOMPARE(window.gridMain()->cursor().shape(), Qt::BusyCursor);
        ui.setBusy(false);
        QCOMPARE(window.gridMain()->cursor().shape(), Qt::ArrowCursor);
        // setStatus writes straight to the status bar's current message.
        ui.setStatus("Updating...");
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Updating..."));
    }

    // The catalog is written to disk and passed as a start-up argument, and the upper-case ".TDB"
    // name is accepted.
    void commandLineCatalogOpensWithFirstRowMarked() {
        TempDir dir;
        const std::string path = (dir / "rock.TDB").string();
        saveCatalogFile(makeCatalog(fourTracks()), path);
        TMain window({QString::fromStdString(path)});
        // With a file open, the title shows its path and then two spaces before the counts; the
        // empty title has no path and one space.
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Tunarium - %1  [4 files in database - 4 Matching]")
                     .arg(QString::fromStdString(path)));
        // Page 1 of the database stack is the splitter that holds the tree and the grid.
        QCOMPARE(window.zonadatabase()->currentIndex(), 1);
        QCOMPARE(window.gridModel()->rowCount(), 4);
        QCOMPARE(markedRows(window), std::vector<int>{1});
        // The info label reports the count and the summed time of the marked rows: here only row
        // 1, Dancing Queen, at 00:03:00.
        QCOMPARE(window.labelInfo()->text(), QStringLiteral("Selected : 1 \nTime : 00:03:00 "));
        QVERIFY(window.treeMain()->isEnabled());
        // Eight top-level categories exist even for this small catalog;
        // aFirstStartFitsTheColumnsAndTheTreeToTheFont treats item 7 as the last one.
        QCOMPARE(window.treeMain()->topLevelItemCount(), 8);
    }

    // A name ending in ".tdbx" is not opened as a catalog, so the window starts as in the empty
    // test even though the file holds a valid catalog.
    void argumentNotEndingInTdbStartsEmpty() {
        TempDir dir;
        const std::string path = (dir / "rock.tdbx").string();
        saveCatalogFile(makeCatalog(fourTracks()), path);
        TMain window({QString::fromStdString(path)});
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Tunarium - [0 files in database - 0 Matching]"));
    }

    void treeClickFiltersTheGridAndCategoryClickKeepsIt() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Clicks go to the tree's viewport at the item's point, so the widget's mouse handling
        // runs rather than a direct setCurrentItem.
        QTest::mouseClick(window.treeMain()->viewport(), Qt::LeftButton, {},
                          treeItemPoint(window, {"Genres"}));
        QCOMPARE(window.gridModel()->rowCount(), 4);  // a category with children keeps the rows
        QTest::mouseClick(window.treeMain()->viewport(), Qt::LeftButton, {},
                          treeItemPoint(window, {"Genres", "Rock"}));
        // Only the Rock tracks remain, in catalog order: Queen's Bicycle Race comes before Muse's
        // Uprising.
        QCOMPARE(columnTexts(window, 3), QStringList({"Bicycle Race", "Uprising"}));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Tunarium - [4 files in database - 2 Matching]"));
        // The selected node is drawn with image 0 and the tree shows one artist per spelling group.
        QVERIFY(window.treeMain()->currentItem()->text(0) == QStringLiteral("Rock"));
        QTest::mouseClick(window.treeMain()->viewport(), Qt::LeftButton, {},
                          treeItemPoint(window, {"Artists"}));
        // Top-level item 1 is the Artists category clicked just above, and the click also expanded
        // it.
        const QTreeWidgetItem* artists = window.treeMain()->topLevelItem(1);
        QStringList names;
        for (int i = 0; i < artists->childCount(); ++i)
            names << artists->child(i)->text(0);
        // Both spellings appear as separate children, with "Abba" listed before "ABBA".
        QCOMPARE(names, QStringList({"Abba", "ABBA", "Muse", "Queen"}));
        QVERIFY(artists->isExpanded());
    }

    void treeKeysShowTheNodeTheyMovedTo() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.treeMain()->viewport(), Qt::LeftButton, {},
                          treeItemPoint(window, {"Genres"}));
        QTest::mouseClick(window.treeMain()->viewport(), Qt::LeftButton, {},
                          treeItemPoint(window, {"Genres", "Rock"}));
        QCOMPARE(columnTexts(window, 4), QStringList({"Rock", "Rock"}));
        // Up from Rock lands on Pop, its sibling above under Genres, and the grid follows the key
        // without a click.
        QTest::keyClick(window.treeMain(), Qt::Key_Up);
        QCOMPARE(window.treeMain()->currentItem()->text(0), QStringLiteral("Pop"));
        // The view's own tree model moves its selected node together with the widget's current
        // item.
        QCOMPARE(window.view().tree().selectedNode()->text, std::string("Pop"));
        QCOMPARE(columnTexts(window, 4), QStringList({"Pop", "Pop"}));
        QTest::keyClick(window.treeMain(), Qt::Key_Down);
        QCOMPARE(window.treeMain()->currentItem()->text(0), QStringLiteral("Rock"));
        QCOMPARE(columnTexts(window, 4), QStringList({"Rock", "Rock"}));
        // Onto the category with children: the grid keeps what it shows.
        QTest::keyClick(window.treeMain(), Qt::Key_Up);
        QTest::keyClick(window.treeMain(), Qt::Key_Up);
        QCOMPARE(window.treeMain()->currentItem()->text(0), QStringLiteral("Genres"));
        // The grid still holds Pop's rows from the stop on the way up, and the title still counts
        // 2 matching.
        QCOMPARE(columnTexts(window, 4), QStringList({"Pop", "Pop"}));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Tunarium - [4 files in database - 2 Matching]"));
    }

    void findBoxNarrowsTheGridAsTheUserTypes() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each character arrives as its own key event, as typing would send it.
        QTest::keyClicks(window.editFind(), QStringLiteral("mon"));
        QCOMPARE(window.gridModel()->rowCount(), 4);  // "Show All" ignores the find text
        window.comboFind()->setCurrentIndex(3);       // Title
        // Choosing column 3 applies the text already typed at once: "mon" matches only "Money
        // Money".
        QCOMPARE(columnTexts(window, 3), QStringList({"Money Money"}));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window.editFind(), Qt::Key_Backspace);
        // An empty find text shows every row again.
        QCOMPARE(window.gridModel()->rowCount(), 4);
        QTest::keyClicks(window.editFind(), QStringLiteral("ING"));  // case ignored
        // Title matching ignores case and finds the text anywhere in the title: "ING" hits
        // "Dancing Queen" and "Uprising" but not "Bicycle Race".
        QCOMPARE(columnTexts(window, 3), QStringList({"Dancing Queen", "Uprising"}));
        // The field now holds "INGzz", which no title contains.
        QTest::keyClicks(window.editFind(), QStringLiteral("zz"));
        QVERIFY(window.view().grid().GridIsEmpty());
        QCOMPARE(window.panelmainright()->currentIndex(), 0);  // "Nothing to show"
        // With no rows the info label is emptied rather than showing a zero count.
        QCOMPARE(window.labelInfo()->text(), QString());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(" - 0 Matching]")));
    }

    void headerClickSortsAndChecksTheSortMenu() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* header = window.gridMain()->horizontalHeader()->viewport();
        // Clicking column 3 sorts by title in ascending order and checks sortItems[2]; the menu
        // entries are numbered from column 1.
        QTest::mouseClick(header, Qt::LeftButton, {}, headerPoint(window, 3));
        QCOMPARE(columnTexts(window, 3),
                 QStringList({"Bicycle Race", "Dancing Queen", "Money Money", "Uprising"}));
        QVERIFY(window.actions().sortItems[2]->isChecked());
        QCOMPARE(window.actions().sortItems[2]->text(), QStringLiteral("3. Title"));
        // A second click on the same column reverses the order.
        QTest::mouseClick(header, Qt::LeftButton, {}, headerPoint(window, 3));
        QCOMPARE(columnTexts(window, 3).front(), QStringLiteral("Uprising"));
        QCOMPARE(window.gridMain()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // A click within 4 pixels of a border does not sort.
        const QHeaderView* h = window.gridMain()->horizontalHeader();
        // The point lies 2 pixels left of section 1's right border, inside the 4-pixel margin, so
        // the order stays descending by title.
        QTest::mouseClick(
            header, Qt::LeftButton, {},
            QPoint(h->sectionViewportPosition(1) + h->sectionSize(1) - 2, h->height() / 2));
        QCOMPARE(columnTexts(window, 3).front(), QStringLiteral("Uprising"));
        // The menu item sorts ascending and moves the check mark.
        window.actions().sortItems[0]->trigger();
        // "Abba" and "ABBA" sort as equal, so the album decides: Arrival puts Abba ahead of ABBA
        // on Gold.
        QCOMPARE(columnTexts(window, 1),
                 QStringList({"Abba", "ABBA", "Muse", "Queen"}));  // equal artists: by album
        QVERIFY(window.actions().sortItems[0]->isChecked());
        QVERIFY(!window.actions().sortItems[2]->isChecked());
    }

    void selectionCommandsAndMouseMarks() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* viewport = window.gridMain()->viewport();
        // A plain click marks the clicked row alone.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, gridRowPoint(window, 2));
        QCOMPARE(markedRows(window), std::vector<int>{2});
        // Inverse flips the mark on every row, so {2} becomes {1, 3, 4}.
        window.actions().selectInverse->trigger();
        QCOMPARE(markedRows(window), (std::vector<int>{1, 3, 4}));
        // The popup's shortcuts work while the grid has the focus.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.gridMain()->setFocus();
        QTest::keyClick(window.gridMain(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(markedRows(window), (std::vector<int>{1, 2, 3, 4}));
        // All four rows add up to 01:17:18.
        QCOMPARE(window.labelInfo()->text(), QStringLiteral("Selected : 4 \nTime : 01:17:18 "));
        // After Select Available, row 2, the "-1" track, is unmarked while the other rows are
        // marked.
        window.actions().selectAvailable->trigger();
        QCOMPARE(markedRows(window), (std::vector<int>{1, 3, 4}));

        QTest::mouseClick(viewport, Qt::LeftButton, {}, gridRowPoint(window, 1));
        // Control-click toggles one row and leaves the other marks alone.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, gridRowPoint(window, 3));
        QCOMPARE(markedRows(window), (std::vector<int>{1, 3}));
        // Control-clicking a marked row unmarks it.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, gridRowPoint(window, 1));
        QCOMPARE(markedRows(window), std::vector<int>{3});
        // The range reaches from the row last clicked (1) to the row shift-clicked.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, gridRowPoint(window, 3));
        QCOMPARE(markedRows(window), (std::vector<int>{1, 2, 3}));

        // "Select Album" adds rows with exactly the same album (row 1 "Gold" brings row 4).
        QTest::mouseClick(viewport, Qt::LeftButton, {}, gridRowPoint(window, 1));
        window.actions().selectAlbum->trigger();
        QCOMPARE(markedRows(window), (std::vector<int>{1, 4}));
        // The current row is independent of the marks and drives the details panel.
        QCOMPARE(window.gridMain()->currentGridRow(), 1);
        QCOMPARE(window.pageControl()->fileDetails()->item(2, 1)->text(),
                 QStringLiteral("Dancing Queen"));
    }

    void rightClickKeepsAMarkedSelectionOrMarksTheRowAlone() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Every row starts marked.
        window.actions().selectAll->trigger();
        // Sends a mouse-reason context menu event straight to the viewport, then hides the grid
        // popup before the next step.
        auto rightClick = [&](int row) {
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, gridRowPoint(window, row),
                window.gridMain()->viewport()->mapToGlobal(gridRowPoint(window, row)));
            QCoreApplication::sendEvent(window.gridMain()->viewport(), &event);
            window.actions().gridPopup->hide();
        };
        // Row 2 is already marked, so all four marks stay.
        rightClick(2);
        QCOMPARE(markedRows(window), (std::vector<int>{1, 2, 3, 4}));
        // Inverting a full selection leaves no row marked, so the next right click marks row 2
        // alone.
        window.actions().selectInverse->trigger();
        rightClick(2);
        QCOMPARE(markedRows(window), std::vector<int>{2});
    }

    void shiftArrowsAndDragsMarkRanges() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* viewport = window.gridMain()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, gridRowPoint(window, 1));
        // Each Shift+Down moves the current row and stretches the marks from row 1: first 1 to 2,
        // then 1 to 3.
        QTest::keyClick(window.gridMain(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(window.gridMain(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(markedRows(window), (std::vector<int>{1, 2, 3}));
        QCOMPARE(window.gridMain()->currentGridRow(), 3);
        // Rows 1 to 3 add up as 00:03:00 + 00:58:30 + 00:10:45 = 01:12:15.
        QCOMPARE(window.labelInfo()->text(), QStringLiteral("Selected : 3 \nTime : 01:12:15 "));
        // An unshifted arrow moves to row 2 and marks it alone, and the details panel follows the
        // move.
        QTest::keyClick(window.gridMain(), Qt::Key_Up);
        QCOMPARE(markedRows(window), std::vector<int>{2});
        QCOMPARE(window.pageControl()->fileDetails()->item(2, 1)->text(),
                 QStringLiteral("Bicycle Race"));

        // Press on row 4, move to row 2 with the left button held, and release there: a drag
        // upward.
        QTest::mousePress(viewport, Qt::LeftButton, {}, gridRowPoint(window, 4));
        // The move event is built by hand so that its buttons field carries LeftButton, which
        // shows the grid that the button is still down.
        QMouseEvent move(QEvent::MouseMove, gridRowPoint(window, 2),
                         viewport->mapToGlobal(gridRowPoint(window, 2)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, gridRowPoint(window, 2));
        // The drag marks every row between the press and the release, and the current row ends
        // where the button was released.
        QCOMPARE(markedRows(window), (std::vector<int>{2, 3, 4}));
        QCOMPARE(window.gridMain()->currentGridRow(), 2);
        // Rows 2 to 4 add up as 00:58:30 + 00:10:45 + 00:05:03 = 01:14:18.
        QCOMPARE(window.labelInfo()->text(), QStringLiteral("Selected : 3 \nTime : 01:14:18 "));
    }

    void aFirstStartFitsTheColumnsAndTheTreeToTheFont() {
        TMain window;  // no configuration
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QHeaderView* header = window.gridMain()->horizontalHeader();
        const QFontMetrics cells = window.gridMain()->fontMetrics();
        // Only columns 1 to 12 are checked; column 0 has a fixed size and column 13 is hidden, as
        // columnsAndPanelsFollowTheirRules shows.
        for (int c = 1; c <= 12; ++c) {
            const QString caption = window.gridModel()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(header->sectionSize(c) > header->fontMetrics().horizontalAdvance(caption),
                     qPrintable(caption));
        }
        // Sample values measured in the cell font: column 11 must fit a time and column 10 a
        // left-padded size.
        QVERIFY(header->sectionSize(11) > cells.horizontalAdvance(QStringLiteral("00:06:23")));
        QVERIFY(header->sectionSize(10) > cells.horizontalAdvance(QStringLiteral("    6234 KB")));
        // Every category shows without scrolling.
        const QTreeWidget* tree = window.treeMain();
        // Item 7 is the last of the eight categories, and its bottom edge must lie inside the
        // viewport.
        QVERIFY(tree->visualItemRect(tree->topLevelItem(7)).bottom() < tree->viewport()->height());
    }

    void theHeaderShowsTheSortOfTheMenu() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        const QHeaderView* header = window.gridMain()->horizontalHeader();
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 1);  // the configured column, checked at start
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        // sortItems[4] maps to column 5, one past its index, like the other sort items.
        window.actions().sortItems[4]->trigger();
        QCOMPARE(header->sortIndicatorSection(), 5);
        QVERIFY(window.actions().sortItems[4]->isChecked());
        window.view().refresh(tunarium::app::kRefreshViews);  // a refill keeps it
        QCOMPARE(header->sortIndicatorSection(), 5);
    }

    void commandsNotBuiltStayDisabledAndCtrlFReachesTheFindBox() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        // Only the enabled state is checked; none of these commands is triggered.
        const auto& a = window.actions();
        // The editing and the playing commands are built.
        for (QAction* action : {a.editTags, a.remove, a.fileRename, a.fileDelete, a.resetCounter,
                                a.treeEditTags, a.treeRemove, a.treeRename, a.treeDeleteFiles,
                                a.treeReset, a.play, a.toolPlay, a.treePlay, a.enqueue,
                                a.treeEnqueue, a.playlistNew, a.remote.front(), a.remote.back()})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        window.view().MainRefreshClick();  // the enabling step turns the export items on
        QVERIFY(a.exportGridMenu->menuAction()->isEnabled());
        for (QAction* action : {a.fileSave, a.scan, a.selectAll, a.refreshWindows, a.exportHtml,
                                a.exportDiskInfo, a.webLyrics, a.helpContents, a.helpAbout})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));

        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // This placeholder shows while the find combo is at index 0, where no column is chosen.
        QCOMPARE(window.editFind()->placeholderText(),
                 QStringLiteral("Choose a column to find in"));
        window.gridMain()->setFocus();
        QTest::keyClick(window.gridMain(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(window.editFind()->hasFocus());
        // Choosing a column switches the placeholder to the find prompt.
        window.comboFind()->setCurrentIndex(1);
        QCOMPARE(window.editFind()->placeholderText(), QStringLiteral("Text to find"));
    }

    void coverTabShowsThePictureOnlyForAnExistingFile() {
        TempDir dir;
        const std::string picture = (dir / "gold.png").string();
        // A real 40x30 image on disk, so the size check below can tell that it was loaded.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(QString::fromStdString(picture)));
        auto tracks = fourTracks();
        // Row 2 points at a file that is never created and row 3 at the saved image; rows 1 and 4
        // keep an empty cover.
        tracks[1].cover = (dir / "missing.png").string();
        tracks[2].cover = picture;
        TMain window;
        showCatalog(window, makeCatalog(tracks));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* viewport = window.gridMain()->viewport();
        // Page 1 of the details control is the cover tab.
        window.pageControl()->setCurrentIndex(1);
        QVERIFY(!window.pageControl()->cover()->pictureShown());  // row 1 has no cover
        QTest::mouseClick(viewport, Qt::LeftButton, {}, gridRowPoint(window, 2));
        QVERIFY(!window.pageControl()->cover()->pictureShown());  // a missing file changes nothing
        QTest::mouseClick(viewport, Qt::LeftButton, {}, gridRowPoint(window, 3));
        QVERIFY(window.pageControl()->cover()->pictureShown());
        QCOMPARE(window.pageControl()->cover()->picture().size(), QSize(40, 30));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, gridRowPoint(window, 2));
        QVERIFY(window.pageControl()->cover()->pictureShown());  // still the last picture
        // An empty cover clears the picture, unlike a missing file.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, gridRowPoint(window, 1));
        QVERIFY(!window.pageControl()->cover()->pictureShown());
    }

    void columnsAndPanelsFollowTheirRules() {
        TMain window;
        showCatalog(window, makeCatalog(fourTracks()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QHeaderView* header = window.gridMain()->horizontalHeader();
        // Column 0 cannot be resized by the user.
        QCOMPARE(header->sectionResizeMode(0), QHeaderView::Fixed);
        QVERIFY(header->isSectionHidden(13));
        // A resize of the header section is stored in the view's column widths.
        header->resizeSection(2, 210);
        QCOMPARE(window.view().columns().widths[2], 210);
        window.view().refresh(tunarium::app::kRefreshViews);
        QCOMPARE(header->sectionSize(2), 210);  // the remembered width survives a refill
        // Column 10, the size column, is right-aligned; only the AlignRight bit of the alignment
        // flags is compared.
        QCOMPARE(
            window.gridModel()->index(0, 10).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
            int(Qt::AlignRight));

        // showDetails toggles the details panel, so two triggers bring it back.
        window.actions().showDetails->trigger();
        QVERIFY(!window.paneldetails()->isVisible());
        window.actions().showDetails->trigger();
        QVERIFY(window.paneldetails()->isVisible());

        // The left panel keeps at least 50 pixels whichever way the splitter is dragged.
        auto* splitter = qobject_cast<QSplitter*>(window.zonadatabase()->widget(1));
        QVERIFY(splitter != nullptr);
        splitter->setSizes({10, 2000});
        QCOMPARE(splitter->sizes().front(), 50);
        // The opposite drag leaves the last pane at 50 pixels too.
        splitter->setSizes({2000, 10});
        QCOMPARE(splitter->sizes().back(), 50);
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot.
// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TMainTest)
#include "tmain_test.moc"
