/*
 * Loads catalog files for subcommands and takes the lock held by a subcommand that changes one.
 * Loading runs the shared LoadCatalog command with a console interaction whose preset answer
 * carries --import-old, and a refresher that does nothing. A missing file gets its own message
 * afterwards. Locking records whether the file was missing, and applyTo turns that into the save's
 * mode, so the lock is taken before the save's context is set up.
 */
#include "cli/catalog_loading.h"

#include <iostream>

#include "cli/cli_command.h"
#include "cli/console_interaction.h"
#include "core/fileio/file_errors.h"
#include "core/fileio/regular_file.h"

namespace tunarium::cli {

bool loadCatalogForCommand(app::Session& session, const std::string& path, bool importOld,
                           std::ostream& errors) {
    // The preset answer is how importOld reaches the load's question about a file that is no
    // catalog file.
    ConsoleInteraction ui(errors, importOld ? app::Answer::Ok : app::Answer::Cancel);
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    if (commands::LoadCatalog(context, path))
        return true;
    // A missing file is the one failure the load itself keeps quiet about.
    if (fileio::ReadableFile(path).error() == std::errc::no_such_file_or_directory)
        errors << "No such file: " << path << '\n';
    return false;
}

void CatalogLock::applyTo(commands::CatalogFileContext& context) const {
    // The save's context learns whether this command holds the lock, and missing files get
    // CreateOnly so a file made meanwhile is not overwritten.
    context.holdsLock = lock.held();
    context.saveMode =
        fileMissing ? fileio::ReplaceMode::CreateOnly : fileio::ReplaceMode::ReplaceExisting;
}

std::optional<CatalogLock> lockCatalogForCommand(const std::string& path) {
    CatalogLock held;
    std::error_code error;
    held.lock = fileio::FileLock::acquire(path, commands::kCatalogLockPatience, error);
    // A missing file is not an error here: the lock stays unheld and the save creates the file.
    if (error == std::errc::no_such_file_or_directory) {
        held.fileMissing = true;
    } else if (error) {
        fail(fileio::describeFileError(path, error));
        return std::nullopt;
    }
    return held;
}

}  // namespace tunarium::cli
