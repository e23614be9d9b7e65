// The players of this system as the bridge reaches them: the MPRIS2 player on the session bus
// (the message player) and the command-line player started with argument vectors.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/mpris_player.h"
#include "platform/posix_program_starter.h"

namespace tunarium::platform {

// A command-line player's copy started for one command usually hands it over and ends within
// this time; waiting for it keeps the commands in order.
inline constexpr std::chrono::milliseconds kCommandLineSettle{500};

class SystemPlayers {
public:
    // `winampPath` gives the message player's program whenever a message is sent.
    explicit SystemPlayers(std::function<std::string()> winampPath)
        : mpris_(std::move(winampPath), playerStarts_) {}

    player::MessagePlayer& messagePlayer() { return mpris_; }
    player::ProgramStarter& commandLinePlayer() { return commandLine_; }

private:
    PosixProgramStarter playerStarts_;  // the message player itself runs on: not waited for
    PosixProgramStarter commandLine_{kCommandLineSettle};
    MprisPlayer mpris_;
};

}  // namespace tunarium::platform
