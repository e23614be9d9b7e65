/*
 * Routes play, enqueue and remote commands to the player named by DefaultPlayer. The command-line
 * player is driven by one program start per argument set through runSonique; the message player is
 * driven by MessagePlayer calls. The command-line player cannot be asked what it is doing, so
 * soniqueState_ records what the bridge last sent. That state decides what the Play and Pause
 * buttons send, and play resets it to Playing.
 */
#include "core/player/player_bridge.h"

#include <filesystem>

namespace tunarium::player {

using settings::Player;

const std::string& chosenPlayerPath(const settings::Settings& settings) {
    return settings.DefaultPlayer == Player::plSonique ? settings.SoniquePath : settings.WinampPath;
}

bool playerPathIsSet(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path read as false rather than throw.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void PlayerBridge::runSonique(const settings::Settings& settings,
                              std::vector<std::string> arguments) {
    // The result is not looked at: a wrong path fails silently, as the player's own affair.
    programs_.start(settings.SoniquePath, arguments);
}

// The steps go clear, then each file appended in list order, then play from the first track.
void PlayerBridge::replaceAndStart(const TrackList& files) {
    messagePlayer_.WinampClearPlaylist();
    for (const std::string& file : files)
        messagePlayer_.WinampAddFile(file);
    messagePlayer_.WinampStartPlay();
}

void PlayerBridge::play(const settings::Settings& settings, const TrackList& files) {
    if (settings.DefaultPlayer == Player::plSonique) {
        // Each argument set is a separate start of the program: first a clear, then one append per
        // file in order, then play.
        runSonique(settings, {std::string(kSoniqueClearPlaylist)});
        for (const std::string& file : files)
            runSonique(settings, {std::string(kSoniqueAppend), file});
        runSonique(settings, {std::string(kSoniquePlay)});
        soniqueState_ = SoniqueState::Playing;
        return;
    }
    const std::string& program = settings.WinampPath;
    // isActive counts states 1 to 3 as running. A 0, meaning stopped or no player found, leads to
    // a close and a fresh start with no files.
    if (!isActive(messagePlayer_.WinampIsPlaying())) {
        // A stopped player is closed and started again, as is a player not running at all.
        messagePlayer_.WinampClose();
        if (!messagePlayer_.WinampStart(program, {}))
            return;  // no player answers: every message would reach nobody
    }
    if (!messagePlayer_.WinampHasTrackList()) {
        messagePlayer_.WinampClose();
        // The start's result is not checked. A player without a list of its own gets the files
        // only as arguments.
        messagePlayer_.WinampStart(program, files);
        return;
    }
    replaceAndStart(files);
    // Some players keep tracks added while stopped out of sight, so a clear can miss them;
    // once playing they show the whole list.
    const auto held = messagePlayer_.WinampListFiles();
    // A nullopt means the player cannot tell, so no second pass is made. A list that differs from
    // files gets one more clear and fill, and no more after that.
    if (held && *held != files)
        replaceAndStart(files);
}

void PlayerBridge::enqueue(const settings::Settings& settings, const TrackList& files) {
    for (const std::string& file : files) {
        // The player is chosen again for each file. The command-line player gets one program start
        // per file.
        if (settings.DefaultPlayer == Player::plSonique)
            runSonique(settings, {std::string(kSoniqueAppend), file});
        else
            messagePlayer_.WinampAddFile(file);
    }
}

void PlayerBridge::remote(const settings::Settings& settings, RemoteButton button) {
    if (settings.DefaultPlayer == Player::plWinamp) {
        messagePlayer_.WinampButton(button);
        return;
    }
    // The command-line player has no buttons, so each one becomes an argument, with Play and Pause
    // depending on soniqueState_.
    switch (button) {
        case RemoteButton::Previous:
            runSonique(settings, {std::string(kSoniquePrevious)});
            break;
        case RemoteButton::Play:
            // Play is sent only after a Stop. Since the state starts as Playing, Play sends
            // nothing until Stop is pressed.
            if (soniqueState_ == SoniqueState::Stopped) {
                runSonique(settings, {std::string(kSoniquePlay)});
                soniqueState_ = SoniqueState::Playing;
            }
            break;
        case RemoteButton::Pause:
            // Pause toggles: when paused it resumes, otherwise it pauses. That includes the
            // Stopped state, which then becomes Paused.
            if (soniqueState_ == SoniqueState::Paused) {
                runSonique(settings, {std::string(kSoniqueResume)});
                soniqueState_ = SoniqueState::Playing;
            } else {
                runSonique(settings, {std::string(kSoniquePause)});
                soniqueState_ = SoniqueState::Paused;
            }
            break;
        case RemoteButton::Stop:
            runSonique(settings, {std::string(kSoniqueStop)});
            soniqueState_ = SoniqueState::Stopped;
            break;
        case RemoteButton::Next:
            runSonique(settings, {std::string(kSoniqueNext)});
            break;
    }
}

}  // namespace tunarium::player
