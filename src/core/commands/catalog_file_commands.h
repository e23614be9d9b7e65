// Saving the catalog to a catalog file, loading it back, and importing an old Songhoard catalog.
#pragma once

#include <chrono>
#include <string>

#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/commands/user_interaction.h"
#include "core/fileio/safe_replace.h"
#include "core/fileio/system_calls.h"

namespace tunarium::commands {

// How long a save waits for another Tunarium to finish with the catalog file.
inline constexpr std::chrono::milliseconds kCatalogLockPatience{2000};

// What the catalog file operations work on and report through; the window and the command line
// each build one over their own session, interaction and refresh pipeline.
struct CatalogFileContext {
    app::Session& session;
    UserInteraction& ui;
    app::Refresher& refresher;
    // The system calls used to replace the catalog file (tests inject failures here).
    const fileio::SystemCalls& systemCalls = fileio::SystemCalls::posix();
    // The caller holds the catalog file's lock from its load to its save (a command-line
    // command); otherwise a save takes it for the time it writes.
    bool holdsLock = false;
    // CreateOnly: the caller found no file at the path it saves to, so the save must not replace
    // one another program has made meanwhile.
    fileio::ReplaceMode saveMode = fileio::ReplaceMode::ReplaceExisting;
};

// "The file " + path + " was changed by another program after it was loaded or saved.\n..."
std::string changedOnDiskQuestion(const std::string& path);

// Writes the catalog to `path` as a container around its catalog text. The file is replaced
// only once the new content is complete on the disk, so a failed save leaves the previous file
// as it was. Saving over the current file after another program changed it asks first; a file
// another Tunarium is working on is not saved over. Every failure is shown to the user; returns
// true when the catalog was saved (then the session holds `path` as its file name and is no
// longer modified).
bool SaveCatalog(CatalogFileContext& context, const std::string& path);

// Replaces the catalog by the content of the catalog file at `path`, or, when it is no
// catalog file and the user agrees, by an old Songhoard catalog read from it. Returns true when
// the catalog was replaced. A missing file returns false without a word; a file that cannot be
// read (not a regular file, a symbolic link loop, no permission) is reported with what is wrong
// with it; any other failure is shown to the user too (an import that fails names the file).
// Whatever fails, the catalog stays as it was. The container is decoded and its text read piece
// by piece: a load needs little more memory than the records it reads.
bool LoadCatalog(CatalogFileContext& context, const std::string& path);

// Replaces the catalog by the Songhoard catalog at `path` (plain text, the old field order).
// Returns false, the catalog untouched, when the file cannot be read or a line is short of
// separators. Shows nothing and leaves the file name and the flags to the caller.
bool ImportSonghoardCatalog(CatalogFileContext& context, const std::string& path);

}  // namespace tunarium::commands
