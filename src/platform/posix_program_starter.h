// Starting outside programs with posix_spawn and an argument vector: no shell, so spaces,
// quotes, "$(...)", ";" and newlines in an argument reach the program as they are.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/player/program_starter.h"

namespace tunarium::platform {

class PosixProgramStarter final : public player::ProgramStarter {
public:
    // `settle`: how long start() waits for the program to end before it returns. A player
    // driven by its command line starts a short-lived copy of itself for every command, which
    // hands the command to the running player and ends; waiting for it keeps the commands in
    // the order they were sent. A program still running after `settle` is left to run.
    explicit PosixProgramStarter(std::chrono::milliseconds settle = std::chrono::milliseconds(0))
        : settle_(settle) {}
    ~PosixProgramStarter() override;
    PosixProgramStarter(const PosixProgramStarter&) = delete;
    PosixProgramStarter& operator=(const PosixProgramStarter&) = delete;

    // The program runs in a session of its own, detached from the terminal, with standard
    // input, output and error on /dev/null and the default signal handling.
    bool start(const std::string& program, const std::vector<std::string>& arguments) override;

private:
    // Collects the programs started earlier that have ended, so none lingers as a zombie.
    void reapEnded();

    std::chrono::milliseconds settle_;
    std::vector<pid_t> running_;
};

}  // namespace tunarium::platform
