/*
 * Implements the playlist commands on the session. Each command edits the catalog's playlist
 * membership, the session's name list, or both; then changed sets the modified flag and refreshes
 * with that command's switches. The name list holds entries in markedName form, while the catalog
 * calls take plain names. New and Rename clean the typed name with withoutPlaylistMarks and stop
 * when nothing is left.
 */
#include "core/playlists/playlist_commands.h"

#include <string>

#include "core/app/messages.h"
#include "core/playlists/playlist_names.h"

namespace tunarium::playlists {

namespace {

using Index = catalog::Catalog::Index;

// The records acted on; empty after "Nothing selected." was shown.
std::vector<std::size_t> selectedRecords(PlaylistContext& context, const views::Grid& grid,
                                         views::ActOn scope) {
    // An empty result shows the message here, and each caller then returns false before changing
    // anything.
    std::vector<std::size_t> records = views::RecordsActedOn(grid, scope);
    if (records.empty())
        context.messages.inform(app::MessageKind::Error, app::Message(app::kMsgNothingSelected));
    return records;
}

void changed(PlaylistContext& context, app::RefreshSwitches switches) {
    context.session.modified = true;
    context.refresher.refresh(switches);
}

}  // namespace

bool ActionPlaylistNewExecute(PlaylistContext& context) {
    // New starts with an empty edit box, nothing selected.
    const auto name = context.dialog.editPlaylistName({"New PlayList", "", false});
    if (!name)
        return false;
    return AddPlaylistName(context, *name);
}

bool AddPlaylistName(PlaylistContext& context, std::string_view name) {
    const std::string clean = withoutPlaylistMarks(name);
    if (clean.empty())
        return false;
    // Only the name list changes; no record joins the playlist until Insert to.
    context.session.playlistNames.add(markedName(clean));
    changed(context, kNewPlaylistRefresh);
    return true;
}

bool ActionPlaylistAddExecute(PlaylistContext& context, const views::Grid& grid,
                              std::string_view name, views::ActOn scope) {
    const std::vector<std::size_t> records = selectedRecords(context, grid, scope);
    if (records.empty())
        return false;
    // A mark inside a name would split it into two names in the record.
    const std::string clean = withoutPlaylistMarks(name);
    // Insert does not touch the name list: a name not yet there joins the records only.
    for (const std::size_t record : records)
        context.session.catalog.AddToPlaylist(static_cast<Index>(record), clean);
    changed(context, kInsertRefresh);
    return true;
}

bool ActionPlaylistRemoveExecute(PlaylistContext& context, const views::Grid& grid,
                                 std::string_view name, views::ActOn scope) {
    const std::vector<std::size_t> records = selectedRecords(context, grid, scope);
    if (records.empty())
        return false;
    // The name is passed as given, without taking marks out, so it matches the name as the records
    // hold it.
    for (const std::size_t record : records)
        context.session.catalog.RemoveFromPlaylist(static_cast<Index>(record), name);
    changed(context, kRemoveRefresh);
    return true;
}

bool ActionPlaylistRenameExecute(PlaylistContext& context, std::string_view name) {
    const auto newName =
        context.dialog.editPlaylistName({"Rename Playlist", std::string(name), true});
    if (!newName)
        return false;
    return RenamePlaylistCommand(context, name, *newName);
}

bool RenamePlaylistCommand(PlaylistContext& context, std::string_view oldName,
                           std::string_view newName) {
    const std::string clean = withoutPlaylistMarks(newName);
    if (clean.empty())
        return false;
    RenamePlaylist(context.session, oldName, clean);
    changed(context, kRenameRefresh);
    return true;
}

void RenamePlaylist(app::Session& session, std::string_view oldName, std::string_view newName) {
    catalog::Catalog& catalog = session.catalog;
    for (std::size_t record = 0; record < catalog.count(); ++record) {
        const auto index = static_cast<Index>(record);
        if (!catalog.IsInPlaylist(index, oldName))
            continue;
        // Remove comes before add, so renaming a playlist to its own name leaves each record in
        // it.
        catalog.RemoveFromPlaylist(index, oldName);
        catalog.AddToPlaylist(index, newName);
    }
    const std::string oldEntry = markedName(oldName);
    // The name list is changed only when it held the old entry. Otherwise the records are renamed
    // but the new name is not added.
    if (session.playlistNames.contains(oldEntry)) {
        session.playlistNames.remove(oldEntry);
        session.playlistNames.add(markedName(newName));
    }
}

void ActionPlaylistDeleteExecute(PlaylistContext& context, std::string_view name) {
    catalog::Catalog& catalog = context.session.catalog;
    for (std::size_t record = 0; record < catalog.count(); ++record)
        catalog.RemoveFromPlaylist(static_cast<Index>(record), name);
    // Delete succeeds for any name, even one no record or entry holds, and always sets the
    // modified flag.
    context.session.modified = true;
    context.session.playlistNames.remove(markedName(name));
    context.refresher.refresh(kDeleteRefresh);
}

}  // namespace tunarium::playlists
