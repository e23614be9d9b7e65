/*
 * Builds the main window's menu bar, the toolbar actions and the grid and tree popups, storing
 * every QAction and QMenu it makes in the MainActions record the rest of the window connects to.
 * buildMenus is the entry point, and its call order matters. Later builders read actions made by
 * earlier ones: the toolbar icons, "New Playlist...", the shared select actions and the web
 * searches. Popup items are attached to their widget with a widget-scoped shortcut, so the grid
 * and the tree can bind the same keys. disableCommandsNotBuilt then puts families not marked built
 * into one disabled group.
 */
#include "gui/main_menus.h"

#include <QActionGroup>
#include <QMenuBar>

#include "core/web/web_addresses.h"
#include "gui/icons.h"

namespace tunarium::gui {

namespace {

// Passing the length explicitly converts a string_view that has no terminating null, decoding it
// as UTF-8.
QString qText(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QAction* makeAction(QObject* owner, const QString& caption, const QKeySequence& shortcut = {}) {
    // The owner becomes the Qt parent and deletes the action along with itself.
    auto* action = new QAction(caption, owner);
    // The default empty sequence leaves the action with no shortcut at all.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QAction* checkable(QAction* action, bool checked) {
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// A popup item that works by its shortcut while `focusWidget` (or a child) has the focus.
QAction* popupAction(QWidget* focusWidget, const QString& caption,
                     const QKeySequence& shortcut = {}) {
    // The focus widget doubles as parent, so the action lives exactly as long as that widget.
    QAction* action = makeAction(focusWidget, caption, shortcut);
    // With this context the grid and the tree can each own a Ctrl+E or Delete action without the
    // shortcuts clashing, since the one whose widget holds the focus fires. The widget must also
    // list the action, which the next line does, or the shortcut is never heard.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    focusWidget->addAction(action);
    return action;
}

// "Play" answers to both Enter keys.
void setEnterShortcut(QAction* action) {
    // Key_Enter is the keypad key and Key_Return the main one; both sequences go on the same
    // action.
    action->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
}

// The six submenus that list the playlists ("Insert to...", "Remove From...", "Play...",
// "Enqueue...", then after "New Playlist..." "Rename Playlist..." and "Delete Playlist..."),
// filled when their menu opens; disabled until then.
std::vector<QMenu*> addPlaylistCommands(QMenu* menu, const QStringList& trackCaptions,
                                        const MainActions& a) {
    // The submenus come back in creation order: the track captions first, then Rename and Delete.
    // With the four captions used here that makes six, indices 0 to 3 for the tracks, 4 for Rename
    // and 5 for Delete.
    std::vector<QMenu*> submenus;
    auto add = [&](const QString& caption) {
        QMenu* submenu = menu->addMenu(caption);
        submenu->menuAction()->setEnabled(false);
        submenus.push_back(submenu);
    };
    for (const QString& caption : trackCaptions)
        add(caption);
    menu->addSeparator();
    // The one playlistNew action appears in every playlists menu, so it must exist before any of
    // them is built.
    menu->addAction(a.playlistNew);
    add(QStringLiteral("Rename Playlist..."));
    add(QStringLiteral("Delete Playlist..."));
    return submenus;
}

void addWebSearches(QMenu* menu, const MainActions& a) {
    // Adds the three shared web actions, which must therefore be made before either popup.
    QMenu* web = menu->addMenu(QStringLiteral("Search The Web..."));
    web->addAction(a.webAmazon);
    web->addAction(a.webInfo);
    web->addAction(a.webLyrics);
}

// The second half of both popups: the editing commands, "Playlists...", "File Operations..."
// and "Search The Web...". Returns the playlist submenus.
std::vector<QMenu*> addTrackCommands(QMenu* m, std::initializer_list<QAction*> editing,
                                     const QStringList& playlistCaptions,
                                     std::initializer_list<QAction*> fileOperations,
                                     const MainActions& a) {
    // Each popup passes its own editing actions, so the grid and tree items keep separate widgets
    // and captions while sharing this layout.
    for (QAction* action : editing)
        m->addAction(action);
    m->addSeparator();
    QMenu* playlists = m->addMenu(QStringLiteral("Playlists..."));
    // The submenus go back to the caller so each popup can store its own set in MainActions.
    std::vector<QMenu*> submenus = addPlaylistCommands(playlists, playlistCaptions, a);
    QMenu* files = m->addMenu(QStringLiteral("File Operations..."));
    for (QAction* action : fileOperations)
        files->addAction(action);
    addWebSearches(m, a);
    return submenus;
}

void buildFileMenu(QMainWindow* w, MainActions& a) {
    QMenu* file = w->menuBar()->addMenu(QStringLiteral("&File"));
    // QMenu::addAction with an icon creates the action and makes the menu its owner.
    a.fileNew =
        file->addAction(themeIcon("document-new", QStyle::SP_FileIcon), QStringLiteral("New"));
    a.fileNew->setShortcut(Qt::Key_F4);
    a.fileOpen = file->addAction(themeIcon("document-open", QStyle::SP_DialogOpenButton),
                                 QStringLiteral("Open..."));
    a.fileOpen->setShortcut(Qt::Key_F7);
    file->addSeparator();
    a.fileSave = file->addAction(themeIcon("document-save", QStyle::SP_DialogSaveButton),
                                 QStringLiteral("Save"));
    a.fileSave->setShortcut(Qt::Key_F6);
    a.fileSaveAs = file->addAction(themeIcon("document-save-as", QStyle::SP_DialogSaveButton),
                                   QStringLiteral("Save as..."));
    a.exportGridMenu = file->addMenu(QStringLiteral("Export grid to..."));
    a.exportHtml = a.exportGridMenu->addAction(QStringLiteral("Web Page (Html)"));
    a.exportCsv = a.exportGridMenu->addAction(QStringLiteral("Table (Csv)"));
    a.exportText = a.exportGridMenu->addAction(QStringLiteral("Text File (ASCII)"));
    a.exportPlaylist = a.exportGridMenu->addAction(QStringLiteral("Winamp Playlist (M3U)"));
    a.exportDiskInfo = file->addAction(QStringLiteral("Export Disk Info..."));
    file->addSeparator();
    a.quit = file->addAction(themeIcon("application-exit", QStyle::SP_DialogCloseButton),
                             QStringLiteral("Quit"));
    a.quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void buildEditMenu(QMainWindow* w, MainActions& a) {
    QMenu* edit = w->menuBar()->addMenu(QStringLiteral("&Edit"));
    a.scan = edit->addAction(themeIcon("folder-music", QStyle::SP_DirIcon),
                             QStringLiteral("Scan/Add Audio Files"));
    a.scan->setShortcut(Qt::Key_F8);
    edit->addSeparator();
    a.options = edit->addAction(themeIcon("preferences-system", QStyle::SP_FileDialogDetailedView),
                                QStringLiteral("Options..."));
}

void buildViewMenu(QMainWindow* w, MainActions& a) {
    QMenu* view = w->menuBar()->addMenu(QStringLiteral("&View"));
    a.fileCheckMenu = view->addMenu(QStringLiteral("File Check"));
    // The two ticks behave as a pair of radio choices; neither may be ticked at first.
    a.onlyAvailable =
        checkable(a.fileCheckMenu->addAction(QStringLiteral("Show Only Available Files")), false);
    a.differentIcons =
        checkable(a.fileCheckMenu->addAction(QStringLiteral("Use Different Icons")), false);
    a.refreshAvailability = view->addAction(QStringLiteral("Refresh Files Availability"));
    a.refreshAvailability->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    a.refreshWindows = view->addAction(themeIcon("view-refresh", QStyle::SP_BrowserReload),
                                       QStringLiteral("Refresh Windows"));
    a.refreshWindows->setShortcut(Qt::Key_F5);
    view->addSeparator();
    a.showDetails = checkable(view->addAction(QStringLiteral("Show Details")), true);
    a.autoSort = checkable(view->addAction(QStringLiteral("Auto Sort Grid (Slower)")), false);
}

// Each sort item becomes a checkable action whose data() holds its column, which is how a
// triggered item tells its column. The shortcut is parsed from the item's text, and an empty text
// gives no shortcut.
void buildSortMenu(QMainWindow* w, MainActions& a, const std::vector<views::SortMenuItem>& items) {
    a.sortMenu = w->menuBar()->addMenu(QStringLiteral("SortGridBy"));
    for (const views::SortMenuItem& item : items) {
        QAction* action = a.sortMenu->addAction(qText(item.caption));
        action->setShortcut(QKeySequence(qText(item.shortcut)));
        action->setCheckable(true);
        action->setData(item.column);
        a.sortItems.push_back(action);
    }
}

void buildPlaylistsMenu(QMainWindow* w, MainActions& a) {
    a.playlistsMenu = w->menuBar()->addMenu(QStringLiteral("&Playlists"));
    // Created here with F9 and parented to the window, just before addPlaylistCommands places it
    // in the menu.
    a.playlistNew = makeAction(w, QStringLiteral("New Playlist..."), Qt::Key_F9);
    a.mainPlaylistMenus =
        addPlaylistCommands(a.playlistsMenu,
                            {QStringLiteral("Insert to..."), QStringLiteral("Remove From..."),
                             QStringLiteral("Play..."), QStringLiteral("Enqueue...")},
                            a);
}

void buildHelpMenu(QMainWindow* w, MainActions& a) {
    QMenu* help = w->menuBar()->addMenu(QStringLiteral("&Help"));
    a.helpContents = help->addAction(themeIcon("help-contents", QStyle::SP_DialogHelpButton),
                                     QStringLiteral("Help Contents"));
    a.helpContents->setShortcut(Qt::Key_F1);
    help->addSeparator();
    a.helpSite = help->addAction(QStringLiteral("Visit Program Web Site"));
    a.helpMail = help->addAction(QStringLiteral("Mail the Authors"));
    help->addSeparator();
    a.helpAbout = help->addAction(themeIcon("help-about", QStyle::SP_MessageBoxInformation),
                                  QStringLiteral("About Tunarium"));
}

void buildToolActions(QMainWindow* w, MainActions& a) {
    // The toolbar actions belong to the window and carry no shortcuts; the popups later copy their
    // icons.
    a.toolPlay = makeAction(w, QStringLiteral("Play"));
    a.toolPlay->setIcon(mediaIcon(MediaIcon::Play));
    a.toolPlay->setToolTip(QStringLiteral("Play Selection"));
    a.toolEnqueue = makeAction(w, QStringLiteral("Enqueue"));
    a.toolEnqueue->setIcon(themeIcon("list-add", QStyle::SP_FileDialogNewFolder));
    a.toolEnqueue->setToolTip(QStringLiteral("Enqueue Selection"));
    // One table row per remote button keeps caption, tooltip and icon together, and the remote
    // list is filled in Previous, Play, Pause, Stop, Next order.
    struct Remote {
        const char* caption;
        const char* hint;
        MediaIcon icon;
    };
    const Remote remotes[] = {
        {"Previous", "Remote Previous Track", MediaIcon::Previous},
        {"Play", "Remote Play", MediaIcon::Play},
        {"Pause", "Remote Pause", MediaIcon::Pause},
        {"Stop", "Remote Stop", MediaIcon::Stop},
        {"Next", "Remote Next Track", MediaIcon::Next},
    };
    for (const Remote& r : remotes) {
        QAction* action = makeAction(w, QString::fromLatin1(r.caption));
        action->setIcon(mediaIcon(r.icon));
        action->setToolTip(QString::fromLatin1(r.hint));
        a.remote.push_back(action);
    }
}

void buildGridPopup(QWidget* grid, MainActions& a) {
    a.selectInverse =
        popupAction(grid, QStringLiteral("Select Inverse"), QKeySequence(Qt::CTRL | Qt::Key_I));
    a.selectAlbum =
        popupAction(grid, QStringLiteral("Select Album"), QKeySequence(Qt::CTRL | Qt::Key_W));
    a.play = popupAction(grid, QStringLiteral("Play"));
    setEnterShortcut(a.play);
    a.play->setToolTip(QStringLiteral("Play Selection"));
    // Copies the toolbar Play icon, so buildToolActions must already have run.
    a.play->setIcon(a.toolPlay->icon());
    a.enqueue = popupAction(grid, QStringLiteral("Enqueue"), QKeySequence(Qt::CTRL | Qt::Key_E));
    a.enqueue->setToolTip(QStringLiteral("Enqueue Selection"));
    a.enqueue->setIcon(a.toolEnqueue->icon());
    a.editTags =
        popupAction(grid, QStringLiteral("Edit ID3 Tags..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    a.resetCounter =
        popupAction(grid, QStringLiteral("Reset Counter"), QKeySequence(Qt::CTRL | Qt::Key_R));
    a.remove =
        popupAction(grid, QStringLiteral("Remove From Database"), QKeySequence(Qt::Key_Delete));
    // Rename and delete get no shortcut and are not added to the widget; they are placed in the
    // "File Operations..." submenu.
    a.fileRename = makeAction(grid, QStringLiteral("Rename Selected Files"));
    a.fileDelete = makeAction(grid, QStringLiteral("Delete Selected Files"));

    a.gridPopup = new QMenu(grid);
    QMenu* m = a.gridPopup;
    // selectAll and selectAvailable were made by buildMenus before this function is called.
    m->addAction(a.selectAll);
    m->addAction(a.selectInverse);
    m->addAction(a.selectAlbum);
    m->addAction(a.selectAvailable);
    m->addSeparator();
    m->addAction(a.play);
    m->addAction(a.enqueue);
    m->addSeparator();
    // The six submenus returned start disabled and are filled when their menu opens.
    a.gridPlaylistMenus =
        addTrackCommands(m, {a.editTags, a.resetCounter, a.remove},
                         {QStringLiteral("Insert To..."), QStringLiteral("Remove From..."),
                          QStringLiteral("Play..."), QStringLiteral("Enqueue...")},
                         {a.fileRename, a.fileDelete}, a);
}

void buildTreePopup(QWidget* tree, MainActions& a) {
    // The tree's Play and Enqueue are separate actions from the grid's, with the same keys, but
    // scoped to the tree widget.
    a.treeEnqueue =
        popupAction(tree, QStringLiteral("Enqueue"), QKeySequence(Qt::CTRL | Qt::Key_E));
    a.treeEnqueue->setIcon(a.toolEnqueue->icon());
    a.treePlay = popupAction(tree, QStringLiteral("Play"));
    setEnterShortcut(a.treePlay);
    a.treePlay->setIcon(a.toolPlay->icon());
    a.treeEditTags =
        popupAction(tree, QStringLiteral("Edit Id3 Tags..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    a.treeReset =
        popupAction(tree, QStringLiteral("Reset Counter"), QKeySequence(Qt::CTRL | Qt::Key_R));
    a.treeRemove =
        popupAction(tree, QStringLiteral("Remove From Database"), QKeySequence(Qt::Key_Delete));
    a.treeRename = makeAction(tree, QStringLiteral("Rename Files"));
    a.treeDeleteFiles = makeAction(tree, QStringLiteral("Delete Files"));

    a.treePopup = new QMenu(tree);
    QMenu* m = a.treePopup;
    // The tree popup shows the same shared Select All and Select Available actions as the grid,
    // without Select Inverse or Select Album.
    m->addAction(a.selectAll);
    m->addAction(a.selectAvailable);
    m->addSeparator();
    m->addAction(a.treeEnqueue);
    m->addAction(a.treePlay);
    m->addSeparator();
    a.treePlaylistMenus =
        addTrackCommands(m, {a.treeEditTags, a.treeReset, a.treeRemove},
                         {QStringLiteral("Insert to..."), QStringLiteral("Remove from..."),
                          QStringLiteral("Play..."), QStringLiteral("Enqueue...")},
                         {a.treeRename, a.treeDeleteFiles}, a);
}

}  // namespace

void buildMenus(QMainWindow* window, QWidget* grid, QWidget* tree, MainActions& a,
                const std::vector<views::SortMenuItem>& sortItems) {
    buildFileMenu(window, a);
    buildEditMenu(window, a);
    buildViewMenu(window, a);
    buildSortMenu(window, a, sortItems);
    buildPlaylistsMenu(window, a);
    buildHelpMenu(window, a);
    buildToolActions(window, a);

    // Commands shared by both popups: their shortcuts work in the grid and in the tree.
    a.selectAll =
        popupAction(grid, QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    tree->addAction(a.selectAll);
    a.selectAvailable =
        popupAction(grid, QStringLiteral("Select Available"), QKeySequence(Qt::CTRL | Qt::Key_V));
    tree->addAction(a.selectAvailable);
    // Parented to the window with no shortcut; the caption ends with a site name taken from the
    // core's web constants.
    a.webAmazon =
        makeAction(window, QStringLiteral("Search Album/Cover at ") + qText(web::kStoreName));
    a.webInfo =
        makeAction(window, QStringLiteral("Search for Album info at ") + qText(web::kGuideName));
    a.webLyrics =
        makeAction(window, QStringLiteral("Search for Lyrichs at ") + qText(web::kLyricsName));

    // The popups are built last because they use selectAll, selectAvailable, the web actions,
    // playlistNew and the toolbar icons made above.
    buildGridPopup(grid, a);
    buildTreePopup(tree, a);
}

std::vector<QAction*> disableCommandsNotBuilt(QObject* owner, const MainActions& a) {
    // One line per family of commands: a feature sets its line's `built` when its command
    // arrives, and the items come to life.
    struct Family {
        bool built;
        std::vector<QAction*> items;
    };
    // Every action listed here must already have been created by buildMenus, including the vector
    // of remote buttons.
    const Family families[] = {
        // Player: Play and Enqueue of the toolbar and both popups (Enter, double click)
        {true, {a.toolPlay, a.play, a.treePlay, a.toolEnqueue, a.enqueue, a.treeEnqueue}},
        // Player: the remote buttons
        {true, a.remote},
        // Playlists (the submenus are enabled by their menus' opening)
        {true, {a.playlistNew}},
        // Tag editor
        {true, {a.editTags, a.treeEditTags}},
        // Rename files
        {true, {a.fileRename, a.treeRename}},
        // Remove from the catalog, delete files, reset counters
        {true,
         {a.remove, a.treeRemove, a.fileDelete, a.treeDeleteFiles, a.resetCounter, a.treeReset}},
        // Grid export
        {true, {a.exportHtml, a.exportCsv, a.exportText, a.exportPlaylist}},
        // Disk report
        {true, {a.exportDiskInfo}},
        // Web searches
        {true, {a.webAmazon, a.webInfo, a.webLyrics}},
        // Help
        {true, {a.helpContents, a.helpSite, a.helpMail}},
        // About
        {true, {a.helpAbout}},
    };
    // Actions of a disabled group stay disabled when something enables them one by one.
    auto* notBuilt = new QActionGroup(owner);
    // Without this the group would be exclusive, and ticking one checkable action would untick the
    // others; the group serves only to switch actions off.
    notBuilt->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    std::vector<QAction*> disabled;
    for (const Family& family : families) {
        // A family marked built is skipped, so its actions stay out of the group and keep their
        // own enabled state.
        if (family.built)
            continue;
        for (QAction* action : family.items) {
            notBuilt->addAction(action);
            disabled.push_back(action);
        }
    }
    // Disabling once all are added switches the whole group off together; the returned list holds
    // those same actions in family order.
    notBuilt->setEnabled(false);
    return disabled;
}

}  // namespace tunarium::gui
