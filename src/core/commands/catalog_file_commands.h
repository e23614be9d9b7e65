// Saving the catalog to a catalog file, loading it back, and importing an old Songhoard catalog.
#pragma once

#include <string>

#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/commands/user_interaction.h"
#include "core/fileio/system_calls.h"

namespace tunarium::commands {

// What the catalog file operations work on and report through; the window and the command line
// each build one over their own session, interaction and refresh pipeline.
struct CatalogFileContext {
    app::Session& session;
    UserInteraction& ui;
    app::Refresher& refresher;
    // The system calls used to replace the catalog file (tests inject failures here).
    const fileio::SystemCalls& systemCalls = fileio::SystemCalls::posix();
};

// Writes the catalog to `path` as a container around its catalog text. The file is replaced
// only once the new content is complete on the disk, so a failed save leaves the previous file
// as it was. Every failure is shown to the user; returns true when the catalog was saved (then
// the session holds `path` as its file name and is no longer modified).
bool SaveCatalog(CatalogFileContext& context, const std::string& path);

// Replaces the catalog by the content of the catalog file at `path`, or, when it is no
// catalog file and the user agrees, by an old Songhoard catalog read from it. Returns true when
// the catalog was replaced. A missing file returns false without a word; any other failure is
// shown to the user (an import that fails names the file) and leaves the catalog as it was.
bool LoadCatalog(CatalogFileContext& context, const std::string& path);

// Replaces the catalog by the Songhoard catalog at `path` (plain text, the old field order).
// Returns false, the catalog untouched, when the file cannot be read or a line is short of
// separators. Shows nothing and leaves the file name and the flags to the caller.
bool ImportSonghoardCatalog(CatalogFileContext& context, const std::string& path);

}  // namespace tunarium::commands
