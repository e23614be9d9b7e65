// A Refresher for tests: records every pipeline run with the modified flag as it stood then.
#pragma once

#include <vector>

#include "core/commands/refresh.h"
#include "core/commands/session.h"

namespace tunarium::testing {

class RecordingRefresher : public commands::Refresher {
public:
    explicit RecordingRefresher(const commands::Session& session) : session_(session) {}
    void refresh(commands::RefreshSwitches switches) override {
        runs.push_back(switches);
        modifiedDuringRefresh.push_back(session_.modified);
    }
    void updateEnabling() override { ++enablings; }

    std::vector<commands::RefreshSwitches> runs;
    std::vector<bool> modifiedDuringRefresh;
    int enablings = 0;

private:
    const commands::Session& session_;
};

}  // namespace tunarium::testing
