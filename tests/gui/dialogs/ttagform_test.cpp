// The tag editor's dialog: filled from a TagForm and read back, the four buttons, Escape and the
// close box, fields held to what the tag stores while typing, and the two "Browse" buttons.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/edit/tag_fields.h"
#include "gui/dialogs/ttagform.h"

using tunarium::edit::TagField;
using tunarium::edit::TagForm;
using tunarium::edit::TagFormResult;
using tunarium::gui::TagFormBrowsers;
using tunarium::gui::TTagForm;

namespace {

// The genre is given as index 13, which the Genre box shows as Pop, and only the Artist field
// starts locked.
TagForm sample() {
    TagForm form;
    form.currentFile = "Current file: Waterloo.mp3";
    form.itemsLeft = "Items left: 2";
    form.selectedItems = "Selected items: 3";
    form.values = {"Waterloo",         "ABBA",  "Gold",        "1974", 13, "Eurovision",
                   "/covers/gold.jpg", "MUSIC", "/music/abba/"};
    form.locked[static_cast<std::size_t>(TagField::Artist)] = true;
    return form;
}

// Finds a control by object name and ends the run with qFatal when it is missing.
template <typename Widget>
Widget* child(QWidget& dialog, const QString& name) {
    auto* widget = dialog.findChild<Widget*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// Types each character as a key press carrying it, as a keyboard layout or input method would
// deliver characters that QTest's key names do not cover.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Key_unknown with the character as its text means only the text reaches the widget.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Runs the dialog modally and lets `act` work on it once it is up.
TagFormResult runWith(TTagForm& dialog, const std::function<void()>& act) {
    // The timer is parented to the dialog and fires once exec's modal loop runs.
    QTimer::singleShot(0, &dialog, act);
    dialog.exec();
    // result() gives the TagFormResult that the way out set.
    return dialog.result();
}

}  // namespace

class TTagFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheFormAndGivesBackWhatTheUserLeft() {
        TTagForm dialog;
        dialog.setForm(sample());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tag Editor"));
        QCOMPARE(child<QLineEdit>(dialog, "FileEdit")->text(),
                 QStringLiteral("Current file: Waterloo.mp3"));
        QCOMPARE(child<QLabel>(dialog, "RemainingLabel")->text(), QStringLiteral("Items left: 2"));
        QCOMPARE(child<QLabel>(dialog, "AllLabel")->text(), QStringLiteral("Selected items: 3"));
        // The genre box lists 126 names, and index 13 shows as Pop.
        QCOMPARE(child<QComboBox>(dialog, "Genre")->count(), 126);
        QCOMPARE(child<QComboBox>(dialog, "Genre")->currentText(), QStringLiteral("Pop"));
        // Speed buttons are lock toggles for the fields in order; Speed2 is checked because the
        // second field, Artist, starts locked.
        QVERIFY(child<QToolButton>(dialog, "Speed2")->isChecked());
        QVERIFY(!child<QToolButton>(dialog, "Speed1")->isChecked());
        QCOMPARE(child<QToolButton>(dialog, "Speed9")->toolTip(),
                 QStringLiteral("Lock this field for next file"));
        QCOMPARE(dialog.values(), sample().values);

        child<QLineEdit>(dialog, "Album")->setText(QStringLiteral("Arrival"));
        child<QComboBox>(dialog, "Genre")->setCurrentIndex(17);
        // Clicking Speed3 locks Album and clicking Speed2 unlocks Artist, and answer carries both
        // together with the edited album and genre index 17.
        child<QToolButton>(dialog, "Speed3")->click();
        child<QToolButton>(dialog, "Speed2")->click();
        const auto answer = dialog.answer();
        QCOMPARE(answer.values.Album, std::string("Arrival"));
        QCOMPARE(answer.values.Genre, 17);
        QVERIFY(answer.locked[static_cast<std::size_t>(TagField::Album)]);
        QVERIFY(!answer.locked[static_cast<std::size_t>(TagField::Artist)]);
    }

