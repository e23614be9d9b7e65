// Runs tunarium-cli through the shell and collects its exit status, standard output and errors.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace tunarium::testing {

struct CliRun {
    int status = -1;  // exit status; -1 when the program did not end normally
    std::string out;
    std::string err;
};

// `commandLine` follows the program's path unchanged (quote arguments as the shell wants);
// `environment` is prepended as shell assignments, e.g. "XDG_CONFIG_HOME='/tmp/x'".
// Standard error goes through a file inside `dir`.
inline CliRun runCli(const TempDir& dir, const std::string& commandLine,
                     const std::string& environment = {}) {
    const auto errFile = dir / "stderr.txt";
    const std::string command = environment + " '" + std::string(TUNARIUM_CLI_PATH) + "' " +
                                commandLine + " 2>'" + errFile.string() + "'";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    run.err = readFile(errFile);
    return run;
}

}  // namespace tunarium::testing
