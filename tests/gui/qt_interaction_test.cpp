// The Qt answers to the core's questions: button sets, their answers and captions, and the
// file dialogs' filters.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "gui/qt_interaction.h"
#include "gui/scan_progress_interaction.h"

using namespace tunarium;
using app::Answer;
using app::Buttons;
using app::MessageKind;

namespace {

// Presses the button with `caption` (or Escape when empty) on the message box once it shows,
// and records the box's title, text and button captions.
struct BoxScript {
    // Caption of the button to click, compared after '&' mnemonics are removed; an empty string
    // means Escape is sent to the box instead of a click.
    QString press;
    QString title;
    QString text;
    QStringList buttons;

    // singleShot(0) queues the lambda for the next event-loop turn, which comes inside the message
    // box's own modal loop, so it must be armed before the blocking ask or inform call. It fails
    // the run with qFatal when the active modal widget is not a QMessageBox.
    void arm() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                qFatal("no message box");
            title = box->windowTitle();
            text = box->text();
            // Captions are recorded with '&' stripped, so a "&Yes" button is compared as "Yes".
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QLatin1Char('&'));
            // With Escape the box picks its own escape button; the data rows show which answer
            // that becomes for each button set.
            if (press.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == press)
                    b->click();
        });
    }
};

}  // namespace

class QtInteractionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a button set, the caption pressed, the expected answer and how many buttons
    // the box must show. For example, "escape aborts ok abort" presses Escape on OkAbort and
    // expects Abort, because that set has no Cancel button.
    void buttonSetsGiveTheirAnswers_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("buttonCount");
        QTest::newRow("ok") << int(Buttons::Ok) << "OK" << int(Answer::Ok) << 1;
        QTest::newRow("ok cancel: cancel")
            << int(Buttons::OkCancel) << "Cancel" << int(Answer::Cancel) << 2;
        QTest::newRow("yes no cancel: no")
            << int(Buttons::YesNoCancel) << "No" << int(Answer::No) << 3;
        QTest::newRow("ok abort: abort")
            << int(Buttons::OkAbort) << "Abort" << int(Answer::Abort) << 2;
        QTest::newRow("ok cancel all: all")
            << int(Buttons::OkCancelAll) << "All" << int(Answer::All) << 3;
        QTest::newRow("four buttons: all")
            << int(Buttons::OkCancelAbortAll) << "All" << int(Answer::All) << 4;
        QTest::newRow("escape cancels")
            << int(Buttons::YesNoCancel) << "" << int(Answer::Cancel) << 3;
        QTest::newRow("escape aborts ok abort")
            << int(Buttons::OkAbort) << "" << int(Answer::Abort) << 2;
    }

    // The enums travel through the data table as int and are cast back for the call and the
    // comparison.
    void buttonSetsGiveTheirAnswers() {
        QFETCH(int, buttons);
        QFETCH(QString, press);
        QFETCH(int, answer);
        QFETCH(int, buttonCount);
        gui::QtInteraction ui(nullptr);
        BoxScript script{press, {}, {}, {}};
        script.arm();
        // The Confirmation kind is what gives the box the "Confirm" title checked below.
        QCOMPARE(int(ui.ask(MessageKind::Confirmation, static_cast<Buttons>(buttons),
                            "Reset counters of selected songs ?")),
                 answer);
        QCOMPARE(script.buttons.size(), buttonCount);
        QCOMPARE(script.title, QStringLiteral("Confirm"));
        QCOMPARE(script.text, QStringLiteral("Reset counters of selected songs ?"));
    }

    // The "\n" in the text must reach the box unchanged, and the Error kind must give the "Error"
    // title.
    void textsKeepTheirLineBreaksAndKindsTheirCaptions() {
        gui::QtInteraction ui(nullptr);
        BoxScript script{QStringLiteral("OK"), {}, {}, {}};
        script.arm();
        ui.inform(
            MessageKind::Error,
            "Unable to find help file\nIf you downloaded the program please download it again");
        QCOMPARE(script.title, QStringLiteral("Error"));
        QCOMPARE(script.text, QStringLiteral("Unable to find help file\nIf you downloaded the "
                                             "program please download it again"));
    }

    // Pipe-separated description and pattern pairs become Qt filters joined by ";;". Each pattern
    // is offered in both cases, so "*.htm" yields "*.htm *.HTM". A pattern already present in
    // upper case is merged into the same entry, and "*.*" becomes "*".
    void fileFiltersOfferBothLetterCases() {
        QCOMPARE(gui::qtNameFilter("Tunarium files (*.tdb)|*.TDB"),
                 QStringLiteral("Tunarium files (*.tdb *.TDB)"));
        QCOMPARE(gui::qtNameFilter("Web Page|*.htm;*.html|All files (*.*)|*.*"),
                 QStringLiteral("Web Page (*.htm *.HTM *.html *.HTML);;All files (*)"));
    }

    // After 20000 status updates during the busy spell, the bar must show the last one once busy
    // ends, and the busy depth must be back to 0.
    void scanProgressShowsItsFirstAndLastTextsWhateverCameBetween() {
        QStatusBar bar;
        gui::QtInteraction window(nullptr);
        window.setStatusBar(&bar);
        gui::ScanProgressInteraction ui(window);

        ui.setBusy(true);
        ui.setStatus("Retrieving informations from 1.mp3");
        QCOMPARE(bar.currentMessage(), QStringLiteral("Retrieving informations from 1.mp3"));
        for (int i = 2; i <= 20000; ++i)
            ui.setStatus("Retrieving informations from " + std::to_string(i) + ".mp3");
        ui.setBusy(false);
        QCOMPARE(bar.currentMessage(), QStringLiteral("Retrieving informations from 20000.mp3"));
        QCOMPARE(window.busyDepth(), 0);

        // A question shows where the work stands first.
        ui.setStatus("3 Files found [12 KB] - Scanning dir: /music/");
        // The empty status is the last one set, so when the question shows it, the bar is left
        // with an empty message.
        ui.setStatus("");
        BoxScript box{QStringLiteral("OK"), {}, {}, {}};
        box.arm();
        ui.ask(MessageKind::Error, Buttons::Ok, "Sorry, no files found.");
        QCOMPARE(bar.currentMessage(), QString());
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot, feeding the rows of a "_data"
// slot to the slot of the same name.
QTEST_MAIN(QtInteractionTest)
#include "qt_interaction_test.moc"
