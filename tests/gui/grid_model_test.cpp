// The grid model over the core's grid state, checked by Qt's model tester.
#include <QAbstractItemModelTester>
#include <QTest>

#include "core/views/grid_builder.h"
#include "core/views/sort.h"
#include "gui/grid_model.h"
#include "gui_fixture.h"

using namespace tunarium;
using namespace tunarium::testing;

namespace {

// Records 0 to 4 come in this order. Two are unavailable ("-1") and one has no time ("-----").
// Their artist order differs from their record order, so the sort test has work to do.
catalog::Catalog fiveTracks() {
    return makeCatalog({
        {"1", "Cure", "Disintegration", "Pictures of You", "Rock", "1989", "00:07:28", ""},
        {"-1", "Björk", "Post", "Army of Me", "Electronic", "1995", "00:03:54", ""},
        {"1", "Air", "Moon Safari", "Sexy Boy", "Electronic", "1998", "00:04:58", ""},
        {"1", "Cure", "Wish", "Friday I'm in Love", "Rock", "1992", "00:03:35", ""},
        {"-1", "Low", "Things We Lost", "Sunflower", "Indie", "2001", "-----", ""},
    });
}

// Rows are given as catalog record indexes. The model only sees them after reload().
void fill(views::Grid& grid, std::vector<std::uint32_t> records) {
    grid.assignRows(std::move(records));
}

}  // namespace

class GridModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void modelPassesTheTesterThroughRefillsSortsAndHiding() {
        const catalog::Catalog catalog = fiveTracks();
        views::Grid grid(catalog);
        views::ColumnLayout layout;
        gui::GridModel model(grid, layout);
        // The tester checks the model's invariants on every change the model reports from now on,
        // and fails the QtTest case when one breaks. It is attached before the first fill, so
        // every reload below is checked.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(grid, {0, 1, 2, 3, 4});
        model.reload();
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), 14);
        // Column 1 is Artist, as the header check in the next test shows. The sort column only
        // takes effect through sortGrid, and the model only shows the result after reload: "Air"
        // first, then "Björk".
        grid.setSortColumn(1);
        views::sortGrid(grid);
        model.reload();
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Air"));
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("Björk"));
        fill(grid, {4});
        model.reload();
        QCOMPARE(model.rowCount(), 1);
        grid.setVisible(false);  // a hidden grid offers no rows
        model.reload();
        QCOMPARE(model.rowCount(), 0);
    }

    void cellsComeFromTheRecordsWithAlignmentAndIcons() {
        const catalog::Catalog catalog = fiveTracks();
        views::Grid grid(catalog);
        views::ColumnLayout layout;
        gui::GridModel model(grid, layout);
        // Rows keep the order given, so model row 0 is record 2 (Air, "Sexy Boy") and row 1 is
        // record 1 (Björk), whose RecordNo in column 13 reads "1".
        fill(grid, {2, 1});
        model.reload();
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("Sexy Boy"));
        QCOMPARE(model.index(1, 13).data().toString(), QStringLiteral("1"));  // RecordNo
        QCOMPARE(model.index(0, 0).data().toString(), QString());             // the icon instead
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(model.index(0, 10).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Artist"));
        // setMark takes a 1-based grid row. Row 2 is model row 1 (record 1), so model row 0 stays
        // unmarked even though it holds record 2. The mark is read without a reload.
        grid.setMark(2, true);
        QVERIFY(!model.index(0, 3).data(gui::GridModel::kMarkedRole).toBool());
        QVERIFY(model.index(1, 3).data(gui::GridModel::kMarkedRole).toBool());
    }
};

QTEST_MAIN(GridModelTest)
#include "grid_model_test.moc"
