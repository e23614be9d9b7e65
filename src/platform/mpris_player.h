// The message player on Linux: a music player on the D-Bus session bus speaking MPRIS2, reached
// through sd-bus. Every message looks the player up afresh: the bus name
// org.mpris.MediaPlayer2.<file name of the player's program> when registered, else the name of
// the player this bridge last started, else the first org.mpris.MediaPlayer2.* name.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player/message_player.h"
#include "core/player/program_starter.h"

struct sd_bus;

namespace tunarium::platform {

struct SdBusClose {
    void operator()(sd_bus* bus) const;
};

struct MprisTimeouts {
    std::chrono::milliseconds call{3000};     // one method call or property read
    std::chrono::milliseconds start{5000};    // a started player registering its name
    std::chrono::milliseconds quit{3000};     // a closed player leaving the bus
    std::chrono::milliseconds playing{1500};  // a player starting to play, showing its list
};

class MprisPlayer final : public player::MessagePlayer {
public:
    // `programPath` gives the player's program (WinampPath) when a message is sent. `starter`
    // starts it and must outlive this object. `address` is a D-Bus address; empty means the
    // session bus of the environment (DBUS_SESSION_BUS_ADDRESS, else the user's bus).
    MprisPlayer(std::function<std::string()> programPath, player::ProgramStarter& starter,
                std::string address = {}, MprisTimeouts timeouts = {});

    int WinampIsPlaying() override;
    void WinampClearPlaylist() override;
    void WinampAddFile(const std::string& fileName) override;
    void WinampStartPlay() override;
    void WinampButton(player::RemoteButton button) override;
    void WinampClose() override;
    bool WinampStart(const std::string& program,
                     const std::vector<std::string>& arguments) override;
    bool WinampHasTrackList() override;
    std::optional<std::vector<std::string>> WinampListFiles() override;

    // FindWinamp: the bus name of the player the next message goes to; nothing when none.
    std::optional<std::string> FindWinamp();

private:
    sd_bus* bus();
    std::vector<std::string> playerNames();
    std::string preferredName() const;
    std::optional<std::string> playbackStatus(const std::string& player);
    bool editsTracks(const std::string& player);
    std::optional<std::vector<std::string>> tracks(const std::string& player);
    // The id of the track the player is at (its Metadata's mpris:trackid); empty when none.
    std::string currentTrackId(const std::string& player);
    bool callPlayer(const std::string& player, const char* member);
    bool addTrack(const std::string& player, const std::string& uri, const std::string& after);

    std::function<std::string()> programPath_;
    player::ProgramStarter& starter_;
    std::string address_;
    MprisTimeouts timeouts_;
    std::unique_ptr<sd_bus, SdBusClose> bus_;
    std::string startedName_;  // the name that appeared when this bridge last started a player
};

}  // namespace tunarium::platform
