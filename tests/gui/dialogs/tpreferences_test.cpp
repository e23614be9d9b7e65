// The preferences dialog: filled from the settings' values, read back after the user's
// changes, "Browse..." through scripted choosers, and nothing returned unless "Ok".
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "gui/dialogs/tpreferences.h"

using tunarium::app::FileDialogOptions;
using tunarium::gui::PreferencesBrowsers;
using tunarium::gui::TPreferences;
using tunarium::settings::Player;
using tunarium::settings::Preferences;

namespace {

// Sets every field away from a plain default, mixing shown and hidden columns and making the
// second player the default, so a round trip through the dialog shows any field that is lost or
// swapped.
Preferences sample() {
    Preferences p;
    p.ColumnVisible = {true, false, true, true, false, true, true, true, false, true, true, false};
    p.WinampPath = "/usr/bin/audacious";
    p.SoniquePath = "/opt/sonique/sonique";
    p.DefaultDatabase = "/home/me/music.tdb";
    p.DefaultPlayer = Player::plSonique;
    p.OpenDefault = true;
    p.AutoCd = false;
    p.AutoNetwork = true;
    return p;
}

// Looks a control up by object name and ends the whole run with qFatal when it is missing, so a
// renamed control fails at once instead of crashing later on a null pointer.
template <typename Widget>
Widget* child(QWidget& dialog, const QString& name) {
    auto* widget = dialog.findChild<Widget*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// Presses the named push button with a real left mouse click rather than calling click().
void press(QWidget& dialog, const char* button) {
    QTest::mouseClick(child<QPushButton>(dialog, QString::fromLatin1(button)), Qt::LeftButton);
}

// Choosers that answer from a script and remember what they were asked.
struct ScriptedBrowsers {
    // Value the executable chooser hands back; an empty optional stands for a cancelled chooser.
    std::optional<std::string> executable;
    // Value the catalog chooser hands back, empty meaning cancelled.
    std::optional<std::string> catalog;
    // Titles and current paths given to the executable chooser, appended in call order.
    QStringList titles;
    QStringList currents;
    // Options given to the catalog chooser, one entry per call.
    std::vector<FileDialogOptions> catalogOptions;

    // The lambdas capture this, so the script must outlive any dialog holding them, and a test may
    // change executable or catalog between presses.
    PreferencesBrowsers browsers() {
        PreferencesBrowsers b;
        b.chooseExecutable = [this](QWidget*, const QString& title, const QString& current) {
            titles << title;
            currents << current;
            return executable;
        };
        b.chooseCatalog = [this](QWidget*, const FileDialogOptions& options) {
            catalogOptions.push_back(options);
            return catalog;
        };
        return b;
    }
};

}  // namespace

class TPreferencesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // setPreferences followed by preferences must give back an equal value; then a few controls
    // are checked against the sample's fields.
    void showsEveryValueAndReadsItBackUnchanged() {
        TPreferences dialog;
        dialog.setPreferences(sample());
        QCOMPARE(dialog.preferences(), sample());

        // Check1 shows ColumnVisible[0], and Check2 and Check12 show the false entries at indexes
        // 1 and 11.
        QVERIFY(child<QCheckBox>(dialog, QStringLiteral("Check1"))->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, QStringLiteral("Check2"))->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, QStringLiteral("Check12"))->isChecked());
        QCOMPARE(child<QLineEdit>(dialog, QStringLiteral("EditSonique"))->text(),
                 QStringLiteral("/opt/sonique/sonique"));
        QVERIFY(child<QRadioButton>(dialog, QStringLiteral("CheckSonique"))->isChecked());
        QVERIFY(!child<QRadioButton>(dialog, QStringLiteral("CheckWinamp"))->isChecked());
        // The default database path is read-only, so it changes only through its browse button.
        QVERIFY(child<QLineEdit>(dialog, QStringLiteral("EditDefaultDatabase"))->isReadOnly());
    }

    void readsBackWhatTheUserChanged() {
        TPreferences dialog;
        dialog.setPreferences(sample());
        // Boxes are numbered from 1, so Check3 is ColumnVisible[2] and Check12 is
        // ColumnVisible[11].
        child<QCheckBox>(dialog, QStringLiteral("Check3"))->click();   // "Title" off
        child<QCheckBox>(dialog, QStringLiteral("Check12"))->click();  // "Play Counter" on
        child<QRadioButton>(dialog, QStringLiteral("CheckWinamp"))->click();
        auto* edit = child<QLineEdit>(dialog, QStringLiteral("EditWinamp"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("/usr/bin/vlc"));
        // Each click flips the sample's value: OpenDefault goes from true to false, AutoCd from
        // false to true and AutoNetwork from true to false.
        child<QCheckBox>(dialog, QStringLiteral("CheckDefaultDatabase"))->click();
        child<QCheckBox>(dialog, QStringLiteral("CheckAutoCd"))->click();
        child<QCheckBox>(dialog, QStringLiteral("CheckNetwork"))->click();

        Preferences expected = sample();
        expected.ColumnVisible[2] = false;
        expected.ColumnVisible[11] = true;
        expected.DefaultPlayer = Player::plWinamp;
        expected.WinampPath = "/usr/bin/vlc";
        expected.OpenDefault = false;
        expected.AutoCd = true;
        expected.AutoNetwork = false;
        QCOMPARE(dialog.preferences(), expected);
    }

    void captionsFollowTheDesign() {
        TPreferences dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        auto* tabs = child<QTabWidget>(dialog, QStringLiteral("PageControl"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Visualization"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Players"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Options"));
        const QStringList columns{
            QStringLiteral("Artist"),    QStringLiteral("Album"), QStringLiteral("Title"),
            QStringLiteral("Genre"),     QStringLiteral("Year"),  QStringLiteral("Comment"),
            QStringLiteral("File Name"), QStringLiteral("Path"),  QStringLiteral("Disk"),
            QStringLiteral("File Size"), QStringLiteral("Time"),  QStringLiteral("Play Counter")};
        // Boxes Check1 to Check12 carry the twelve column names in the order of ColumnVisible.
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(i + 1))->text(),
                     columns[i]);
        const std::pair<const char*, const char*> controls[] = {
            {"CheckDefaultDatabase", "Open this DB at Startup"},
            {"CheckAutoCd", "Auto Check Cd Insert/Remove"},
            {"CheckNetwork", "Check Network Files (Slower)"},
            {"CheckWinamp", "Winamp"},
            {"CheckSonique", "Sonique"},
            {"BrowseWinamp", "Browse..."},
            {"ButtonOk", "Ok"},
            {"ButtonCancel", "Cancel"},
        };
        // QAbstractButton is the base of check boxes, radio buttons and push buttons, so one
        // lookup serves the whole table.
        for (const auto& [name, caption] : controls)
            QCOMPARE(child<QAbstractButton>(dialog, QString::fromLatin1(name))->text(),
                     QString::fromLatin1(caption));
    }

    void visualizationBoxesStandInTwoColumnsOfSix() {
        TPreferences dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto pos = [&](int n) {
            return child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(n))->pos();
        };
        // For n from 2 to 6, box n sits below box n-1 at the same x and box n+6 shares its row;
        // for n = 2 that pairs Check2 with Check8.
        for (int n = 2; n <= 6; ++n) {
            QCOMPARE(pos(n).x(), pos(1).x());
            QVERIFY(pos(n).y() > pos(n - 1).y());
            QCOMPARE(pos(n + 6).y(), pos(n).y());
        }
        // Check7 heads the second column, which stands to the right of the first.
        QVERIFY(pos(7).x() > pos(1).x());
    }

    void browsingForAPlayerSelectsItAndKeepsTheChosenProgram() {
        ScriptedBrowsers script;
        script.executable = "/usr/bin/audacious";
        TPreferences dialog(nullptr, script.browsers());
        Preferences start = sample();
        start.WinampPath = "/old/winamp";
        // The default player starts as the second one, so pressing the first browse button must
        // switch it.
        dialog.setPreferences(start);  // Sonique is the default player

        // The chooser gets the first player's title and its current path; the program it returns
        // replaces that path and makes that player the default.
        press(dialog, "BrowseWinamp");
        QCOMPARE(script.titles, QStringList{QStringLiteral("Set Winamp Path")});
        QCOMPARE(script.currents, QStringList{QStringLiteral("/old/winamp")});
        Preferences expected = start;
        expected.WinampPath = "/usr/bin/audacious";
        expected.DefaultPlayer = Player::plWinamp;
        QCOMPARE(dialog.preferences(), expected);

        // Browsing for the second player switches the default back and replaces only its own path.
        script.executable = "/opt/sonique/sonique2";
        press(dialog, "BrowseSonique");
        QCOMPARE(script.titles.last(), QStringLiteral("Set Sonique Path"));
        expected.SoniquePath = "/opt/sonique/sonique2";
        expected.DefaultPlayer = Player::plSonique;
        QCOMPARE(dialog.preferences(), expected);

        // A cancelled chooser leaves both paths and the default player as they were.
        script.executable.reset();  // cancelled: nothing changes
        press(dialog, "BrowseWinamp");
        QCOMPARE(dialog.preferences(), expected);
    }

    void browsingForTheDefaultCatalogTicksOpenAtStartup() {
        ScriptedBrowsers script;
        TPreferences dialog(nullptr, script.browsers());
        Preferences start = sample();
        start.OpenDefault = false;
        dialog.setPreferences(start);

        // Even a cancelled browse calls the chooser once; its options carry the catalog extension
        // and a filter in the form description|pattern.
        press(dialog, "BrowseDefaultDatabase");  // cancelled
        QCOMPARE(dialog.preferences(), start);
        QCOMPARE(script.catalogOptions.size(), std::size_t{1});
        QCOMPARE(script.catalogOptions[0].defaultExtension, std::string("tdb"));
        QCOMPARE(script.catalogOptions[0].filter, std::string("Tunarium files (*.tdb)|*.TDB"));

        // A chosen catalog fills the read-only edit and ticks opening it at startup.
        script.catalog = "/home/me/other.tdb";
        press(dialog, "BrowseDefaultDatabase");
        Preferences expected = start;
        expected.DefaultDatabase = "/home/me/other.tdb";
        expected.OpenDefault = true;
        QCOMPARE(dialog.preferences(), expected);
        QCOMPARE(child<QLineEdit>(dialog, QStringLiteral("EditDefaultDatabase"))->text(),
                 QStringLiteral("/home/me/other.tdb"));
    }

    void okReturnsTheEditedValuesAndEveryOtherWayOutNothing() {
        // Each timer fires inside run's modal loop; only this first case ends with Ok, so only
        // here does the unticked Title column come back.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            child<QCheckBox>(*dialog, QStringLiteral("Check3"))->click();
            press(*dialog, "ButtonOk");
        });
        const std::optional<Preferences> confirmed = TPreferences::run(nullptr, sample());
        QVERIFY(confirmed);
        QVERIFY(!confirmed->ColumnVisible[2]);

        // The same change followed by Cancel must not come out: run returns an empty optional.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            child<QCheckBox>(*dialog, QStringLiteral("Check3"))->click();
            press(*dialog, "ButtonCancel");
        });
        QVERIFY(!TPreferences::run(nullptr, sample()));

        // Escape and closing the window also count as cancelling.
        QTimer::singleShot(
            0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QVERIFY(!TPreferences::run(nullptr, sample()));

        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!TPreferences::run(nullptr, sample()));
    }

    void aBrowsedPathWithALineBreakKeepsTheDialogOpenSayingWhy() {
        ScriptedBrowsers script;
        // Browse puts this path into the field; the check runs when Ok is pressed, shows a modal
        // warning and keeps the dialog open.
        script.catalog = "/music/x\nOpenDefault=True/a.tdb";
        QString told;
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            press(*dialog, "BrowseDefaultDatabase");
            // Scheduled before Ok is pressed, so it fires inside the warning box's own modal loop,
            // which Ok opens.
            QTimer::singleShot(0, [&] {
                // The warning over the dialog: read, closed, and the dialog is still there.
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                told = box->text();
                box->accept();
                // Once the warning is closed the active modal widget must again be the preferences
                // dialog, and Cancel then ends it.
                QTimer::singleShot(0, [&] {
                    QWidget* again = QApplication::activeModalWidget();
                    stillOpen = qobject_cast<TPreferences*>(again) != nullptr;
                    QVERIFY(again);
                    press(*again, "ButtonCancel");
                });
            });
            press(*dialog, "ButtonOk");
        });
        TPreferences dialog(nullptr, script.browsers());
        dialog.setPreferences(sample());
        // exec returns Rejected because Cancel was the only way out that took effect.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(stillOpen);
        QCOMPARE(told, QStringLiteral("The value of DefaultDatabase cannot hold a line break."));
    }

    void keepsItsSize() {
        TPreferences dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Equal minimum and maximum sizes mean the shown window cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }
};

QTEST_MAIN(TPreferencesTest)
#include "tpreferences_test.moc"
