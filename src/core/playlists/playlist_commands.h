// The playlist commands: New, Insert to, Remove from, Rename and Delete. Play and Enqueue of a
// playlist go through the player (core/player/play_commands.h).
#pragma once

#include <string_view>

#include "core/app/message_boxes.h"
#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/playlists/playlist_name_dialog.h"
#include "core/views/acted_on.h"
#include "core/views/grid.h"

namespace tunarium::playlists {

struct PlaylistContext {
    app::Session& session;
    app::MessageBoxes& messages;
    PlaylistNameDialog& dialog;
    app::Refresher& refresher;
};

// The tree shows a new name; the grid is left as it is.
inline constexpr app::RefreshSwitches kNewPlaylistRefresh{true, false, false};
// Membership shows nowhere but in the grid of the playlist itself.
inline constexpr app::RefreshSwitches kInsertRefresh{false, false, false};
// A grid that shows the playlist loses the removed tracks at once.
inline constexpr app::RefreshSwitches kRemoveRefresh{false, true, false};
// Rename and Delete change the tree's names and the grid of the playlist.
inline constexpr app::RefreshSwitches kRenameRefresh{true, true, false};
inline constexpr app::RefreshSwitches kDeleteRefresh{true, true, false};

// New Playlist: the name dialog, then the name joins the name list (no record changes).
// Returns whether a name was added (also when it was there already).
bool ActionPlaylistNewExecute(PlaylistContext& context);
// The name part of New Playlist, for a name that comes from elsewhere: an empty name (once its
// marks are taken out) changes nothing.
bool AddPlaylistName(PlaylistContext& context, std::string_view name);

// Insert to: every record the command acts on joins playlist `name` (available or not).
// False after "Nothing selected.".
bool ActionPlaylistAddExecute(PlaylistContext& context, const views::Grid& grid,
                              std::string_view name, views::ActOn scope = views::ActOn::MarkedRows);
// Remove from: every record the command acts on leaves playlist `name`. The name stays in the
// name list, also when the playlist is now empty. False after "Nothing selected.".
bool ActionPlaylistRemoveExecute(PlaylistContext& context, const views::Grid& grid,
                                 std::string_view name,
                                 views::ActOn scope = views::ActOn::MarkedRows);

// Rename Playlist: the name dialog holding `name` selected, then RenamePlaylist. False on
// Cancel or an empty name.
bool ActionPlaylistRenameExecute(PlaylistContext& context, std::string_view name);
// The rename after the dialog: an empty new name (once its marks are taken out) changes
// nothing. Returns whether it renamed.
bool RenamePlaylistCommand(PlaylistContext& context, std::string_view oldName,
                           std::string_view newName);
// Every record of playlist `oldName` (record order) leaves it and joins `newName` unless it
// belongs there already; the name list's entry is replaced when it holds `oldName`. Renaming
// to an existing playlist merges the two.
void RenamePlaylist(app::Session& session, std::string_view oldName, std::string_view newName);

// Delete Playlist, asking nothing: the records leave the playlist and its name leaves the
// name list. Records and files stay.
void ActionPlaylistDeleteExecute(PlaylistContext& context, std::string_view name);

}  // namespace tunarium::playlists
