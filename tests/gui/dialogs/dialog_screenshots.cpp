// Shows each dialog with sample values and saves a picture of it into the given folder:
// scan-folder.png, scan-results.png, preferences-<tab>.png, tag-editor.png, rename-files.png,
// disk-choice.png and about-<page>.png (the About window over the texts of the source tree's
// data folder).
// Usage: dialog_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QListView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "gui/dialogs/scan_folder_dialog.h"
#include "gui/dialogs/tabout.h"
#include "gui/dialogs/tcomboform.h"
#include "gui/dialogs/tpreferences.h"
#include "gui/dialogs/trenameform.h"
#include "gui/dialogs/tsearch.h"
#include "gui/dialogs/ttagform.h"

using tunarium::gui::TPreferences;
using tunarium::gui::TSearch;

namespace {

// Four albums of six tracks each give 24 paths; track numbers stay below 10, so the fixed 0 prefix
// yields 01 to 06.
std::vector<std::string> sampleLines() {
    const char* albums[] = {"Harbour Lights/Night Ferry", "Harbour Lights/Tidewater",
                            "The Quiet Static/Signals", "Marta Lind/Winter Songs"};
    std::vector<std::string> lines;
    for (const char* album : albums)
        for (int track = 1; track <= 6; ++track)
            lines.push_back("/home/anna/Music/" + std::string(album) + "/0" +
                            std::to_string(track) + " Track " + std::to_string(track) + ".mp3");
    return lines;
}

// The About window's links go nowhere in a picture.
class NoShell : public tunarium::web::ShellOpener {
public:
    void OpenWithShell(const std::string&) override {}
};

// Pending events run first so that layout and painting are done before the grab; a failed write is
// reported and returns false without stopping the run.
bool save(QWidget& w, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString file = folder.filePath(name);
    if (!w.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

}  // namespace

// Exits with 2 on wrong usage, with 1 if a window never shows, and otherwise with 1 if any picture
// failed to save; the QApplication comes first because widgets need one.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    // A small music folder of its own, so the picture shows nothing of this machine.
    QTemporaryDir music;
    // Empty subfolders give the folder dialog something to list; QTemporaryDir removes them when
    // main returns.
    for (const char* album : {"Harbour Lights", "Marta Lind", "The Quiet Static", "Various"})
        QDir(music.path()).mkpath(QString::fromLatin1(album));
    tunarium::scan::ScanFolderOptions scanOptions;
    scanOptions.title = "Scan Directory";
    scanOptions.statusText = "Selected dir :";
    scanOptions.startFolder = music.path().toStdString();
    scanOptions.recursionCaption = "Disable Recursion";
    tunarium::gui::ScanFolderDialog scanFolder(scanOptions);
    scanFolder.resize(720, 420);
    scanFolder.show();
    // Waiting until the window is exposed makes grab capture drawn content rather than an empty
    // window.
    if (!QTest::qWaitForWindowExposed(&scanFolder))
        return 1;
    // save is called before && ok, so one failed picture never skips the later ones.
    ok = save(scanFolder, folder, QStringLiteral("scan-folder.png")) && ok;
    // Each dialog is hidden once saved, before the next one is shown.
    scanFolder.hide();

    TSearch search(sampleLines());
    search.resize(720, 460);
    search.show();
    if (!QTest::qWaitForWindowExposed(&search))
        return 1;
    // A few lines left out, as a user would before adding.
    auto* list = search.findChild<QListView*>(QStringLiteral("GridResult"));
    // Rows 2, 3 and 9, counted from 0, are taken out of the list's selection.
    for (const int row : {2, 3, 9})
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Deselect);
    ok = save(search, folder, QStringLiteral("scan-results.png")) && ok;
    search.hide();