    void eachButtonEscapeAndTheCloseBoxGiveTheirResult() {
        const std::vector<std::pair<QString, TagFormResult>> buttons = {
            {QStringLiteral("Button1"), TagFormResult::Change},
            {QStringLiteral("Button2"), TagFormResult::ChangeAll},
            {QStringLiteral("Button4"), TagFormResult::Skip},
            {QStringLiteral("Button3"), TagFormResult::SkipAll},
        };
        for (const auto& [name, result] : buttons) {
            TTagForm dialog;
            dialog.setForm(sample());
            // Button3 gives SkipAll and Button4 gives Skip, so the object names do not follow the
            // order of the results.
            QCOMPARE(runWith(dialog, [&] { child<QPushButton>(dialog, name)->click(); }), result);
        }
        TTagForm escape;
        escape.setForm(sample());
        // Escape ends with SkipAll while closing the window gives Skip, so these two ways out
        // differ.
        QCOMPARE(runWith(escape, [&] { QTest::keyClick(&escape, Qt::Key_Escape); }),
                 TagFormResult::SkipAll);
        TTagForm closed;
        closed.setForm(sample());
        QCOMPARE(runWith(closed, [&] { closed.close(); }), TagFormResult::Skip);
        // FormActivate: the title has the focus, and Enter is "Change".
        TTagForm enter;
        enter.setForm(sample());
        QWidget* focused = nullptr;
        QCOMPARE(runWith(enter,
                         [&] {
                             // The focused widget is read once the dialog is up, before Return is
                             // sent to Title.
                             focused = enter.focusWidget();
                             QTest::keyClick(child<QLineEdit>(enter, "Title"), Qt::Key_Return);
                         }),
                 TagFormResult::Change);
        QCOMPARE(focused, child<QLineEdit>(enter, "Title"));
        QCOMPARE(child<QPushButton>(enter, "Button2")->toolTip(),
                 QStringLiteral("Change all selected files using locked fields"));
    }

    void fieldsHoldWhatTheTagStoresWhileTyping() {
        TTagForm dialog;
        dialog.setForm(sample());
        auto* year = child<QLineEdit>(dialog, "Year");
        year->clear();
        // Year keeps only four characters, so "197678" becomes "1976".
        QTest::keyClicks(year, QStringLiteral("197678"));
        QCOMPARE(year->text(), QStringLiteral("1976"));
        auto* title = child<QLineEdit>(dialog, "Title");
        title->clear();
        // A character the tag cannot store is replaced with "?" as it is typed, while é is kept.
        typeText(title, QString::fromUtf8("Tokyo \xE6\x9D\xB1 Caf\xC3\xA9"));
        QCOMPARE(title->text(), QString::fromUtf8("Tokyo ? Caf\xC3\xA9"));
        // Typing 40 more characters stops the title at 30 stored bytes.
        QTest::keyClicks(title, QString(40, QLatin1Char('x')));
        QCOMPARE(title->text().toUtf8().size() - 1, 30);  // "é" is one byte in the tag
        auto* cover = child<QLineEdit>(dialog, "Cover");
        // The cover path is not cut: the sample's 16 characters plus all 100 typed ones remain.
        QTest::keyClicks(cover, QString(100, QLatin1Char('c')));
        QCOMPARE(cover->text().size(), 16 + 100);
    }

    void browseButtonsFillCoverAndAFolderEndingWithASlash() {
        TagFormBrowsers browsers;
        QString filterSeen;
        // Records the filter it is given and always picks one picture.
        browsers.chooseCover = [&](QWidget*, const QString& filter, const QString&) {
            filterSeen = filter;
            return std::optional<std::string>("/pictures/front.png");
        };
        // Answers only for the expected title and the current Path value; any other call returns
        // nothing, which would leave Path as it was.
        browsers.chooseFolder = [](QWidget*, const QString& title, const QString& current) {
            if (title != QStringLiteral("Browse for Folder") ||
                current != QStringLiteral("/music/abba/"))
                return std::optional<std::string>();
            return std::optional<std::string>("/music/abba gold");
        };
        TTagForm dialog(nullptr, browsers);
        dialog.setForm(sample());
        child<QPushButton>(dialog, "BrowseCover")->click();
        child<QPushButton>(dialog, "BrowsePath")->click();
        QCOMPARE(dialog.values().Cover, std::string("/pictures/front.png"));
        // The chosen folder gains a trailing slash.
        QCOMPARE(dialog.values().Path, std::string("/music/abba gold/"));
        QVERIFY2(filterSeen.startsWith(QStringLiteral("All (*.gif *.GIF *.jpg *.JPG")),
                 qPrintable(filterSeen));
        QVERIFY2(filterSeen.contains(QStringLiteral("*.png")), qPrintable(filterSeen));
        // coverNameFilter gives the same filter the dialog passed to the chooser.
        QCOMPARE(TTagForm::coverNameFilter(), filterSeen);
    }
};

QTEST_MAIN(TTagFormTest)
#include "ttagform_test.moc"
