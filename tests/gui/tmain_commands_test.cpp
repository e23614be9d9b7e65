// The window's file, scan, availability and preferences commands driven through their real
// dialogs, and the configuration read at start and written at close.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/container/tlzrw1.h"
#include "core/media/media_watcher.h"
#include "dialog_script.h"
#include "gui/dialogs/scan_folder_dialog.h"
#include "gui/dialogs/tpreferences.h"
#include "gui/dialogs/tsearch.h"
#include "gui_fixture.h"
#include "support/fake_volumes.h"
#include "support/temp_dir.h"

using tunarium::gui::TMain;
using tunarium::gui::TMainSetup;
using namespace tunarium;
using namespace tunarium::testing;
namespace fs = std::filesystem;

namespace {

// The fixture MP3 is found through the TUNARIUM_SOURCE_DIR definition and copied under other names
// by several tests.
const fs::path kTaggedMp3 = fs::path(TUNARIUM_SOURCE_DIR) / "tests/fixtures/mp3/tagged_v1.mp3";

// A window over a configuration file in `dir`, fake volumes and a watcher the test fires.
struct Fixture {
    // dir is kept by reference, so the TempDir must outlive the Fixture. The window is built in
    // the body, after dir is set, because makeWindow reads configFile() from it.
    explicit Fixture(const TempDir& d, QStringList arguments = {}) : dir(d) {
        window = makeWindow(std::move(arguments));
    }
    // Every call builds a new window with its own fake volumes: "/" is mounted with serial
    // "0123-ABCD", which scanned records receive. It also gets a new fake watcher. The window owns
    // the watcher, and the watcher pointer is overwritten with the newest one, so it is usable
    // only while that window lives.
    std::unique_ptr<TMain> makeWindow(QStringList arguments) {
        TMainSetup setup;
        setup.configurationFile = configFile();
        auto fakeVolumes = std::make_unique<FakeVolumes>();
        fakeVolumes->mount("/", media::VolumeKind::Fixed, "SYSTEM", "0123-ABCD");
        setup.volumes = std::move(fakeVolumes);
        auto fakeWatcher = std::make_unique<FakeMediaWatcher>();
        watcher = fakeWatcher.get();
        setup.mediaWatcher = std::move(fakeWatcher);
        return std::make_unique<TMain>(arguments, std::move(setup));
    }
    // The configuration path is nested under "config", which lets one test put a plain file named
    // "config" in the way.
    fs::path configFile() const { return dir / "config/tunarium/Tunarium.ini"; }
    std::string config() const { return readFile(configFile()); }

    const TempDir& dir;
    FakeMediaWatcher* watcher = nullptr;
    std::unique_ptr<TMain> window;
};

// The genres Pop, Rock and Rock give the sort test its expected column. The first title matches
// the file copied in the disc-change test.
std::vector<Track> threeTracks() {
    return {
        {"1", "ABBA", "Gold", "Dancing Queen", "Pop", "1976", "00:03:00", ""},
        {"1", "Queen", "Jazz", "Bicycle Race", "Rock", "1978", "00:58:30", ""},
        {"1", "Muse", "Gold", "Uprising", "Rock", "2009", "00:05:03", ""},
    };
}

// Lines in the configuration end with CRLF. Requiring "\r\n" right after the text means the value
// must end there, so "SortColumn=4" does not match "SortColumn=40".
bool contains(const std::string& text, const std::string& line) {
    return text.find(line + "\r\n") != std::string::npos;
}

}  // namespace

class TMainCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // HOME is pointed at the system temp directory before any test builds a window.
    void initTestCase() { qputenv("HOME", QDir::tempPath().toUtf8()); }

    // Four files are laid out: three MP3s (one with an upper-case extension, one two folders deep)
    // and a text file. The scan must find exactly the three MP3s. The second scan, with recursion
    // off and its results cancelled, must leave the catalog at three records.
    void scanAddsTheChosenFilesShowingProgressAndCancelChangesNothing() {
        TempDir dir;
        const fs::path music = dir / "music";
        for (const char* name : {"a/one.mp3", "a/deep/two.MP3", "b/three.mp3", "b/notes.txt"}) {
            fs::create_directories((music / name).parent_path());
            fs::copy_file(kTaggedMp3, music / name);
        }
        Fixture f(dir);
        TMain& w = *f.window;

        QString progressSeen;
        DialogScript script;
        script
            .then(with<gui::ScanFolderDialog>([&](gui::ScanFolderDialog* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("Scan Directory"));
                d->selectFile(q(music));  // the dialog gives the folder without a final "/"
                static_cast<QDialog*>(d)->accept();
            }))
            .then(with<gui::TSearch>([&](gui::TSearch* d) {
                // The status bar is read while the results dialog is open, when the scan's
                // progress text is still shown; after the command it must be empty.
                progressSeen = w.statusBar()->currentMessage();
                QCOMPARE(d->windowTitle(), QStringLiteral("3 files found.  [3 selected]"));
                child<QPushButton>(d, "ButtonOk")->click();
            }));
        runScripted(script, [&] { w.actions().scan->trigger(); });

        QVERIFY2(progressSeen.contains(QStringLiteral(" Files found [")), qPrintable(progressSeen));
        QVERIFY(progressSeen.contains(QStringLiteral("] - Scanning dir: ") + q(music)));
        // With three records, the first one's path must begin with the scanned folder plus "/".
        // Available must be "1", and Serial must come from the fake volume mounted at "/".
        QCOMPARE(w.session().catalog.count(), 3u);
        const catalog::Record first = w.session().catalog[0];
        QCOMPARE(QString::fromStdString(std::string(first[catalog::Field::Path]))
                     .left(q(music).size() + 1),
                 q(music) + QLatin1Char('/'));
        QCOMPARE(std::string(first[catalog::Field::Available]), std::string("1"));
        QCOMPARE(std::string(first[catalog::Field::Serial]), std::string("0123-ABCD"));
        // The title reads "N files in database - M Matching"; here both counts are 3 after the
        // scan.
        QCOMPARE(w.windowTitle(), QStringLiteral("Tunarium - [3 files in database - 3 Matching]"));
        QCOMPARE(w.gridModel()->rowCount(), 3);
        QVERIFY(w.treeMain()->isEnabled());
        QVERIFY(w.session().modified);
        QCOMPARE(w.statusBar()->currentMessage(), QString());
        // The busy cursor must be gone once the scan ends.
        QCOMPARE(w.gridMain()->cursor().shape(), Qt::ArrowCursor);

        // Again, recursion off this time (the box is remembered), and the results cancelled.
        DialogScript again;
        again
            .then(with<gui::ScanFolderDialog>([&](gui::ScanFolderDialog* d) {
                // The box left unchecked in the first scan is still unchecked, and "b" has no
                // subfolders, so the scan runs without recursion.
                QVERIFY(!d->recursionBox()->isChecked());
                d->selectFile(q(music / "b"));
                static_cast<QDialog*>(d)->accept();
            }))
            .then(with<gui::TSearch>(
                [](gui::TSearch* d) { child<QPushButton>(d, "ButtonCancel")->click(); }));
        runScripted(again, [&] { w.actions().scan->trigger(); });
        QCOMPARE(w.session().catalog.count(), 3u);
        QCOMPARE(w.statusBar()->currentMessage(), QString());
    }

    // The folder holds only an empty subfolder, so even with recursion checked the scan finds
    // nothing. It must answer with a single box suggesting recursion be unchecked, and the catalog
    // must stay empty.
    void scanOfAFolderWithoutFilesSaysSo() {
        TempDir dir;
        fs::create_directories(dir / "empty/sub");
        Fixture f(dir);
        DialogScript script;
        script
            .then(with<gui::ScanFolderDialog>([&](gui::ScanFolderDialog* d) {
                d->recursionBox()->setChecked(true);
                d->selectFile(q(dir / "empty"));
                static_cast<QDialog*>(d)->accept();
            }))
            .then(pressBox(QMessageBox::Ok));
        runScripted(script, [&] { f.window->actions().scan->trigger(); });
        QCOMPARE(script.texts, QStringList{QStringLiteral(
                                   "Sorry, no files found.\nTry to uncheck recursive option.")});
        QCOMPARE(f.window->session().catalog.count(), 0u);
    }

    // The window's layout is changed as a user would, then the window is closed. The save question
    // is answered Yes and a file name is chosen. The configuration must hold every layout value,
    // and a second window started on the saved catalog must restore them all.
    void closingSavesAndWritesTheLayoutThatTheNextStartRestores() {
        TempDir dir;
        const fs::path catalogFile = dir / "rock.tdb";
        fs::create_directories(dir / "songs");
        fs::copy_file(kTaggedMp3, dir / "songs/x.mp3");
        Fixture f(dir);
        TMain& w = *f.window;
        showCatalog(w, makeCatalog(threeTracks()));
        w.session().modified = true;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setGeometry(60, 50, 900, 620);
        w.splitterTree()->setSizes({150, 300});
        w.splitterMain()->setSizes({280, 600});
        w.gridMain()->horizontalHeader()->resizeSection(2, 222);  // as a drag of the border
        // The fourth sort item, at index 3, must set the grid's sort column to 4.
        w.actions().sortItems[3]->trigger();                      // "4. Genre"
        QCOMPARE(w.view().grid().sortColumn(), 4);
        // The splitter sizes are read back rather than taken from setSizes, since QSplitter fits
        // the requested sizes to the space it has. The configuration and the restart are compared
        // against what the widgets actually hold.
        const int treeHeight = w.splitterTree()->sizes().front();
        const int leftWidth = w.splitterMain()->sizes().front();

        DialogScript script;
        script.then(pressBox(QMessageBox::Yes)).then(chooseFile(catalogFile));
        runScripted(script, [&] { QVERIFY(w.close()); });
        QCOMPARE(script.texts, QStringList{QStringLiteral("Save changes to Database ?")});
        QVERIFY(fs::exists(catalogFile));

        // Section 2 dragged to 222 is saved as "Album=222" and shown as "vAlbum=1". The bounds
        // match the setGeometry call, and the state is Normal.
        const std::string config = f.config();
        for (const std::string& line : std::vector<std::string>{
                 "Album=222", "vAlbum=1", "SortColumn=4", "WindowState=Normal", "MainWindowLeft=60",
                 "MainWindowTop=50", "MainWindowWidth=900", "MainWindowHeight=620",
                 "PanelTree=" + std::to_string(treeHeight),
                 "PanelMainLeft=" + std::to_string(leftWidth)})
            QVERIFY2(contains(config, line), line.c_str());

        // The next start, with the catalog on the command line.
        f.window.reset();
        // The old window is destroyed first, so the configuration it wrote at close is what this
        // one reads; the catalog comes from the command line.
        auto again = f.makeWindow({q(catalogFile)});
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        QCOMPARE(again->session().catalog.count(), 3u);
        // A freshly loaded catalog counts as unmodified.
        QVERIFY(!again->session().modified);
        QCOMPARE(again->geometry(), QRect(60, 50, 900, 620));
        QCOMPARE(again->gridMain()->horizontalHeader()->sectionSize(2), 222);
        QCOMPARE(again->view().grid().sortColumn(), 4);
        QCOMPARE(again->splitterTree()->sizes().front(), treeHeight);
        QCOMPARE(again->splitterMain()->sizes().front(), leftWidth);
        // The restored sort on column 4 shows the genres in order Pop, Rock, Rock.
        QCOMPARE(columnTexts(*again, 4), (QStringList{"Pop", "Rock", "Rock"}));
    }

    // The configuration is written by hand with CRLF lines. OpenDefault=True with Defaultdatabase
    // loads the catalog without arguments, vTitle=0 hides section 3, and WindowState=Maximized
    // comes without bounds. The loaded window must mark row 1.
    void defaultCatalogOpensWhenTheSettingsAskAndMaximizedIsKept() {
        TempDir dir;
        const fs::path catalogFile = dir / "default.tdb";
        saveCatalogFile(makeCatalog(threeTracks()), catalogFile.string());
        Fixture f(dir);
        fs::create_directories(f.configFile().parent_path());
        // A file written by a maximized window: no bounds, and the default catalog asked for.
        std::string text =
            "## Tunarium Config File ##\r\n\r\n## Defs\r\nDefaultdatabase=" + catalogFile.string() +
            "\r\nOpenDefault=True\r\nAutoCd=True\r\nvTitle=0\r\n"
            "ShowDetails=True\r\nWindowState=Maximized\r\n";
        dir.write("config/tunarium/Tunarium.ini", text);

        auto w = f.makeWindow({});
        QCOMPARE(w->session().catalog.count(), 3u);
        QCOMPARE(QString::fromStdString(w->session().currentFileName), q(catalogFile));
        QCOMPARE(w->view().grid().markedRows(), std::vector<int>{1});
        QVERIFY(w->gridMain()->horizontalHeader()->isSectionHidden(3));
        QVERIFY(w->windowState() & Qt::WindowMaximized);

        // Closing with nothing to save asks nothing and writes the shorter maximized file.
        QVERIFY(w->close());
        const std::string config = f.config();
        QVERIFY(contains(config, "WindowState=Maximized"));
        QVERIFY(config.find("MainWindowLeft") == std::string::npos);
        QVERIFY(contains(config, "vTitle=0"));
        QVERIFY(contains(config, "Defaultdatabase=" + catalogFile.string()));
    }

    // The Fixture is built inside runScripted, because the window reports the missing file while
    // it starts. The box must have a parent inside a visible TMain, and the window still opens
    // with an empty catalog. std::optional lets construction happen inside the lambda while the
    // result stays usable afterwards.
    void aMissingCatalogNamedOnTheCommandLineIsReportedOverTheWindow() {
        TempDir dir;
        const fs::path missing = dir / "gone.tdb";
        DialogScript script;
        bool overTheShownWindow = false;
        script.then([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY2(box, "a message box was expected");
            QWidget* parent = box->parentWidget();
            overTheShownWindow = parent != nullptr && qobject_cast<TMain*>(parent->window()) &&
                                 parent->window()->isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        std::optional<Fixture> f;
        runScripted(script, [&] { f.emplace(dir, QStringList{q(missing)}); });
        QCOMPARE(script.texts, QStringList{QStringLiteral("Unable to find file : ") + q(missing)});
        QVERIFY(overTheShownWindow);
        QCOMPARE(f->window->windowTitle(),
                 QStringLiteral("Tunarium - [0 files in database - 0 Matching]"));
    }

    // Cancel at the save question makes close return false and keeps the window and its modified
    // flag. The configuration file is still written.
    void cancellingTheCloseKeepsTheWindowButStillWritesTheConfiguration() {
        TempDir dir;
        Fixture f(dir);
        TMain& w = *f.window;
        showCatalog(w, makeCatalog(threeTracks()));
        w.session().modified = true;
        w.show();
        DialogScript script;
        script.then(pressBox(QMessageBox::Cancel));
        runScripted(script, [&] { QVERIFY(!w.close()); });
        QVERIFY(w.isVisible());
        QVERIFY(w.session().modified);
        QVERIFY(fs::exists(f.configFile()));
    }

    // Ctrl+Q, Yes to the save question, Escape in Save as: the window stays with its records.
    void yesWithACancelledSaveAsKeepsTheWindowAndItsRecords() {
        TempDir dir;
        Fixture f(dir);
        TMain& w = *f.window;
        showCatalog(w, makeCatalog(threeTracks()));
        w.session().modified = true;
        w.show();
        DialogScript script;
        // Rejecting the file dialog stands for Escape in Save as; close must then return false.
        script.then(pressBox(QMessageBox::Yes)).then(with<QFileDialog>([](QFileDialog* d) {
            d->reject();
        }));
        runScripted(script, [&] { QVERIFY(!w.close()); });
        QVERIFY(w.isVisible());
        QCOMPARE(w.session().catalog.count(), 3u);
        QVERIFY(w.session().modified);
        QVERIFY(fs::exists(f.configFile()));
    }

    // "config" is a plain file, so the configuration folder cannot be created. Exactly one box
    // reports it, and close still returns true with the window hidden.
    void anUnwritableConfigurationIsReportedAndTheWindowStillCloses() {
        TempDir dir;
        dir.write("config", "a file where the folder should be");
        Fixture f(dir);
        f.window->show();
        DialogScript script;
        script.then(pressBox(QMessageBox::Ok));
        runScripted(script, [&] { QVERIFY(f.window->close()); });
        QCOMPARE(script.texts.size(), 1);
        QVERIFY(!f.window->isVisible());
    }

    // Cancel must change nothing: section 3 stays shown, no configuration file appears and the
    // watcher stays enabled. OK applies at once: "Check3" hides section 3, AutoCd off disables the
    // watcher and "CheckNetwork" sets AutoNetwork. The file is written without closing, and
    // untouched columns keep "vArtist=1".
    void preferencesOkAppliesAndWritesAtOnceCancelDiscards() {
        TempDir dir;
        Fixture f(dir);
        TMain& w = *f.window;
        showCatalog(w, makeCatalog(threeTracks()));
        QHeaderView* header = w.gridMain()->horizontalHeader();

        DialogScript cancel;
        cancel.then(with<gui::TPreferences>([](gui::TPreferences* d) {
            child<QCheckBox>(d, "Check3")->setChecked(false);
            child<QPushButton>(d, "ButtonCancel")->click();
        }));
        runScripted(cancel, [&] { w.actions().options->trigger(); });
        QVERIFY(!header->isSectionHidden(3));
        QVERIFY(!fs::exists(f.configFile()));
        QVERIFY(f.watcher->isEnabled());

        DialogScript ok;
        ok.then(with<gui::TPreferences>([](gui::TPreferences* d) {
            QVERIFY(child<QCheckBox>(d, "CheckAutoCd")->isChecked());
            child<QCheckBox>(d, "Check3")->setChecked(false);  // "Title"
            child<QCheckBox>(d, "CheckAutoCd")->setChecked(false);
            child<QCheckBox>(d, "CheckNetwork")->setChecked(true);
            child<QPushButton>(d, "ButtonOk")->click();
        }));
        runScripted(ok, [&] { w.actions().options->trigger(); });
        QVERIFY(header->isSectionHidden(3));
        QVERIFY(!f.watcher->isEnabled());
        QVERIFY(w.settings().AutoNetwork);
        const std::string config = f.config();
        for (const char* line : {"vTitle=0", "AutoCd=False", "AutoNetwork=True", "vArtist=1"})
            QVERIFY2(contains(config, line), line);
    }

    // The first record points at an existing file in dir/disc/ but is marked "-1". The second
    // record's file does not exist.
    void aDiscChangeRunsTheCheckOnlyWhileAutoCdIsOn() {
        TempDir dir;
        Fixture f(dir);
        TMain& w = *f.window;
        catalog::Catalog c = makeCatalog(threeTracks());
        // The first track's file exists; the catalog still calls it unavailable.
        fs::create_directories(dir / "disc");
        fs::copy_file(kTaggedMp3, dir / "disc/Dancing Queen.mp3");
        c[0].set(catalog::Field::Path, (dir / "disc").string() + "/");
        c[0].set(catalog::Field::Available, "-1");
        showCatalog(w, std::move(c));
        const media::MediaChange inserted{
            media::MediaChange::What::Mounted,
            {"/media/cdrom", "/dev/sr0", "iso9660", "11:0", media::VolumeKind::Optical, ""}};

        QVERIFY(f.watcher->isEnabled());
        // deliver returns true while the watcher is enabled. The optical mount makes the window
        // check availability, so record 0 turns "1", record 1 stays "-1", and the catalog becomes
        // modified.
        QVERIFY(f.watcher->deliver(inserted));
        QCOMPARE(std::string(w.session().catalog[0][catalog::Field::Available]), std::string("1"));
        QCOMPARE(std::string(w.session().catalog[1][catalog::Field::Available]), std::string("-1"));
        QVERIFY(w.session().modified);

        // AutoCd off: the watcher is switched off by the enabling step; only Ctrl+F5 checks.
        w.session().catalog[0].set(catalog::Field::Available, "-1");
        // Record 0 is marked unavailable again so the next checks can be told apart. With AutoCd
        // off, deliver returns false and record 0 stays "-1" until Ctrl+F5 runs the check
        // directly.
        views::ViewSettings noAutoCd = w.view().viewSettings();
        noAutoCd.options.autoCd = false;
        w.view().applyViewSettings(noAutoCd);
        w.actions().refreshWindows->trigger();
        QVERIFY(!f.watcher->deliver(inserted));
        QCOMPARE(std::string(w.session().catalog[0][catalog::Field::Available]), std::string("-1"));
        QCOMPARE(w.actions().refreshAvailability->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+F5")));
        w.actions().refreshAvailability->trigger();
        QCOMPARE(std::string(w.session().catalog[0][catalog::Field::Available]), std::string("1"));
    }

    void aCatalogOfTheWindowsProgramLoadsWithItsRecordsUnavailable() {
        TempDir dir;
        // Windows-1252 text ("Café" with 0xE9) and a Windows path, packed as that program does.
        const fs::path text =
            dir.write("windows.txt",
                      "1|Caf\xe9 Tacuba|Re|Ojal\xe1|Rock|1994||01.mp3|C:\\Music\\Re\\|"
                      "MUSIC|    4000 KB|00:04:10|        3|0||1A2B-3C4D||\r\n");
        // The text file is packed into windows.tdb with the Fast mode; Compress reads InputFile
        // and writes OutputFile.
        container::Tlzrw1 comp;
        comp.InputFile = text.string();
        comp.OutputFile = (dir / "windows.tdb").string();
        comp.CompressMode = container::TCompressMode::Fast;
        comp.Compress();

        Fixture f(dir, {q(dir / "windows.tdb")});
        TMain& w = *f.window;
        // Loading must decode the Windows-1252 bytes, giving "Café Tacuba" and "Ojalá". It must
        // mark the record unavailable ("-1"), and the load alone must not count as a modification.
        QCOMPARE(w.session().catalog.count(), 1u);
        QCOMPARE(
            QString::fromStdString(std::string(w.session().catalog[0][catalog::Field::Artist])),
            QStringLiteral("Café Tacuba"));
        QCOMPARE(std::string(w.session().catalog[0][catalog::Field::Available]), std::string("-1"));
        QVERIFY(!w.session().modified);
        QCOMPARE(columnTexts(w, 3), QStringList{QStringLiteral("Ojalá")});
    }

    // An uncompressed text file opened as a catalog brings up a box starting "This is not a
    // Tunarium file.". After OK, its one record is imported as unavailable, and the catalog counts
    // as modified.
    void openingAPlainTextCatalogAsksThenImportsItModified() {
        TempDir dir;
        std::string line =
            "0|Artist|Album|Title|Rock|1999|c|f.mp3|  10 KB|/x/|CD|0|0||00:01:00|S||";
        const fs::path old = dir.write("old.tdb", line + "\r\n");
        Fixture f(dir);
        DialogScript script;
        script.then(chooseFile(old)).then(pressBox(QMessageBox::Ok));
        runScripted(script, [&] { f.window->actions().fileOpen->trigger(); });
        QVERIFY(script.texts.front().startsWith(QStringLiteral("This is not a Tunarium file.\n")));
        QCOMPARE(f.window->session().catalog.count(), 1u);
        QVERIFY(f.window->session().modified);
        QCOMPARE(std::string(f.window->session().catalog[0][catalog::Field::Available]),
                 std::string("-1"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(TMainCommandsTest)
#include "tmain_commands_test.moc"
