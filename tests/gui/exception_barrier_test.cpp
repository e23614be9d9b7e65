// The window's exception barrier: an error that escapes a command is shown, and the window and
// its catalog stay.
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>
#include <new>
#include <stdexcept>

#include "gui/tunarium_application.h"
#include "gui_fixture.h"
#include "support/fake_volumes.h"

using tunarium::gui::TMain;
using tunarium::gui::TMainSetup;
using tunarium::gui::TunariumApplication;
using namespace tunarium;
using namespace tunarium::testing;

class ExceptionBarrierTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anEscapedErrorIsReportedAndTheWindowKeepsItsCatalog() {
        QStringList reports;
        // The static_cast holds only because main builds a TunariumApplication. The reporter
        // lambda holds `reports` by reference, so it has to be removed before this function
        // returns.
        auto* app = static_cast<TunariumApplication*>(QCoreApplication::instance());
        app->setErrorReporter([&reports](const QString& text) { reports << text; });

        TMainSetup setup;
        auto volumes = std::make_unique<FakeVolumes>();
        volumes->mount("/", media::VolumeKind::Fixed, "SYSTEM", "0123-ABCD");
        setup.volumes = std::move(volumes);
        setup.mediaWatcher = std::make_unique<FakeMediaWatcher>();
        TMain window({}, std::move(setup));
        showCatalog(
            window,
            makeCatalog({{"1", "ABBA", "Gold", "Waterloo", "Pop", "1974", "00:02:45", ""},
                         {"1", "Muse", "Drones", "Dead Inside", "Rock", "2015", "00:04:23", ""}}));
        // The session is marked modified so the checks below can show that the barrier left the
        // unsaved state alone.
        window.session().modified = true;
        window.show();

        // Commands run from events: a notification, a key, a timer.
        QTimer::singleShot(0, &window, [] { throw std::bad_alloc(); });
        QTimer::singleShot(0, &window, [] { throw std::runtime_error("Input/output error"); });
        QTRY_COMPARE(reports.size(), 2);
        // The out-of-memory error gets a fixed sentence of its own, while the runtime_error's
        // message appears word for word in the second report.
        QCOMPARE(reports[0], QStringLiteral("The command was stopped by an error:\nThere is not "
                                            "enough memory to finish it.\nThe catalog stays open; "
                                            "save it to keep what it holds."));
        QCOMPARE(reports[1], QStringLiteral("The command was stopped by an error:\nInput/output "
                                            "error\nThe catalog stays open; save it to keep what "
                                            "it holds."));
        QVERIFY(window.isVisible());
        QCOMPARE(window.session().catalog.count(), std::size_t{2});
        QVERIFY(window.session().modified);

        // The window goes on working.
        QTest::keyClicks(window.editFind(), QStringLiteral("Muse"));
        QCOMPARE(window.editFind()->text(), QStringLiteral("Muse"));
        // The reporter is cleared before `reports` goes out of scope, so it can never write
        // through a dangling reference.
        app->setErrorReporter({});
    }
};

int main(int argc, char** argv) {
    TunariumApplication app(argc, argv);
    // AA_Use96Dpi makes Qt assume 96 DPI instead of the screen's own resolution, so sizes do not
    // change from one machine to the next.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ExceptionBarrierTest test;
    // qExec runs inside a hand-written main because the test needs a TunariumApplication, not the
    // plain application that QTEST_MAIN would create.
    return QTest::qExec(&test, argc, argv);
}

#include "exception_barrier_test.moc"
