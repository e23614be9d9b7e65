// tunarium-cli dump: a catalog file's records as catalog text.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cli/cli_command.h"
#include "cli/console_interaction.h"
#include "core/catalog/catalog_text.h"
#include "core/commands/catalog_file_commands.h"

namespace tunarium::cli {
namespace {

// Nothing to show on a terminal: the pipeline has no views to bring up to date.
class NoViews : public commands::Refresher {
public:
    void refresh(commands::RefreshSwitches) override {}
};

struct DumpOptions {
    std::string catalogPath;
    bool importOld = false;
};

int runDump(const DumpOptions& options) {
    commands::Session session;
    ConsoleInteraction ui(std::cerr,
                          options.importOld ? commands::Answer::Ok : commands::Answer::Cancel);
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    if (!commands::LoadCatalog(context, options.catalogPath)) {
        std::error_code ec;
        if (!std::filesystem::exists(options.catalogPath, ec))
            return fail("No such file: " + options.catalogPath);
        return 1;
    }
    const std::string text = catalog::WriteCatalogText(session.catalog);
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? 0 : fail("Unable to write to standard output.");
}

}  // namespace

void addCatalogCommands(CLI::App& app, CommandList& commands) {
    auto options = std::make_shared<DumpOptions>();
    CLI::App* dump = app.add_subcommand(
        "dump", "Print a catalog file's records as catalog text (one line per record)");
    dump->add_option("CATALOG", options->catalogPath, "Catalog file (.tdb)")->required();
    dump->add_flag("--import-old", options->importOld,
                   "Read a file that is no catalog file as an old Songhoard catalog");
    commands.push_back({dump, [options] { return runDump(*options); }});
}

}  // namespace tunarium::cli
