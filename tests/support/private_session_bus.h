// A private D-Bus session bus for one test: its own dbus-daemon, made the session bus of this
// process (and of every program it starts) until the object is destroyed, when the daemon is
// stopped and the previous session bus restored.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace tunarium::testing {

class PrivateSessionBus {
public:
    // `everyUser`: programs of other users may connect too (a player run as an ordinary user
    // while the test runs as root).
    explicit PrivateSessionBus(bool everyUser = false);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // False when dbus-daemon could not be started (the test should then be skipped).
    bool running() const { return !address_.empty(); }
    const std::string& address() const { return address_; }

private:
    TempDir dir_;
    pid_t daemon_ = -1;
    std::string address_;
    std::optional<std::string> previousAddress_;
};

// Waits up to `timeoutMs` for `condition` to hold, checking every 20 ms.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs = 5000);

}  // namespace tunarium::testing

#include <chrono>
#include <thread>

template <typename Condition>
bool tunarium::testing::waitFor(Condition condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
