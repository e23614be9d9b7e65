// The playlist name dialog: no "§" stays in its box, at most 60 characters, the request's
// caption, text and selection.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/dialogs/tplaylistedit.h"

using tunarium::gui::TPlayListEdit;
using tunarium::playlists::PlaylistNameRequest;

class TPlayListEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Typed text passes the same filter as inserted text: the mark is dropped and the cursor stays
    // right after the last kept character, which is 5 for "Party".
    void noMarkStaysWhetherTypedOrPasted() {
        TPlayListEdit dialog;
        QLineEdit* edit = dialog.edit();
        QTest::keyClicks(edit, QStringLiteral("Par\u00A7ty"));
        QCOMPARE(edit->text(), QStringLiteral("Party"));
        QCOMPARE(edit->cursorPosition(), 5);
        edit->setCursorPosition(2);
        // Inserting at position 2 keeps only "x" and "y", giving "Pa" + "xy" + "rty", with the
        // cursor at 2 + 2 = 4.
        edit->insert(QStringLiteral("\u00A7x\u00A7\u00A7y\u00A7"));  // as a paste arrives
        QCOMPARE(edit->text(), QStringLiteral("Paxyrty"));
        QCOMPARE(edit->cursorPosition(), 4);
        QCOMPARE(dialog.name(), std::string("Paxyrty"));
    }

    void atMostSixtyCharacters() {
        TPlayListEdit dialog;
        // Of 70 typed characters only 60 are kept, because further input is refused once the limit
        // is reached.
        QTest::keyClicks(dialog.edit(), QString(70, QLatin1Char('a')));
        QCOMPARE(dialog.edit()->text().size(), 60);
    }

    void theRequestFillsTheDialog() {
        TPlayListEdit dialog;
        // The name bytes are UTF-8 and show as four characters; with the last field true the whole
        // name comes up selected.
        dialog.setRequest(PlaylistNameRequest{"Rename Playlist", "Caf\xC3\xA9", true});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename Playlist"));
        QCOMPARE(dialog.edit()->selectedText(), QStringLiteral("Caf\u00E9"));
        // A second request replaces the earlier text instead of adding to it.
        dialog.setRequest(PlaylistNameRequest{"New PlayList", "", false});
        QCOMPARE(dialog.edit()->text(), QString());
    }

    void okGivesTheNameAndCancelNothing() {
        for (const bool ok : {true, false}) {
            // Fires inside run's modal loop, types a name and presses one of the two buttons,
            // found by object name.
            QTimer::singleShot(0, [ok] {
                auto* dialog = qobject_cast<TPlayListEdit*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QTest::keyClicks(dialog->edit(), QStringLiteral("Mix"));
                dialog
                    ->findChild<QPushButton*>(ok ? QStringLiteral("ButtonOk")
                                                 : QStringLiteral("ButtonCancel"))
                    ->click();
            });
            const auto name = TPlayListEdit::run(nullptr, {"New PlayList", "", false});
            // Only Ok yields the typed name; Cancel makes run return an empty optional.
            QCOMPARE(name, ok ? std::optional<std::string>("Mix") : std::nullopt);
        }
    }
};

QTEST_MAIN(TPlayListEditTest)
#include "tplaylistedit_test.moc"
