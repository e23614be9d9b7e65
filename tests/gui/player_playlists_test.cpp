// The window's Play, Enqueue, remote buttons and playlist menus, with recording players in place
// of the system's and the real dialogs answered by script.
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/catalog/field.h"
#include "core/settings/configuration_file.h"
#include "dialog_script.h"
#include "gui/dialogs/tplaylistedit.h"
#include "gui/dialogs/tpreferences.h"
#include "gui_fixture.h"
#include "support/fake_players.h"
#include "support/fake_volumes.h"
#include "support/temp_dir.h"

using tunarium::gui::TMain;
using tunarium::gui::TMainSetup;
using namespace tunarium;
using namespace tunarium::testing;
namespace fs = std::filesystem;

namespace {

using Log = std::vector<std::string>;
// The text the expectations below require after each playlist name in a record's Playlists field.
const std::string kMark = "\xC2\xA7";

// Records 0 to 3 come in this order. Record 1 (Fernando, grid row 2) is the only unavailable one,
// which the Play tests rely on.
std::vector<Track> fourTracks() {
    return {
        {"1", "ABBA", "Gold", "Waterloo", "Pop", "1974", "00:02:42", ""},
        {"-1", "ABBA", "Gold", "Fernando", "Pop", "1976", "00:04:14", ""},
        {"1", "Queen", "Jazz", "Mustapha", "Rock", "1978", "00:03:03", ""},
        {"1", "Queen", "Jazz", "Jealousy", "Rock", "1978", "00:03:13", ""},
    };
}

// A window whose players write to `log`, its configuration choosing the message player with
// `winampPath`.
struct Fixture {
    // The configuration is written under the temp directory with the given player path. The window
    // is then built from fakes: one fixed volume at "/", a fake media watcher, and two players
    // that both append their calls to `log`.
    explicit Fixture(const TempDir& dir, const std::string& winampPath) {
        settings::Settings s;
        s.WinampPath = winampPath;
        const fs::path config = dir / "config/tunarium/Tunarium.ini";
        fs::create_directories(config.parent_path());
        if (settings::WriteConfiguration(config, s))
            qFatal("could not write the configuration");
        TMainSetup setup;
        setup.configurationFile = config;
        auto volumes = std::make_unique<FakeVolumes>();
        volumes->mount("/", media::VolumeKind::Fixed, "SYSTEM", "0123-ABCD");
        setup.volumes = std::move(volumes);
        setup.mediaWatcher = std::make_unique<FakeMediaWatcher>();
        auto message = std::make_unique<FakeMessagePlayer>(log);
        // The raw pointer is taken before ownership moves into the setup. It stays valid only
        // while `window` lives.
        messagePlayer = message.get();
        setup.messagePlayer = std::move(message);
        setup.commandLinePlayer = std::make_unique<RecordingStarter>(log);
        window = std::make_unique<TMain>(QStringList{}, std::move(setup));
        showCatalog(*window, makeCatalog(fourTracks()));
        // Every test starts with no marked row.
        window->view().selectRows(views::SelectMode::None);
    }
    const gui::MainActions& a() const { return window->actions(); }
    std::string playlistsOf(std::size_t record) const {
        // `record` is a 0-based catalog index, unlike the 1-based grid rows.
        return std::string(window->session().catalog[record][catalog::Field::Playlists]);
    }
    // Opens a menu as the user does, so it rebuilds its submenus, and closes it again.
    void open(QMenu* menu) const {
        // Popping the menu up triggers its rebuild of the submenus, and processEvents delivers
        // that before the hide. Entries looked up afterwards exist only because of this.
        menu->popup(window->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::processEvents();
        menu->hide();
    }
    static QAction* entry(QMenu* submenu, const QString& name) {
        // Entries are matched by their data, the plain playlist name. Their display text has "&"
        // doubled, as the "Rock && Roll" check shows.
        for (QAction* action : submenu->actions()) {
            if (action->data().toString() == name)
                return action;
        }
        // qFatal ends the process. The return only satisfies the signature.
        qFatal("no entry %s", qPrintable(name));
        return nullptr;
    }

    Log log;
    FakeMessagePlayer* messagePlayer = nullptr;
    std::unique_ptr<TMain> window;
};

// A count as the player writes it back: nine characters, right-aligned.
QString nine(int count) {
    // A field width of 9 pads on the left with spaces, so nine(3) is eight spaces followed by "3".
    return QStringLiteral("%1").arg(count, 9);
}

// The step checks that the dialog starts with `expectedStart`, all of it selected. It then selects
// everything anyway, types over it and presses OK. For a new playlist both values are empty.
DialogScript::Step typeName(const QString& typed, const QString& expectedStart = {}) {
    return with<gui::TPlayListEdit>([typed, expectedStart](gui::TPlayListEdit* d) {
        QCOMPARE(d->edit()->text(), expectedStart);
        QCOMPARE(d->edit()->selectedText(), expectedStart);  // all of it selected, or nothing
        d->edit()->selectAll();
        QTest::keyClicks(d->edit(), typed);
        child<QPushButton>(d, "ButtonOk")->click();
    });
}

}  // namespace

class PlayerPlaylistsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playSendsTheMarkedAvailableRowsAndTheGridShowsTheCounts() {
        TempDir dir;
        const std::string program = dir.write("vlc", "").string();
        Fixture f(dir, program);
        TMain& w = *f.window;
        // Rows 1, 2 and 4 are marked, but row 2 is unavailable, so only Waterloo and Jealousy
        // reach the player. The log shows the order Play follows: query, close, start the
        // configured program, clear its list, add, play, then list files.
        for (const int row : {1, 2, 4})
            w.view().markRow(row);
        f.a().play->trigger();
        QCOMPARE(f.log, (Log{"IsPlaying", "Close", "Start " + program, "HasTrackList", "Clear",
                             "Add /music/Waterloo.mp3", "Add /music/Jealousy.mp3", "StartPlay",
                             "ListFiles"}));
        // Column 12 holds the play count. Played rows show 1, padded to nine characters. The
        // unavailable row 2 and the unmarked row 3 stay at "0", and the changed counts leave the
        // session modified.
        QCOMPARE(columnTexts(w, 12), (QStringList{nine(1), "0", "0", nine(1)}));
        QVERIFY(w.session().modified);

