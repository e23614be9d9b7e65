// The player driven by messages (the Winamp role): one call per message, each finding the
// player afresh, so a player started, closed or replaced in between is always the one reached.
// When no player is found a message reaches nobody and a query reads as "not playing".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tunarium::player {

// The five remote buttons of the toolbar.
enum class RemoteButton { Previous, Play, Pause, Stop, Next };

// WinampIsPlaying's answers: 1 playing, 3 paused, 0 stopped or no player. 2 counts as active
// too, as some players answer it.
inline constexpr int kNotPlaying = 0;
inline constexpr int kPlaying = 1;
inline constexpr int kPaused = 3;
inline bool isActive(int playingState) {
    return playingState >= 1 && playingState <= 3;
}

class MessagePlayer {
public:
    virtual ~MessagePlayer() = default;

    virtual int WinampIsPlaying() = 0;
    virtual void WinampClearPlaylist() = 0;
    // Appends one file at the end of the player's list.
    virtual void WinampAddFile(const std::string& fileName) = 0;
    // Plays the list from its first track.
    virtual void WinampStartPlay() = 0;
    // Previous, Play, Pause (which resumes a paused player), Stop, Next.
    virtual void WinampButton(RemoteButton button) = 0;
    // Asks the player to end and returns once it has left.
    virtual void WinampClose() = 0;

    // Starts the player's program with `arguments`, detached, and waits a few seconds at most
    // until a player answers. Returns whether one does.
    virtual bool WinampStart(const std::string& program,
                             const std::vector<std::string>& arguments) = 0;
    // Whether the player found keeps a list that files can be cleared from and added to.
    // A player without one is started afresh with the files as its arguments instead.
    virtual bool WinampHasTrackList() = 0;
    // The files the player holds, in its order, once it plays them; nothing while it cannot tell
    // (no player, or a player that shows its list only while playing and is not playing).
    virtual std::optional<std::vector<std::string>> WinampListFiles() = 0;
};

}  // namespace tunarium::player
