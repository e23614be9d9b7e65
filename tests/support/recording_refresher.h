// A Refresher for tests: records every pipeline run with the modified flag as it stood then.
#pragma once

#include <vector>

#include "core/app/refresh.h"
#include "core/app/session.h"

namespace tunarium::testing {

class RecordingRefresher : public app::Refresher {
public:
    explicit RecordingRefresher(const app::Session& session) : session_(session) {}
    void refresh(app::RefreshSwitches switches) override {
        runs.push_back(switches);
        modifiedDuringRefresh.push_back(session_.modified);
    }
    void updateEnabling() override { ++enablings; }

    std::vector<app::RefreshSwitches> runs;
    std::vector<bool> modifiedDuringRefresh;
    int enablings = 0;

private:
    const app::Session& session_;
};

}  // namespace tunarium::testing
