// Recording stand-ins for the two player interfaces: every message and every program start
// becomes one line of one shared log, so a test sees the exact order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player/message_player.h"
#include "core/player/program_starter.h"

namespace tunarium::testing {

inline std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items)
        out += " " + item;
    return out;
}

class RecordingStarter : public player::ProgramStarter {
public:
    explicit RecordingStarter(std::vector<std::string>& log) : log_(log) {}
    bool start(const std::string& program, const std::vector<std::string>& arguments) override {
        log_.push_back("start " + program + joined(arguments));
        return startable;
    }
    bool startable = true;

private:
    std::vector<std::string>& log_;
};

// A message player whose answers the test sets; starting it makes it answer.
class FakeMessagePlayer : public player::MessagePlayer {
public:
    explicit FakeMessagePlayer(std::vector<std::string>& log) : log_(log) {}

    bool running = false;
    int playingState = player::kNotPlaying;
    bool hasTrackList = true;
    bool startAnswers = true;  // whether a started player shows up
    // What WinampListFiles answers; by default the files added since the last clear.
    std::optional<std::optional<std::vector<std::string>>> listed;
    std::vector<std::string> held;

    int WinampIsPlaying() override {
        log_.push_back("IsPlaying");
        return running ? playingState : player::kNotPlaying;
    }
    void WinampClearPlaylist() override {
        log_.push_back("Clear");
        held.clear();
    }
    void WinampAddFile(const std::string& fileName) override {
        log_.push_back("Add " + fileName);
        held.push_back(fileName);
    }
    void WinampStartPlay() override {
        log_.push_back("StartPlay");
        playingState = player::kPlaying;
    }
    void WinampButton(player::RemoteButton button) override {
        static constexpr const char* kNames[] = {"Previous", "Play", "Pause", "Stop", "Next"};
        log_.push_back(std::string("Button ") + kNames[static_cast<int>(button)]);
    }
    void WinampClose() override {
        log_.push_back("Close");
        running = false;
    }
    bool WinampStart(const std::string& program,
                     const std::vector<std::string>& arguments) override {
        log_.push_back("Start " + program + joined(arguments));
        running = startAnswers;
        playingState = player::kNotPlaying;
        return running;
    }
    bool WinampHasTrackList() override {
        log_.push_back("HasTrackList");
        return hasTrackList;
    }
    std::optional<std::vector<std::string>> WinampListFiles() override {
        log_.push_back("ListFiles");
        if (listed) {
            auto answer = *listed;
            listed.reset();  // answered once, then the real list again
            return answer;
        }
        return held;
    }

private:
    std::vector<std::string>& log_;
};

}  // namespace tunarium::testing
