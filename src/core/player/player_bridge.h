// The bridge to the outside player chosen by DefaultPlayer: the message player (Winamp role)
// or the command-line player (Sonique role). It decides what is sent and in which order; the
// two interfaces only carry it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/message_player.h"
#include "core/player/program_starter.h"
#include "core/player/track_list.h"
#include "core/settings/settings.h"

namespace tunarium::player {

// What the bridge last told the command-line player; that player is never asked.
enum class SoniqueState : std::uint8_t { Stopped = 0, Playing = 2, Paused = 3 };

// The command-line player's arguments.
inline constexpr std::string_view kSoniqueClearPlaylist = "-clearplaylist";
inline constexpr std::string_view kSoniqueAppend = "-appendonly";  // followed by the file name
inline constexpr std::string_view kSoniquePlay = "-play";
inline constexpr std::string_view kSoniquePrevious = "-seekprev";
inline constexpr std::string_view kSoniquePause = "-pause";
inline constexpr std::string_view kSoniqueResume = "-resume";
inline constexpr std::string_view kSoniqueStop = "-stop";
inline constexpr std::string_view kSoniqueNext = "-seeknext";

// The path of the chosen player's program.
const std::string& chosenPlayerPath(const settings::Settings& settings);
// True when `path` names an existing file (a folder does not count).
bool playerPathIsSet(const std::string& path);

class PlayerBridge {
public:
    PlayerBridge(MessagePlayer& messagePlayer, ProgramStarter& programs)
        : messagePlayer_(messagePlayer), programs_(programs) {}

    // Replaces the player's list with `files` and starts playing. The message player is
    // restarted first unless it is playing or paused; one without a list of its own is started
    // afresh with the files as arguments. A player that shows its list only once it plays is
    // read back then, and cleared and filled once more if it still held other tracks.
    void play(const settings::Settings& settings, const TrackList& files);
    // Appends `files` to the player's list; starts no player.
    void enqueue(const settings::Settings& settings, const TrackList& files);
    // A remote button: no path check, no message.
    void remote(const settings::Settings& settings, RemoteButton button);

    // Playing when the window is created, so that remote Play sends nothing until Stop.
    SoniqueState soniqueState() const { return soniqueState_; }

private:
    void runSonique(const settings::Settings& settings, std::vector<std::string> arguments);
    void replaceAndStart(const TrackList& files);

    MessagePlayer& messagePlayer_;
    ProgramStarter& programs_;
    SoniqueState soniqueState_ = SoniqueState::Playing;
};

}  // namespace tunarium::player
