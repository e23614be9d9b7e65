// The rename dialog: the pattern's controls filled from a RenameForm, a new proposal whenever
// they change, no invalid character in the name whatever is typed, and the three buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/dialogs/trenameform.h"

using tunarium::edit::RenameForm;
using tunarium::edit::RenameFormResult;
using tunarium::edit::RenamePattern;
using tunarium::gui::TRenameForm;

namespace {

// The proposal is given ready-made; the dialog shows it as it is until one of the pattern's
// controls changes.
RenameForm sample() {
    RenameForm form;
    form.subject = {"ABBA", "Greatest Hits", "Intro", "track01.MP3", 1};
    form.pattern = RenamePattern{};
    form.proposal = "Greatest_Hits_Intro_01.mp3";
    return form;
}

// Finds a control by object name and ends the run with qFatal when it is missing, so a renamed
// control fails loudly.
template <typename Widget>
Widget* child(QWidget& dialog, const QString& name) {
    auto* widget = dialog.findChild<Widget*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

}  // namespace

class TRenameFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheFormAndProposesAgainWhenThePatternChanges() {
        TRenameForm dialog;
        dialog.setForm(sample());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename Files"));
        QCOMPARE(child<QLabel>(dialog, "Label1")->text(),
                 QStringLiteral("Renaming File : track01.MP3"));
        // The first box starts on Album and the third box lists Track Number at index 4.
        QCOMPARE(child<QComboBox>(dialog, "ComboBox1")->currentText(), QStringLiteral("Album"));
        QCOMPARE(child<QComboBox>(dialog, "ComboBox3")->itemText(4),
                 QStringLiteral("Track Number"));
        QCOMPARE(child<QCheckBox>(dialog, "CheckBox4")->text(),
                 QStringLiteral("Use Underscore Insead of Space"));
        auto* name = child<QLineEdit>(dialog, "Edit1");
        QCOMPARE(name->text(), QStringLiteral("Greatest_Hits_Intro_01.mp3"));

        // Each change recomputes the name from the subject: clearing the underscore box gives
        // spaces, Artist in the first box replaces the album, and clearing CheckBox3 drops the
        // track number part.
        child<QCheckBox>(dialog, "CheckBox4")->click();
        QCOMPARE(name->text(), QStringLiteral("Greatest Hits Intro 01.mp3"));
        child<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(1);  // Artist
        QCOMPARE(name->text(), QStringLiteral("ABBA Intro 01.mp3"));
        child<QCheckBox>(dialog, "CheckBox3")->click();
        QCOMPARE(name->text(), QStringLiteral("ABBA Intro.mp3"));
        const auto answer = dialog.answer();
        // parts holds the box indexes 1, 3 and 4, and used marks the third part off, matching the
        // cleared CheckBox3.
        QCOMPARE(answer.pattern.parts, (std::array<int, 3>{1, 3, 4}));
        QCOMPARE(answer.pattern.used, (std::array<bool, 3>{true, true, false}));
        QVERIFY(!answer.pattern.underscore);
        QCOMPARE(answer.newName, std::string("ABBA Intro.mp3"));
    }

    void theNameNeverHoldsAnInvalidCharacter() {
        TRenameForm dialog;
        dialog.setForm(sample());
        auto* name = child<QLineEdit>(dialog, "Edit1");
        name->clear();
        // The characters ? : / " < > | * and backslash are dropped as they are typed while spaces
        // stay, so this input becomes "What AB live 1.mp3".
        QTest::keyClicks(name, QStringLiteral("What?: A/B \"live\" <1>|*\\.mp3"));
        QCOMPARE(name->text(), QStringLiteral("What AB live 1.mp3"));
        // setText passes through the same filter as typing, so pasted text is cleaned too.
        name->setText(QStringLiteral("pasted?.mp3"));
        QCOMPARE(name->text(), QStringLiteral("pasted.mp3"));
    }

    void eachButtonAndEscapeGiveTheirResult() {
        const std::vector<std::pair<QString, RenameFormResult>> buttons = {
            {QStringLiteral("ButtonChange"), RenameFormResult::Change},
            {QStringLiteral("ButtonAll"), RenameFormResult::ChangeAll},
            {QStringLiteral("ButtonCancel"), RenameFormResult::Cancel},
        };
        for (const auto& [button, result] : buttons) {
            TRenameForm dialog;
            dialog.setForm(sample());
            // The timer is parented to the dialog and fires inside exec, clicking the button that
            // ends it.
            QTimer::singleShot(0, &dialog, [&] { child<QPushButton>(dialog, button)->click(); });
            dialog.exec();
            // result() gives the RenameFormResult that the pressed button set.
            QCOMPARE(dialog.result(), result);
        }
        TRenameForm escape;
        escape.setForm(sample());
        // Escape gives the same result as the Cancel button.
        QTimer::singleShot(0, &escape, [&] { QTest::keyClick(&escape, Qt::Key_Escape); });
        escape.exec();
        QCOMPARE(escape.result(), RenameFormResult::Cancel);
    }
};

QTEST_MAIN(TRenameFormTest)
#include "trenameform_test.moc"
