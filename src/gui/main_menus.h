// The main menu, the "SortGridBy" menu and the popup menus of the grid and the tree.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <vector>

#include "core/views/sort.h"

namespace tunarium::gui {

// The playlist submenus of one place, in the order of MainActions' lists.
enum PlaylistSubmenu { kInsertTo, kRemoveFrom, kPlayList, kEnqueueList, kRenameList, kDeleteList };

// Every command of the window, owned by the window through Qt parenting.
struct MainActions {
    // File
    QAction* fileNew = nullptr;
    QAction* fileOpen = nullptr;
    QAction* fileSave = nullptr;
    QAction* fileSaveAs = nullptr;
    QMenu* exportGridMenu = nullptr;
    QAction* exportHtml = nullptr;
    QAction* exportCsv = nullptr;
    QAction* exportText = nullptr;
    QAction* exportPlaylist = nullptr;
    QAction* exportDiskInfo = nullptr;
    QAction* quit = nullptr;
    // Edit
    QAction* scan = nullptr;
    QAction* options = nullptr;
    // View
    QMenu* fileCheckMenu = nullptr;
    QAction* onlyAvailable = nullptr;
    QAction* differentIcons = nullptr;
    QAction* refreshAvailability = nullptr;
    QAction* refreshWindows = nullptr;
    QAction* showDetails = nullptr;
    QAction* autoSort = nullptr;
    // SortGridBy: item i sorts by column i + 1
    QMenu* sortMenu = nullptr;
    std::vector<QAction*> sortItems;
    // Playlists (the main menu's and both popups' "New Playlist..." are one command)
    QMenu* playlistsMenu = nullptr;
    // The six submenus of the main menu and of both popups, in PlaylistSubmenu order, filled
    // with the playlist names when those menus open.
    std::vector<QMenu*> mainPlaylistMenus;
    std::vector<QMenu*> gridPlaylistMenus;
    std::vector<QMenu*> treePlaylistMenus;
    QAction* playlistNew = nullptr;
    // Help
    QAction* helpContents = nullptr;
    QAction* helpSite = nullptr;
    QAction* helpMail = nullptr;
    QAction* helpAbout = nullptr;
    // Toolbar and remote buttons
    QAction* toolPlay = nullptr;
    QAction* toolEnqueue = nullptr;
    std::vector<QAction*> remote;  // previous, play, pause, stop, next
    // Shared by the grid and tree popups
    QAction* selectAll = nullptr;
    QAction* selectAvailable = nullptr;
    QAction* webAmazon = nullptr;
    QAction* webInfo = nullptr;
    QAction* webLyrics = nullptr;
    // Grid popup
    QMenu* gridPopup = nullptr;
    QAction* selectInverse = nullptr;
    QAction* selectAlbum = nullptr;
    QAction* play = nullptr;
    QAction* enqueue = nullptr;
    QAction* editTags = nullptr;
    QAction* resetCounter = nullptr;
    QAction* remove = nullptr;
    QAction* fileRename = nullptr;
    QAction* fileDelete = nullptr;
    // Tree popup
    QMenu* treePopup = nullptr;
    QAction* treeEnqueue = nullptr;
    QAction* treePlay = nullptr;
    QAction* treeEditTags = nullptr;
    QAction* treeReset = nullptr;
    QAction* treeRemove = nullptr;
    QAction* treeRename = nullptr;
    QAction* treeDeleteFiles = nullptr;
};

// Builds the menu bar of `window` and every action; the popups' shortcuts are made to work
// where their widget has the focus (`grid`, `tree`).
void buildMenus(QMainWindow* window, QWidget* grid, QWidget* tree, MainActions& a,
                const std::vector<views::SortMenuItem>& sortItems);

// Disables every command whose work is not built yet, so that no item does nothing without a
// word; they stay disabled whatever the enabling step says. Returns them.
std::vector<QAction*> disableCommandsNotBuilt(QObject* owner, const MainActions& a);

}  // namespace tunarium::gui
