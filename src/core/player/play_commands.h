// Play and Enqueue: of the grid's selection, of a whole tree category, of a playlist. The
// counters go up before the player is reached and stay up whatever the player does.
#pragma once

#include <functional>
#include <string_view>

#include "core/app/message_boxes.h"
#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/player/player_bridge.h"
#include "core/player/track_list.h"
#include "core/settings/settings.h"
#include "core/views/acted_on.h"
#include "core/views/grid.h"

namespace tunarium::player {

struct PlayerContext {
    app::Session& session;
    app::MessageBoxes& messages;
    app::Refresher& refresher;
    // Read afresh at every step: the preferences dialog may change it in between.
    const settings::Settings& settings;
    PlayerBridge& bridge;
    // OptionsClick, the preferences dialog. Empty where there is none (the command line):
    // a wrong player path then ends the command.
    std::function<void()> openPreferences;
};

enum class PlayOutcome {
    Sent,             // handed to the player; modified flag set, grid refreshed
    NothingSelected,  // "Nothing selected." shown
    NoneAvailable,    // "No one of selected files is available at the moment." shown
    PlaylistEmpty,    // "Playlist is empty." shown
    PlayerPathWrong,  // "Please set default player path correctly." shown, nothing sent
};

// After Play and Enqueue the grid shows the new counts.
inline constexpr app::RefreshSwitches kPlayedRefresh{false, true, false};

// Hands `files` to the chosen player, replacing its list, and starts playing. A player path
// that is empty or names no file is reported and the preferences opened; then the command goes
// on with the path as it is (or ends, where there are no preferences to open).
PlayOutcome PlayFileList(PlayerContext& context, const TrackList& files);
// Appends `files` to the chosen player's list: no path check, no player started.
PlayOutcome EnqueueFileList(PlayerContext& context, const TrackList& files);

// The available records among those the command acts on, in grid order, each counted as
// played once more. Marked rows for the grid's Play and Enqueue, all rows for the tree's.
PlayOutcome ActionPlayExecute(PlayerContext& context, const views::Grid& grid,
                              views::ActOn scope = views::ActOn::MarkedRows);
PlayOutcome ActionEnqueueExecute(PlayerContext& context, const views::Grid& grid,
                                 views::ActOn scope = views::ActOn::MarkedRows);

// Every record of playlist `name` in record order, available or not, each counted once more.
PlayOutcome ActionPlayListPlayExecute(PlayerContext& context, std::string_view name);
PlayOutcome ActionPlayListEnqueueExecute(PlayerContext& context, std::string_view name);

// The five remote buttons (ToolPlayRewClick, ToolPlayPlayClick, ToolPlayPauseClick,
// ToolPlayStopClick, ToolPlayFfwClick): no path check, no message, no counter, no refresh.
void RemoteButtonClick(PlayerContext& context, RemoteButton button);

}  // namespace tunarium::player
