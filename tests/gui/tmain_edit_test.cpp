// The window's editing commands from the grid's and the tree's popup menus, through their real
// dialogs and message boxes: remove, delete, reset, the tag editor and rename.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "core/tags/id3v1_block.h"
#include "dialog_script.h"
#include "gui/dialogs/trenameform.h"
#include "gui/dialogs/ttagform.h"
#include "gui_fixture.h"
#include "support/fake_volumes.h"
#include "support/temp_dir.h"

using tunarium::gui::TMain;
using tunarium::gui::TMainSetup;
using namespace tunarium;
using namespace tunarium::testing;
namespace fs = std::filesystem;

namespace {

// Each file body is 1000 equal bytes, so a tag written after it starts at offset 1000, and the
// file grows to 1000 + kId3v1Size.
const std::string kAudio(1000, '\x55');

// Builds a step that, once a Dialog opens, clicks its QPushButton child with the given object
// name.
template <typename Dialog>
DialogScript::Step pressIn(const char* buttonName) {
    return with<Dialog>(
        [buttonName](Dialog* dialog) { child<QPushButton>(dialog, buttonName)->click(); });
}

// A window over fake volumes, showing three records whose files lie in `dir`.
struct Fixture {
    // Alpha, Beta and Gamma files are written into dir, and each record holds its name with the
    // folder ending in "/". The serial matches the fake volume. The counter field is "        5",
    // which the reset test trims.
    explicit Fixture(const TempDir& d) : dir(d) {
        TMainSetup setup;
        auto volumes = std::make_unique<FakeVolumes>();
        volumes->mount("/", media::VolumeKind::Fixed, "SYSTEM", "0123-ABCD");
        setup.volumes = std::move(volumes);
        setup.mediaWatcher = std::make_unique<FakeMediaWatcher>();
        window = std::make_unique<TMain>(QStringList{}, std::move(setup));
        catalog::Catalog c;
        const std::string folder = dir.path().string() + "/";
        for (const char* title : {"Alpha", "Beta", "Gamma"}) {
            const std::string file = std::string(title) + ".mp3";
            dir.write(file, kAudio);
            c.append(catalog::Record{"1", "Artist", "Album", title, "Rock", "2000", "", file,
                                     folder, "MUSIC", "       1", "00:03:00", "        5", "0", "",
                                     "0123-ABCD", ""});
        }
        c.RenumberRecords();
        showCatalog(*window, std::move(c));
    }
    // Ctrl+click on each row, as the user marks them.
    void mark(std::initializer_list<int> rows) {
        for (const int row : rows)
            QTest::mouseClick(window->gridMain()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              gridRowPoint(*window, row));
        QCOMPARE(markedRows(*window), std::vector<int>(rows));
    }
    void run(DialogScript& script, QAction* action) {
        runScripted(script, [action] { action->trigger(); });
    }
    std::size_t records() const { return window->session().catalog.count(); }

    const TempDir& dir;
    std::unique_ptr<TMain> window;
};

}  // namespace

class TMainEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Marking rows 1 and 3 removes Alpha and Gamma from the catalog only. Beta is the one row
    // left, and Alpha.mp3 stays on disk.
    void removeTakesTheMarkedRecordsOutAndRefillsTheGridAtOnce() {
        TempDir dir;
        Fixture f(dir);
        f.mark({1, 3});
        DialogScript steps;
        steps.then(pressBox(QMessageBox::Ok));
        f.run(steps, f.window->actions().remove);
        QCOMPARE(steps.texts, QStringList{QStringLiteral("Remove selected files from database ?")});
        QCOMPARE(f.records(), 1u);
        QCOMPARE(columnTexts(*f.window, 3), QStringList{QStringLiteral("Beta")});
        QVERIFY(f.window->session().modified);
        QVERIFY(fs::exists(dir / "Alpha.mp3"));
    }

    // The tree's delete covers all three records of the category: the question counts 3 files, the
    // catalog empties and the files leave the disk.
    void deleteFromTheTreeDeletesEveryFileOfTheCategory() {
        TempDir dir;
        Fixture f(dir);
        DialogScript steps;
        steps.then(pressBox(QMessageBox::Ok));
        f.run(steps, f.window->actions().treeDeleteFiles);
        QCOMPARE(steps.texts, QStringList{QStringLiteral("Delete from HARD DRIVE 3 files ?")});
        QCOMPARE(f.records(), 0u);
        QVERIFY(!fs::exists(dir / "Beta.mp3"));
    }

    // Only the marked row 2 goes back to 0; the others keep their padded "5".
    void resetSetsTheCountersBack() {
        TempDir dir;
        Fixture f(dir);
        f.mark({2});
        DialogScript steps;
        steps.then(pressBox(QMessageBox::Ok));
        f.run(steps, f.window->actions().resetCounter);
        QStringList counts = columnTexts(*f.window, 12);
        for (QString& count : counts)
            count = count.trimmed();
        QCOMPARE(counts,
                 (QStringList{QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("5")}));
    }

    // The tree's tag editor marks rows 1 to 3 and reports 3 selected items. "Button2" writes the
    // tags, so Gamma.mp3 gains an ID3v1 block after its 1000 bytes, titled "Gamma".
    void theTreesTagEditorMarksEveryRowAndChangeAllWritesEveryFile() {
        TempDir dir;
        Fixture f(dir);
        QString selectedItems;
        DialogScript steps;
        steps.then(with<gui::TTagForm>([&](gui::TTagForm* form) {
            selectedItems = child<QLabel>(form, "AllLabel")->text();
            child<QPushButton>(form, "Button2")->click();
        }));
        f.run(steps, f.window->actions().treeEditTags);
        QCOMPARE(selectedItems, QStringLiteral("Selected items: 3"));
        QCOMPARE(markedRows(*f.window), (std::vector<int>{1, 2, 3}));
        const std::string bytes = readFile(dir / "Gamma.mp3");
        QCOMPARE(bytes.size(), kAudio.size() + tags::kId3v1Size);
        QCOMPARE(tags::parseId3v1(std::string_view(bytes).substr(kAudio.size()))->title,
                 std::string("Gamma"));
    }

    // Renaming marked row 2 with "ButtonChange" moves Beta.mp3 to "Album_Beta_01.mp3". Column 7 of
    // the grid's second row shows the new name.
    void renameGivesTheMarkedFilesTheirProposedNames() {
        TempDir dir;
        Fixture f(dir);
        f.mark({2});
        DialogScript steps;
        steps.then(pressIn<gui::TRenameForm>("ButtonChange"));
        f.run(steps, f.window->actions().fileRename);
        QVERIFY(fs::exists(dir / "Album_Beta_01.mp3"));
        QVERIFY(!fs::exists(dir / "Beta.mp3"));
        QCOMPARE(columnTexts(*f.window, 7).at(1), QStringLiteral("Album_Beta_01.mp3"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(TMainEditTest)
#include "tmain_edit_test.moc"
