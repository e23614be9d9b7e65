// The three switches of the refresh pipeline, and the seam through which commands run it.
#pragma once

namespace tunarium::app {

struct RefreshSwitches {
    bool rebuildTree = false;
    bool forceGridRefill = false;
    bool checkAvailability = false;

    friend bool operator==(const RefreshSwitches&, const RefreshSwitches&) = default;
};

inline constexpr RefreshSwitches kRefreshAll{true, true, true};
inline constexpr RefreshSwitches kRefreshViews{true, true, false};
inline constexpr RefreshSwitches kRefreshNone{false, false, false};

// Runs the refresh pipeline. Commands call it at the points where their order of steps
// says so (for example before setting or clearing the modified flag).
class Refresher {
public:
    virtual ~Refresher() = default;
    virtual void refresh(RefreshSwitches switches) = 0;
    // The enabling step alone.
    virtual void updateEnabling() {}
};

}  // namespace tunarium::app