        f.log.clear();  // Ctrl+E on the grid enqueues, and the tree's Play takes every row
        w.gridMain()->setFocus();
        f.a().enqueue->trigger();
        QCOMPARE(f.log, (Log{"Add /music/Waterloo.mp3", "Add /music/Jealousy.mp3"}));
        f.log.clear();
        // treePlay marks every grid row before playing, so rows 1 to 4 end up marked.
        f.a().treePlay->trigger();
        QCOMPARE(markedRows(w), (std::vector<int>{1, 2, 3, 4}));
        QCOMPARE(f.log.back(), "ListFiles");
        // Enqueue counted too.
        QCOMPARE(columnTexts(w, 12), (QStringList{nine(3), "0", nine(1), nine(3)}));
    }

    void doubleClickPlaysAndTheRemoteButtonsReachThePlayer() {
        TempDir dir;
        Fixture f(dir, dir.write("vlc", "").string());
        TMain& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A double click arrives after the click that marked the row.
        DialogScript noBox;
        runScripted(noBox, [&] {
            QTest::mouseClick(w.gridMain()->viewport(), Qt::LeftButton, {}, gridRowPoint(w, 3));
            QTest::mouseDClick(w.gridMain()->viewport(), Qt::LeftButton, {}, gridRowPoint(w, 3));
        });
        QVERIFY(noBox.texts.isEmpty());
        QVERIFY(std::find(f.log.begin(), f.log.end(), "Add /music/Mustapha.mp3") != f.log.end());
        f.log.clear();
        // The remote buttons are triggered in their action order, which the log expects as
        // Previous, Play, Pause, Stop, Next.
        for (QAction* button : f.a().remote)
            button->trigger();
        QCOMPARE(f.log, (Log{"Button Previous", "Button Play", "Button Pause", "Button Stop",
                             "Button Next"}));
    }

    void nothingPlayableIsSaidInAMessageBox() {
        TempDir dir;
        Fixture f(dir, dir.write("vlc", "").string());
        DialogScript script;
        // One box press for each of the two messages, in order.
        script.then(pressBox(QMessageBox::Ok)).then(pressBox(QMessageBox::Ok));
        runScripted(script, [&] {
            f.a().play->trigger();  // nothing marked
            f.window->view().markRow(2);
            f.a().toolEnqueue->trigger();  // only an unavailable row
        });
        QCOMPARE(script.texts, (QStringList{QStringLiteral("Nothing selected."),
                                            QStringLiteral("No one of selected files is "
                                                           "available at the moment.")}));
        // Neither attempt reaches a player.
        QVERIFY(f.log.empty());
    }

    void aWrongPathOpensThePreferencesAndPlayGoesOnWithTheNewPath() {
        TempDir dir;
        // The configured player path names a file that is never written. Play therefore warns, the
        // script puts a real file into the preferences dialog, Play goes on with that file, and
        // the new path is kept in the settings.
        Fixture f(dir, (dir / "missing").string());
        const std::string good = dir.write("vlc", "").string();
        f.window->view().markRow(1);
        DialogScript script;
        script.then(pressBox(QMessageBox::Ok))
            .then(with<gui::TPreferences>([&](gui::TPreferences* d) {
                child<QLineEdit>(d, "EditWinamp")->setText(QString::fromStdString(good));
                child<QPushButton>(d, "ButtonOk")->click();
            }));
        runScripted(script, [&] { f.a().play->trigger(); });
        QCOMPARE(script.texts,
                 QStringList{QStringLiteral("Please set default player path correctly.")});
        QVERIFY(std::find(f.log.begin(), f.log.end(), "Start " + good) != f.log.end());
        QCOMPARE(f.window->settings().WinampPath, good);
    }

