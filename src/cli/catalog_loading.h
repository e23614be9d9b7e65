// Loading a catalog file for a subcommand, with the messages a terminal user needs, and the lock
// a subcommand that changes a catalog file holds on it.
#pragma once

#include <iostream>
#include <optional>
#include <string>

#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/commands/catalog_file_commands.h"
#include "core/fileio/file_lock.h"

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

// What a subcommand that loads, changes and saves a catalog file holds from its load to its
// save, so that two of them never save over each other's work.
struct CatalogLock {
    fileio::FileLock lock;     // held when the file exists
    bool fileMissing = false;  // no file yet: the save makes one unless another did meanwhile
    // The save's settings that go with the lock.
    void applyTo(commands::CatalogFileContext& context) const;
};

// Locks the catalog file at `path`, waiting a short while for another Tunarium to finish with
// it; nothing after printing "<path> is in use by another Tunarium" (or what else is wrong with
// the file) on standard error.
std::optional<CatalogLock> lockCatalogForCommand(const std::string& path);

}  // namespace tunarium::cli
