// The window's editing commands from the grid's and the tree's popup menus, through their real
// dialogs and message boxes: remove, delete, reset, the tag editor and rename.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>

#include "core/tags/id3v1_block.h"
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

const std::string kAudio(1000, '\x55');

// Answers the modal dialogs that open, one step per dialog, in order; a dialog nobody expected
// is closed and noted, so the test fails instead of hanging.
class DialogSteps : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    explicit DialogSteps(std::deque<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(5);
    }
    bool done() const { return steps_.empty(); }
    QStringList texts;       // the message boxes' texts, in order
    QStringList unexpected;  // dialogs that came without a step

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_)
            return;
        last_ = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            texts << box->text();
        if (steps_.empty()) {
            unexpected << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(modal);
    }
    QTimer timer_;
    QPointer<QWidget> last_;
    std::deque<Step> steps_;
};

DialogSteps::Step pressBox(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box, "a message box was expected");
        box->button(button)->click();
    };
}

template <typename Dialog>
DialogSteps::Step pressIn(const char* buttonName) {
    return [buttonName](QWidget* w) {
        auto* dialog = qobject_cast<Dialog*>(w);
        QVERIFY2(dialog, "another dialog was expected");
        dialog->template findChild<QPushButton*>(QString::fromLatin1(buttonName))->click();
    };
}

// A window over fake volumes, showing three records whose files lie in `dir`.
struct Fixture {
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
    void run(DialogSteps& steps, QAction* action) {
        action->trigger();
        QVERIFY2(steps.done(), "a dialog step was not used");
        QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join(QLatin1Char(','))));
    }
    std::size_t records() const { return window->session().catalog.count(); }

    const TempDir& dir;
    std::unique_ptr<TMain> window;
};

}  // namespace

class TMainEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void removeTakesTheMarkedRecordsOutAndRefillsTheGridAtOnce() {
        TempDir dir;
        Fixture f(dir);
        f.mark({1, 3});
        DialogSteps steps({pressBox(QMessageBox::Ok)});
        f.run(steps, f.window->actions().remove);
        QCOMPARE(steps.texts, QStringList{QStringLiteral("Remove selected files from database ?")});
        QCOMPARE(f.records(), 1u);
        QCOMPARE(columnTexts(*f.window, 3), QStringList{QStringLiteral("Beta")});
        QVERIFY(f.window->session().modified);
        QVERIFY(fs::exists(dir / "Alpha.mp3"));
    }

    void deleteFromTheTreeDeletesEveryFileOfTheCategory() {
        TempDir dir;
        Fixture f(dir);
        DialogSteps steps({pressBox(QMessageBox::Ok)});
        f.run(steps, f.window->actions().treeDeleteFiles);
        QCOMPARE(steps.texts, QStringList{QStringLiteral("Delete from HARD DRIVE 3 files ?")});
        QCOMPARE(f.records(), 0u);
        QVERIFY(!fs::exists(dir / "Beta.mp3"));
    }

    void resetSetsTheCountersBack() {
        TempDir dir;
        Fixture f(dir);
        f.mark({2});
        DialogSteps steps({pressBox(QMessageBox::Ok)});
        f.run(steps, f.window->actions().resetCounter);
        QStringList counts = columnTexts(*f.window, 12);
        for (QString& count : counts)
            count = count.trimmed();
        QCOMPARE(counts,
                 (QStringList{QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("5")}));
    }

    void theTreesTagEditorMarksEveryRowAndChangeAllWritesEveryFile() {
        TempDir dir;
        Fixture f(dir);
        QString selectedItems;
        DialogSteps steps({[&](QWidget* w) {
            auto* form = qobject_cast<gui::TTagForm*>(w);
            QVERIFY2(form, "the tag editor was expected");
            selectedItems = form->findChild<QLabel*>(QStringLiteral("AllLabel"))->text();
            form->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        }});
        f.run(steps, f.window->actions().treeEditTags);
        QCOMPARE(selectedItems, QStringLiteral("Selected items: 3"));
        QCOMPARE(markedRows(*f.window), (std::vector<int>{1, 2, 3}));
        const std::string bytes = readFile(dir / "Gamma.mp3");
        QCOMPARE(bytes.size(), kAudio.size() + tags::kId3v1Size);
        QCOMPARE(tags::parseId3v1(std::string_view(bytes).substr(kAudio.size()))->title,
                 std::string("Gamma"));
    }

    void renameGivesTheMarkedFilesTheirProposedNames() {
        TempDir dir;
        Fixture f(dir);
        f.mark({2});
        DialogSteps steps({pressIn<gui::TRenameForm>("ButtonChange")});
        f.run(steps, f.window->actions().fileRename);
        QVERIFY(fs::exists(dir / "Album_Beta_01.mp3"));
        QVERIFY(!fs::exists(dir / "Beta.mp3"));
        QCOMPARE(columnTexts(*f.window, 7).at(1), QStringLiteral("Album_Beta_01.mp3"));
    }
};

QTEST_MAIN(TMainEditTest)
#include "tmain_edit_test.moc"
