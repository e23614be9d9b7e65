// The scan's folder dialog with its "Disable Recursion" box, and the player's file dialog
// that accepts only a program.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "gui/dialogs/executable_file_dialog.h"
#include "gui/dialogs/scan_folder_dialog.h"
#include "support/temp_dir.h"

using tunarium::gui::ExecutableFileDialog;
using tunarium::gui::isExecutableFile;
using tunarium::gui::ScanFolderDialog;
using tunarium::scan::ScanFolderChoice;
using tunarium::scan::ScanFolderOptions;
using tunarium::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Builds options in the order title, label prefix, start folder, box caption and box state; the
// strings are the ones the first test expects to see on screen.
ScanFolderOptions scanOptions(std::string startFolder, bool disableRecursion) {
    return {"Scan Directory", "Selected dir :", std::move(startFolder), "Disable Recursion",
            disableRecursion};
}

// Converts a filesystem path to a QString through its native narrow string, so paths can be
// compared with what the dialogs report.
QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// Writes a tiny shell script into the temporary folder and only adds or removes the owner's
// execute bit, so one helper yields both a runnable program and a plain file.
fs::path program(const TempDir& dir, std::string_view name, bool runnable) {
    const fs::path p = dir.write(name, "#!/bin/sh\n");
    fs::permissions(p, fs::perms::owner_exec,
                    runnable ? fs::perm_options::add : fs::perm_options::remove);
    return p;
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once with the box cleared and once ticked, so the dialog must show the state it was
    // given and not a fixed default.
    void scanDialogShowsTitleStartFolderAndTheBoxAsLeftLastTime() {
        TempDir dir;
        for (const bool ticked : {false, true}) {
            ScanFolderDialog dialog(scanOptions(dir.path().string(), ticked));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Scan Directory"));
            // canonicalPath resolves links on both sides, because a temporary folder may be
            // reached through a link and the raw strings could then differ.
            QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(q(dir.path())).canonicalPath());
            QCheckBox* box = dialog.recursionBox();
            QCOMPARE(box->text(), QStringLiteral("Disable Recursion"));
            QCOMPARE(box->isChecked(), ticked);
            // Only the prefix is checked, since the label goes on with the selected folder's path.
            QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("SelectedDir"))
                        ->text()
                        .startsWith(QStringLiteral("Selected dir : ")));
        }
    }

    // An empty start folder makes the dialog open at the home folder.
    void scanDialogStartsAtHomeWithoutAStartFolder() {
        ScanFolderDialog dialog(scanOptions("", false));
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir::home().canonicalPath());
    }

    void scanDialogReturnsTheFolderAndTheBoxOrNothing() {
        TempDir dir;
        fs::create_directory(dir / "music");
        const QString music = q(dir / "music");
        // run blocks in a modal loop, so this zero-delay timer fires inside that loop and drives
        // the dialog from there: it ticks the box, selects the folder and accepts.
        QTimer::singleShot(0, [music] {
            auto* dialog = qobject_cast<ScanFolderDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->recursionBox()->click();
            dialog->selectFile(music);
            static_cast<QDialog*>(dialog)->accept();  // the "Choose" button
        });
        const std::optional<ScanFolderChoice> chosen =
            ScanFolderDialog::run(nullptr, scanOptions(dir.path().string(), false));
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(chosen->folder), music);
        QVERIFY(chosen->disableRecursion);

        // Closing the window without choosing makes run return an empty optional, even when the
        // box started ticked.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!ScanFolderDialog::run(nullptr, scanOptions(dir.path().string(), true)));
    }

    void onlyAProgramCanBeConfirmedAsPlayer() {
        TempDir dir;
        const fs::path runnable = program(dir, "player", true);
        const fs::path plain = program(dir, "notes.txt", false);
        fs::create_directory(dir / "bin");
        QVERIFY(isExecutableFile(q(runnable)));
        QVERIFY(!isExecutableFile(q(plain)));
        QVERIFY(!isExecutableFile(q(dir / "bin")));  // folders are searchable, not programs
        // A path that does not exist is not a program either.
        QVERIFY(!isExecutableFile(q(dir / "missing")));

        // A current path puts the dialog in that file's folder, and accepting a file without
        // execute permission must leave the result Rejected.
        ExecutableFileDialog refused(QStringLiteral("Set Winamp Path"), q(plain));
        QCOMPARE(QDir(refused.directory()).canonicalPath(), QDir(q(dir.path())).canonicalPath());
        refused.selectFile(q(plain));
        refused.accept();
        QCOMPARE(refused.result(), int(QDialog::Rejected));

        // With no current path the dialog opens at home; a runnable file is accepted and comes
        // back as the only selected file.
        ExecutableFileDialog accepted(QStringLiteral("Set Winamp Path"), QString());
        QCOMPARE(QDir(accepted.directory()).canonicalPath(), QDir::home().canonicalPath());
        accepted.selectFile(q(runnable));
        accepted.accept();
        QCOMPARE(accepted.result(), int(QDialog::Accepted));
        QCOMPARE(accepted.selectedFiles(), QStringList{q(runnable)});
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a separate test case.
QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