    void playlistsFromTheThreeMenus() {
        TempDir dir;
        Fixture f(dir, dir.write("vlc", "").string());
        TMain& w = *f.window;
        const auto& a = f.a();

        // New Playlist: the typed "§" never reaches the name.
        DialogScript script;
        script.then(typeName(QStringLiteral("Rock \u00A7& Roll")));
        runScripted(script, [&] { a.playlistNew->trigger(); });
        f.open(a.playlistsMenu);
        for (QMenu* submenu : a.mainPlaylistMenus) {
            QVERIFY(submenu->menuAction()->isEnabled());
            // Each main-menu submenu lists exactly the new playlist. Its text has "&" doubled so
            // Qt shows a literal ampersand rather than a shortcut marker.
            QCOMPARE(submenu->actions().size(), 1);
            QCOMPARE(submenu->actions().front()->text(), QStringLiteral("Rock && Roll"));
        }
        // Root 7 is the playlists node. Its child's text keeps the single "&".
        const auto& playlistsNode = w.view().tree().roots()[7];
        QCOMPARE(playlistsNode.children.size(), 1u);
        QCOMPARE(playlistsNode.children[0].text, "Rock & Roll");

        // Insert from the main menu: the marked rows, available or not.
        w.view().markRow(1);
        w.view().markRow(2);
        Fixture::entry(a.mainPlaylistMenus[gui::kInsertTo], QStringLiteral("Rock & Roll"))
            ->trigger();
        QCOMPARE(f.playlistsOf(0), "Rock & Roll" + kMark);
        QCOMPARE(f.playlistsOf(1), "Rock & Roll" + kMark);
        // Record 2 was not marked, so it gets no playlist.
        QCOMPARE(f.playlistsOf(2), "");

        // The tree popup's Insert takes every row of the grid.
        f.open(a.treePopup);
        Fixture::entry(a.treePlaylistMenus[gui::kInsertTo], QStringLiteral("Rock & Roll"))
            ->trigger();
        QCOMPARE(f.playlistsOf(3), "Rock & Roll" + kMark);

        // Play from the grid popup: record order, the unavailable track too.
        f.open(a.gridPopup);
        f.log.clear();
        Fixture::entry(a.gridPlaylistMenus[gui::kEnqueueList], QStringLiteral("Rock & Roll"))
            ->trigger();
        // Enqueueing the list sends its records in record order, including unavailable Fernando,
        // unlike Play on marked rows.
        QCOMPARE(f.log, (Log{"Add /music/Waterloo.mp3", "Add /music/Fernando.mp3",
                             "Add /music/Mustapha.mp3", "Add /music/Jealousy.mp3"}));

        // Rename from the tree popup: the dialog holds the name, selected.
        DialogScript renaming;
        // The rename dialog starts holding the old name, fully selected, and typing replaces it.
        renaming.then(typeName(QStringLiteral("Mix"), QStringLiteral("Rock & Roll")));
        f.open(a.treePopup);
        runScripted(renaming, [&] {
            Fixture::entry(a.treePlaylistMenus[gui::kRenameList], QStringLiteral("Rock & Roll"))
                ->trigger();
        });
        QCOMPARE(f.playlistsOf(3), "Mix" + kMark);
        f.open(a.gridPopup);
        // After the rename, the grid popup's delete submenu lists the new name.
        QCOMPARE(a.gridPlaylistMenus[gui::kDeleteList]->actions().front()->data().toString(),
                 QStringLiteral("Mix"));

        // Delete asks nothing.
        Fixture::entry(a.gridPlaylistMenus[gui::kDeleteList], QStringLiteral("Mix"))->trigger();
        // Deleting the playlist clears the field in every record but removes no record.
        for (std::size_t record = 0; record < 4; ++record)
            QCOMPARE(f.playlistsOf(record), "");
        QCOMPARE(w.session().catalog.count(), 4u);
        f.open(a.playlistsMenu);
        // With no playlist left, the Play List submenu is disabled.
        QVERIFY(!a.mainPlaylistMenus[gui::kPlayList]->menuAction()->isEnabled());
    }

    void anEmptyCatalogDisablesEverySubmenu() {
        TempDir dir;
        Fixture f(dir, dir.write("vlc", "").string());
        // The catalog is replaced by an empty one. Even with a playlist created afterwards, every
        // submenu stays disabled.
        showCatalog(*f.window, {});
        DialogScript script;
        script.then(typeName(QStringLiteral("Later")));
        runScripted(script, [&] { f.a().playlistNew->trigger(); });
        f.open(f.a().playlistsMenu);
        for (QMenu* submenu : f.a().mainPlaylistMenus)
            QVERIFY(!submenu->menuAction()->isEnabled());
    }
};

QTEST_MAIN(PlayerPlaylistsTest)
#include "player_playlists_test.moc"
