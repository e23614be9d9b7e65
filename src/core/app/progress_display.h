// The signs of long work: the status line, the busy cursor, and pending events let through.
#pragma once

#include <string_view>

namespace tunarium::app {

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // The status line text (empty clears it).
    virtual void setStatus(std::string_view text) = 0;
    virtual void setBusy(bool busy) = 0;
    // Lets pending user-interface events run during long work.
    virtual void processEvents() = 0;
};

// Keeps the busy cursor on for a scope, so every way out of a command turns it off.
class ScopedBusyCursor {
public:
    explicit ScopedBusyCursor(ProgressDisplay& ui) : ui_(ui) { ui_.setBusy(true); }
    ~ScopedBusyCursor() { ui_.setBusy(false); }
    ScopedBusyCursor(const ScopedBusyCursor&) = delete;
    ScopedBusyCursor& operator=(const ScopedBusyCursor&) = delete;

private:
    ProgressDisplay& ui_;
};

}  // namespace tunarium::app
