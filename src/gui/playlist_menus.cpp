/*
 * Keeps the playlist submenus in step with the current playlist names and sends their entries to
 * the playlist and player commands. Each of the three places rebuilds its own six submenus when
 * its menu is about to open. Every entry remembers its submenu's role, its playlist name and
 * whether it belongs to the tree popup. entryChosen then turns that role into one command.
 */
#include "gui/playlist_menus.h"

#include <QAction>

#include "core/player/play_commands.h"
#include "core/playlists/playlist_commands.h"
#include "core/playlists/playlist_names.h"

namespace tunarium::gui {

namespace {

QString qText(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

playlists::PlaylistContext PlaylistMenus::context() {
    // The interaction object fills two roles of the playlist context, so the same UI serves both.
    return {state_.session, state_.ui, state_.ui, state_.view};
}

void PlaylistMenus::connectTo(QObject* receiver, const MainActions& a) {
    // MenuPlaylistClick, MenuGridPopup, MenuTreePopup
    QObject::connect(a.playlistsMenu, &QMenu::aboutToShow, receiver,
                     [this, &a] { fill(a.mainPlaylistMenus, false); });
    QObject::connect(a.gridPopup, &QMenu::aboutToShow, receiver,
                     [this, &a] { fill(a.gridPlaylistMenus, false); });
    QObject::connect(a.treePopup, &QMenu::aboutToShow, receiver,
                     [this, &a] { fill(a.treePlaylistMenus, true); });
    QObject::connect(a.playlistNew, &QAction::triggered, receiver,
                     [this] { ActionPlaylistNewExecute(); });
}

void PlaylistMenus::fill(const std::vector<QMenu*>& submenus, bool treePopup) {
    // When this has no value, every submenu is disabled instead of rebuilt.
    const auto names = playlists::playlistMenuEntries(state_.session);
    for (std::size_t i = 0; i < submenus.size(); ++i) {
        QMenu* submenu = submenus[i];
        submenu->menuAction()->setEnabled(names.has_value());
        if (!names)
            continue;  // the old entries stay, out of reach
        // clear() removes the old entries along with their connections, which have the submenu as
        // their context.
        submenu->clear();
        // The submenu's position is its role, so the vectors must follow the PlaylistSubmenu
        // order.
        const auto which = static_cast<PlaylistSubmenu>(i);
        for (const std::string& name : *names) {
            // The entry carries its name; "&" in a caption would mark a shortcut letter.
            QAction* entry =
                submenu->addAction(qText(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
            entry->setData(qText(name));
            // `name` is captured as a copy of the string, so the entry keeps working after the
            // name list goes away.
            QObject::connect(entry, &QAction::triggered, submenu, [this, which, name, treePopup] {
                entryChosen(which, name, treePopup);
            });
        }
    }
}

void PlaylistMenus::ActionPlaylistNewExecute() {
    auto c = context();
    playlists::ActionPlaylistNewExecute(c);
}

void PlaylistMenus::entryChosen(PlaylistSubmenu which, const std::string& name, bool treePopup) {
    auto c = context();
    const views::Grid& grid = state_.view.grid();
    switch (which) {
        // The tree popup has no row selection of its own, so every grid row is selected before the
        // grid's rows are added or removed.
        case kInsertTo:  // ActionPlaylistAddExecute, ActionPlaylistTreeAddExecute
            if (treePopup)
                state_.view.selectRows(views::SelectMode::All);
            playlists::ActionPlaylistAddExecute(c, grid, name);
            break;
        case kRemoveFrom:  // ActionPlaylistRemoveExecute, ActionPlaylistTreeRemoveExecute
            if (treePopup)
                state_.view.selectRows(views::SelectMode::All);
            playlists::ActionPlaylistRemoveExecute(c, grid, name);
            break;
        case kPlayList: {
            // Playing or enqueuing a list needs the player bridge, so these cases use the player
            // context instead of the playlist one.
            auto p = players_.context();
            player::ActionPlayListPlayExecute(p, name);
            break;
        }
        case kEnqueueList: {
            auto p = players_.context();
            player::ActionPlayListEnqueueExecute(p, name);
            break;
        }
        case kRenameList:
            playlists::ActionPlaylistRenameExecute(c, name);
            break;
        case kDeleteList:
            playlists::ActionPlaylistDeleteExecute(c, name);
            break;
    }
}

}  // namespace tunarium::gui
