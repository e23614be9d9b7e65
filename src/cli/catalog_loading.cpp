#include "cli/catalog_loading.h"

#include <filesystem>
#include <iostream>

#include "cli/console_interaction.h"
#include "core/commands/catalog_file_commands.h"

namespace tunarium::cli {

bool loadCatalogForCommand(app::Session& session, const std::string& path, bool importOld,
                           std::ostream& errors) {
    ConsoleInteraction ui(errors, importOld ? app::Answer::Ok : app::Answer::Cancel);
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    if (commands::LoadCatalog(context, path))
        return true;
    // A missing file is the one failure the load itself keeps quiet about.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        errors << "No such file: " << path << '\n';
    return false;
}

}  // namespace tunarium::cli
