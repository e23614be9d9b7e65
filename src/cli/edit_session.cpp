/*
 * Collects the steps the editing subcommands share. The arguments are registered first. open then
 * loads the catalog and builds the selected grid before any edit. save writes the catalog back to
 * the path open remembered, so save relies on an earlier successful open.
 */
#include "cli/edit_session.h"

#include "core/commands/catalog_file_commands.h"

namespace tunarium::cli {

void addRowCommandArguments(CLI::App& command, RowCommandOptions& options) {
    command.add_option("CATALOG", options.catalogPath, "Catalog file (.tdb)")->required();
    addListOptions(command, options.list);
}

app::Answer GoOnConsole::ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) {
    if (buttons == app::Buttons::Ok)
        return ConsoleInteraction::ask(kind, buttons, text);
    // Every box other than a plain OK is answered Ok. OkCancel confirmations stay silent; other
    // questions print their first line.
    if (buttons != app::Buttons::OkCancel)
        std::cerr << text.substr(0, text.find('\n')) << '\n';
    return app::Answer::Ok;
}

std::optional<int> EditSession::open(const RowCommandOptions& options) {
    const auto request = gridRequestOf(options.list);
    if (!request)
        return kUsageError;
    if (!loadCatalogForCommand(session, options.catalogPath))
        return 1;
    if (!buildGridForCommand(session, *request, grid))
        return 1;
    // The path is kept only after loading and building worked; save writes back to it.
    path_ = options.catalogPath;
    return std::nullopt;
}

bool EditSession::save(commands::UserInteraction& ui) {
    commands::CatalogFileContext context{session, ui, views};
    return commands::SaveCatalog(context, path_);
}

}  // namespace tunarium::cli
