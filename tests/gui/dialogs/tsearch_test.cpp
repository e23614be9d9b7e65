// The scan results dialog: its caption, the three selection buttons and what it returns.
#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "gui/dialogs/tsearch.h"

using tunarium::gui::TSearch;
using tunarium::scan::DuplicatePolicy;
using tunarium::scan::ScanResultsChoice;

namespace {

// Builds count distinct paths that differ only by their number.
std::vector<std::string> lines(std::size_t count) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < count; ++i)
        result.push_back("/music/album/track " + std::to_string(i) + ".mp3");
    return result;
}

// Finds the results list by object name; the pointer is null when no such view exists.
QListView* list(TSearch& dialog) {
    return dialog.findChild<QListView*>(QStringLiteral("GridResult"));
}

// QVERIFY returns from this helper only, so a missing button ends the click while the failure
// still counts for the running test.
void click(TSearch& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The user ctrl-clicks a line of the list, as in a multi-select list box.
void ctrlClickRow(TSearch& dialog, int row) {
    // Clicks the centre of the row's rectangle on the viewport, which is the widget that takes the
    // view's mouse input; the row must be on screen for the point to land on it.
    QListView* view = list(dialog);
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
}

}  // namespace

class TSearchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The caption stays plain until shown, then counts lines and selected lines; every line starts
    // selected, and each ctrl-click toggles one line, so 5 becomes 4, then 3, then 4 again.
    void captionIsSearchResultsUntilShownThenCountsTheSelection() {
        TSearch dialog(lines(5));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Search Results"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("5 files found.  [5 selected]"));

        ctrlClickRow(dialog, 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("5 files found.  [4 selected]"));
        ctrlClickRow(dialog, 3);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("5 files found.  [3 selected]"));
        ctrlClickRow(dialog, 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("5 files found.  [4 selected]"));
    }

    void selectButtonsSelectAllNoneOrFlipEveryLine() {
        TSearch dialog(lines(6));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ctrlClickRow(dialog, 0);
        ctrlClickRow(dialog, 4);
        // Deselecting rows 0 and 4 leaves indexes 1, 2, 3 and 5, listed in ascending order.
        QCOMPARE(dialog.choice().selected, (std::vector<std::size_t>{1, 2, 3, 5}));

        // Button4 flips every line, so the two unselected lines become the only selected ones and
        // the caption follows.
        click(dialog, "Button4");
        QCOMPARE(dialog.choice().selected, (std::vector<std::size_t>{0, 4}));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("6 files found.  [2 selected]"));

        click(dialog, "ButtonNone");
        QVERIFY(dialog.choice().selected.empty());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("6 files found.  [0 selected]"));

        // Flipping after None selects all six lines.
        click(dialog, "Button4");
        QCOMPARE(dialog.choice().selected, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));

        click(dialog, "ButtonNone");
        click(dialog, "ButtonAll");
        QCOMPARE(dialog.choice().selected.size(), std::size_t{6});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("6 files found.  [6 selected]"));
    }

    // The policy starts at CheckNormal, which skips files with the same path and name.
    void policyFollowsTheRadioButtonsWithSamePathAndNameFirst() {
        TSearch dialog(lines(2));
        QCOMPARE(dialog.choice().policy, DuplicatePolicy::CheckNormal);
        const std::pair<const char*, DuplicatePolicy> cases[] = {
            {"RadioCheckNone", DuplicatePolicy::CheckNone},
            {"RadioCheckAll", DuplicatePolicy::CheckAll},
            {"RadioCheckNormal", DuplicatePolicy::CheckNormal},
        };
        // Each radio click changes choice().policy at once, while the dialog stays open.
        for (const auto& [name, policy] : cases) {
            auto* radio = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
            QVERIFY(radio);
            radio->click();
            QCOMPARE(dialog.choice().policy, policy);
        }
        QCOMPARE(dialog.findChild<QRadioButton*>(QStringLiteral("RadioCheckNone"))->text(),
                 QStringLiteral("Dont check for duplicates"));
        QCOMPARE(dialog.findChild<QRadioButton*>(QStringLiteral("RadioCheckNormal"))->text(),
                 QStringLiteral("Dont insert files with same path and filename"));
        QCOMPARE(dialog.findChild<QRadioButton*>(QStringLiteral("RadioCheckAll"))->text(),
                 QStringLiteral("Dont insert files with same filename"));
    }

    // Row 0 is deselected and the same-filename policy picked before Ok, so run returns rows 1 and
    // 2 with CheckAll.
    void addSelectedReturnsTheSelectionAndCancelReturnsNothing() {
        // The buttons are pressed once the modal loop runs.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TSearch*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ctrlClickRow(*dialog, 0);
            dialog->findChild<QRadioButton*>(QStringLiteral("RadioCheckAll"))->click();
            click(*dialog, "ButtonOk");
        });
        const std::optional<ScanResultsChoice> added = TSearch::run(nullptr, lines(3));
        QVERIFY(added);
        QCOMPARE(added->selected, (std::vector<std::size_t>{1, 2}));
        QCOMPARE(added->policy, DuplicatePolicy::CheckAll);

        // Cancel and Escape both make run return an empty optional.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TSearch*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            click(*dialog, "ButtonCancel");
        });
        QVERIFY(!TSearch::run(nullptr, lines(3)));

        QTimer::singleShot(
            0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QVERIFY(!TSearch::run(nullptr, lines(3)));
    }

    void enterPressesAddSelected() {
        // Return triggers Add Selected; with nothing changed both lines come back.
        QTimer::singleShot(
            0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        const auto added = TSearch::run(nullptr, lines(2));
        QVERIFY(added);
        QCOMPARE(added->selected.size(), std::size_t{2});
    }

    // On 100000 lines a flip leaves 0 selected, a ctrl-click then selects row 2, and a second flip
    // leaves 99999.
    void opensOnAHundredThousandLines() {
        TSearch dialog(lines(100000));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("100000 files found.  [100000 selected]"));
        click(dialog, "Button4");
        QCOMPARE(dialog.selectedCount(), std::size_t{0});
        ctrlClickRow(dialog, 2);
        click(dialog, "Button4");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("100000 files found.  [99999 selected]"));
    }

    // With no lines, flipping and selecting all change nothing, and the caption reads zero for
    // both counts.
    void anEmptyListOpensWithNothingSelected() {
        TSearch dialog({});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        click(dialog, "Button4");
        click(dialog, "ButtonAll");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("0 files found.  [0 selected]"));
        QVERIFY(dialog.choice().selected.empty());
    }

    // The minimum size already holds before the dialog is shown.
    void minimumSizeIs600By400() {
        TSearch dialog(lines(1));
        QCOMPARE(dialog.minimumSize(), QSize(600, 400));
    }
};

QTEST_MAIN(TSearchTest)
#include "tsearch_test.moc"