    tunarium::settings::Preferences p;
    // Twelve visibility flags; the sixth and eighth columns are hidden.
    p.ColumnVisible = {true, true, true, true, true, false, true, false, true, true, true, true};
    p.WinampPath = "/usr/bin/vlc";
    p.SoniquePath = "/opt/sonique/sonique";
    p.DefaultDatabase = "/home/anna/Music/collection.tdb";
    p.OpenDefault = true;
    p.AutoCd = true;
    TPreferences preferences;
    // Values are set before show, so the first picture already holds them.
    preferences.setPreferences(p);
    preferences.show();
    if (!QTest::qWaitForWindowExposed(&preferences))
        return 1;
    auto* tabs = preferences.findChild<QTabWidget*>(QStringLiteral("PageControl"));
    const char* names[] = {"preferences-visualization.png", "preferences-players.png",
                           "preferences-options.png"};
    // The file names follow the tab order, one picture per tab.
    for (int i = 0; i < 3; ++i) {
        tabs->setCurrentIndex(i);
        ok = save(preferences, folder, QString::fromLatin1(names[i])) && ok;
    }
    preferences.hide();

    // The second of three files, the artist and album locked after the first.
    tunarium::edit::TagForm tagForm;
    tagForm.currentFile = "Current file: 02 Tidewater.mp3";
    tagForm.itemsLeft = "Items left: 1";
    tagForm.selectedItems = "Selected items: 3";
    tagForm.values = {"Tidewater",
                      "Harbour Lights",
                      "Night Ferry",
                      "2019",
                      20,
                      "Remastered",
                      "/home/anna/Music/Harbour Lights/Night Ferry/cover.jpg",
                      "MUSIC",
                      "/home/anna/Music/Harbour Lights/Night Ferry/"};
    // locked is indexed by the TagField value, so these two flags lock Artist and Album.
    tagForm.locked[static_cast<std::size_t>(tunarium::edit::TagField::Artist)] = true;
    tagForm.locked[static_cast<std::size_t>(tunarium::edit::TagField::Album)] = true;
    tunarium::gui::TTagForm tagEditor;
    tagEditor.setForm(tagForm);
    tagEditor.show();
    if (!QTest::qWaitForWindowExposed(&tagEditor))
        return 1;
    ok = save(tagEditor, folder, QStringLiteral("tag-editor.png")) && ok;
    tagEditor.hide();

    tunarium::edit::RenameForm renameForm;
    renameForm.subject = {"Harbour Lights", "Night Ferry", "Tidewater", "track02.mp3", 2};
    renameForm.proposal = "Night_Ferry_Tidewater_02.mp3";
    tunarium::gui::TRenameForm rename;
    rename.setForm(renameForm);
    rename.show();
    if (!QTest::qWaitForWindowExposed(&rename))
        return 1;
    ok = save(rename, folder, QStringLiteral("rename-files.png")) && ok;
    rename.hide();

    tunarium::gui::TComboForm diskChoice({"All", "HL_TIDEWATER", "MUSIC", "SIGNALS_CD"});
    diskChoice.show();
    if (!QTest::qWaitForWindowExposed(&diskChoice))
        return 1;
    ok = save(diskChoice, folder, QStringLiteral("disk-choice.png")) && ok;
    diskChoice.hide();

    NoShell shell;
    // The texts come from the data folder of the source tree named at build time; the do-nothing
    // opener is what the form gets for its links.
    tunarium::gui::TAboutForm about(std::filesystem::path(TUNARIUM_SOURCE_DIR) / "data", shell);
    about.show();
    if (!QTest::qWaitForWindowExposed(&about))
        return 1;
    auto* pages = about.findChild<QTabWidget*>(QStringLiteral("PageControl"));
    const char* pageNames[] = {"about.png", "about-credits.png", "about-history.png",
                               "about-faq.png"};
    // Four pages, saved in tab order.
    for (int i = 0; i < 4; ++i) {
        pages->setCurrentIndex(i);
        ok = save(about, folder, QString::fromLatin1(pageNames[i])) && ok;
    }
    // ok is false if any save failed.
    return ok ? 0 : 1;
}
