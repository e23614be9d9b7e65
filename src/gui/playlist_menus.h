// The six playlist submenus in the main menu and both popups, rebuilt from the playlist name
// list each time their menu opens, and the playlist commands their entries and "New
// Playlist..." run.
#pragma once

#include <QMenu>
#include <QObject>
#include <string>
#include <vector>

#include "core/playlists/playlist_commands.h"
#include "gui/main_menus.h"
#include "gui/player_actions.h"
#include "gui/program_state.h"

namespace tunarium::gui {

class PlaylistMenus {
public:
    // `players` runs a playlist's Play and Enqueue; it must outlive this object.
    PlaylistMenus(ProgramState& state, PlayerActions& players) : state_(state), players_(players) {}

    // Rebuilds the submenus when the main "Playlists" menu, the grid popup or the tree popup
    // opens, and connects "New Playlist...".
    void connectTo(QObject* receiver, const MainActions& actions);

    // MenuAddPlayLists over one place's six submenus: disabled for an empty catalog or an empty
    // name list, else one entry per playlist name, in the list's order.
    void fill(const std::vector<QMenu*>& submenus, bool treePopup);

    void ActionPlaylistNewExecute();
    // An entry of submenu `which` chosen for playlist `name`; the tree popup's Insert and
    // Remove mark every grid row first.
    void entryChosen(PlaylistSubmenu which, const std::string& name, bool treePopup);

private:
    playlists::PlaylistContext context();

    ProgramState& state_;
    PlayerActions& players_;
};

}  // namespace tunarium::gui
