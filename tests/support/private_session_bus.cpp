/*
 * Starts a dbus-daemon of its own for one test. The constructor writes a configuration into its
 * temporary folder, spawns the daemon with standard output on a pipe, reads the address the daemon
 * prints, and exports it as DBUS_SESSION_BUS_ADDRESS. running() is true only when that address was
 * read. The destructor stops the daemon and restores the earlier variable, or unsets it if there
 * was none.
 */
#include "support/private_session_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace tunarium::testing {

namespace {

constexpr const char* kDaemon = "/usr/bin/dbus-daemon";
constexpr int kStartTimeoutMs = 10000;

std::string configuration(const std::filesystem::path& socket, bool everyUser) {
    std::string text =
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n"
        "  <type>session</type>\n"
        "  <listen>unix:path=" +
        socket.string() +
        "</listen>\n"
        "  <auth>EXTERNAL</auth>\n"
        "  <policy context=\"default\">\n";
    // Without this rule, connections from other uids are refused. The constructor also opens the
    // folder so other users can reach the socket.
    if (everyUser)
        text += "    <allow user=\"*\"/>\n";
    text +=
        "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
        "    <allow eavesdrop=\"true\"/>\n"
        "    <allow own=\"*\"/>\n"
        "  </policy>\n"
        "</busconfig>\n";
    return text;
}

// Reads the daemon's first output line (its address) within the time-out.
std::string readAddress(int fd) {
    std::string line;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    // Reads accumulate until a newline appears, and only the first line is kept. Each poll waits
    // just the time left before the deadline. A time-out, end of file or read error gives an empty
    // string.
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return {};
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            return {};
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return {};
        line.append(buffer, static_cast<std::size_t>(n));
    }
    return line.substr(0, line.find('\n'));
}

}  // namespace

PrivateSessionBus::PrivateSessionBus(bool everyUser) {
    // Saved before setenv below overwrites it, so the destructor can put it back.
    if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        previousAddress_ = previous;
    if (everyUser)
        chmod(dir_.path().c_str(), 0755);
    const auto config = dir_.write("bus.conf", configuration(dir_ / "bus", everyUser));

    int out[2];
    // O_CLOEXEC keeps both ends out of other programs started later; dup2 onto standard output
    // clears the flag for the daemon's copy.
    if (pipe2(out, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Its notices (a refused file limit and the like) are no concern of the tests.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string configArgument = "--config-file=" + config.string();
    std::vector<char*> argv = {
        const_cast<char*>(kDaemon),           const_cast<char*>(configArgument.c_str()),
        const_cast<char*>("--nofork"),        const_cast<char*>("--nopidfile"),
        const_cast<char*>("--print-address"), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, kDaemon, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end, so read returns end of file if the daemon exits without
    // printing.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return;
    }
    // daemon_ is set before the address is read, so the destructor kills the daemon even when no
    // address arrived. In that case the environment is left untouched and running() reports false.
    daemon_ = pid;
    address_ = readAddress(out[0]);
    close(out[0]);
    if (!address_.empty())
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
}

PrivateSessionBus::~PrivateSessionBus() {
    if (daemon_ > 0) {
        // SIGTERM is followed by waitpid, which reaps the daemon before the bus variable is
        // restored.
        kill(daemon_, SIGTERM);
        int status = 0;
        waitpid(daemon_, &status, 0);
    }
    if (previousAddress_)
        setenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_->c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace tunarium::testing
