// Loading a catalog file for a subcommand, with the messages a terminal user needs.
#pragma once

#include <iostream>
#include <string>

#include "core/app/refresh.h"
#include "core/app/session.h"

namespace tunarium::cli {

// The command line has no views for the refresh pipeline to bring up to date.
class NoViews : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

// Loads the catalog file at `path` into `session`. A file that is no catalog file is read as an
// old Songhoard catalog when `importOld` is set, else refused with the first line of the
// question. Returns false after printing why on `errors`.
bool loadCatalogForCommand(app::Session& session, const std::string& path, bool importOld = false,
                           std::ostream& errors = std::cerr);

}  // namespace tunarium::cli
