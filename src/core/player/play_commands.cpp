/*
 * Implements Play and Enqueue. playSelection and playPlaylist gather track file names and advance
 * each record's play counter. hand then passes the list to PlayFileList or EnqueueFileList, which
 * call the bridge; finish then sets the modified flag and refreshes the grid. Failures go through
 * fail, which shows one error message and returns the matching outcome. Counters rise before the
 * bridge is called, so they stay raised whatever the player does.
 */
#include "core/player/play_commands.h"

#include "core/app/messages.h"
#include "core/player/play_counter.h"

namespace tunarium::player {

namespace {

enum class Mode { Play, Enqueue };

PlayOutcome fail(PlayerContext& context, app::MessageId message, PlayOutcome outcome) {
    context.messages.inform(app::MessageKind::Error, app::Message(message));
    return outcome;
}

void finish(PlayerContext& context) {
    context.session.modified = true;
    context.refresher.refresh(kPlayedRefresh);
}

PlayOutcome hand(PlayerContext& context, const TrackList& files, Mode mode) {
    return mode == Mode::Play ? PlayFileList(context, files) : EnqueueFileList(context, files);
}

PlayOutcome playSelection(PlayerContext& context, const views::Grid& grid, views::ActOn scope,
                          Mode mode) {
    // The records come in grid order. An empty result means the scope covered no row.
    const std::vector<std::size_t> records = views::RecordsActedOn(grid, scope);
    if (records.empty())
        return fail(context, app::kMsgNothingSelected, PlayOutcome::NothingSelected);
    catalog::Catalog& catalog = context.session.catalog;
    TrackList files;
    for (const std::size_t record : records) {
        // Unavailable records are neither handed on nor counted. If every record is skipped, the
        // outcome is NoneAvailable.
        if (!catalog.IsAvailable(static_cast<catalog::Catalog::Index>(record)))
            continue;
        files.push_back(trackFileName(catalog[record]));
        advancePlayCount(catalog, record);
    }
    if (files.empty())
        return fail(context, app::kMsgNoneAvailable, PlayOutcome::NoneAvailable);
    return hand(context, files, mode);
}

PlayOutcome playPlaylist(PlayerContext& context, std::string_view name, Mode mode) {
    catalog::Catalog& catalog = context.session.catalog;
    TrackList files;
    // A playlist scans the whole catalog in record order with no availability check, so files not
    // present at the moment are handed on too.
    for (std::size_t record = 0; record < catalog.count(); ++record) {
        if (!catalog.IsInPlaylist(static_cast<catalog::Catalog::Index>(record), name))
            continue;
        files.push_back(trackFileName(catalog[record]));
        advancePlayCount(catalog, record);
    }
    if (files.empty())
        return fail(context, app::kMsgPlaylistEmpty, PlayOutcome::PlaylistEmpty);
    return hand(context, files, mode);
}

}  // namespace

PlayOutcome PlayFileList(PlayerContext& context, const TrackList& files) {
    if (!playerPathIsSet(chosenPlayerPath(context.settings))) {
        context.messages.inform(app::MessageKind::Error, app::Message(app::kMsgSetPlayerPath));
        // With no preferences to open, as on the command line, the command ends here and nothing
        // is sent.
        if (!context.openPreferences)
            return PlayOutcome::PlayerPathWrong;
        context.openPreferences();
    }
    // When the preferences were opened, this goes on with whatever path the settings hold once
    // they return, because settings is a reference read at each step.
    context.bridge.play(context.settings, files);
    finish(context);
    return PlayOutcome::Sent;
}

PlayOutcome EnqueueFileList(PlayerContext& context, const TrackList& files) {
    // Enqueue has no path check and starts no player, unlike PlayFileList.
    context.bridge.enqueue(context.settings, files);
    finish(context);
    return PlayOutcome::Sent;
}

PlayOutcome ActionPlayExecute(PlayerContext& context, const views::Grid& grid, views::ActOn scope) {
    return playSelection(context, grid, scope, Mode::Play);
}

PlayOutcome ActionEnqueueExecute(PlayerContext& context, const views::Grid& grid,
                                 views::ActOn scope) {
    return playSelection(context, grid, scope, Mode::Enqueue);
}

PlayOutcome ActionPlayListPlayExecute(PlayerContext& context, std::string_view name) {
    return playPlaylist(context, name, Mode::Play);
}

PlayOutcome ActionPlayListEnqueueExecute(PlayerContext& context, std::string_view name) {
    return playPlaylist(context, name, Mode::Enqueue);
}

void RemoteButtonClick(PlayerContext& context, RemoteButton button) {
    // Only the bridge is called: no counter, no modified flag and no refresh.
    context.bridge.remote(context.settings, button);
}

}  // namespace tunarium::player
