// tunarium-cli dump: a catalog file's records as catalog text.
#include <iostream>
#include <memory>
#include <string>

#include "cli/catalog_loading.h"
#include "cli/cli_command.h"
#include "core/catalog/catalog_text.h"

namespace tunarium::cli {
namespace {

// Filled by the CLI parser before runDump reads it.
struct DumpOptions {
    std::string catalogPath;
    bool importOld = false;
};

// Loads into a fresh session and prints every record. Returns 1 when loading fails, since the load
// has already printed why.
int runDump(const DumpOptions& options) {
    app::Session session;
    if (!loadCatalogForCommand(session, options.catalogPath, options.importOld))
        return 1;
    const std::string text = catalog::WriteCatalogText(session.catalog);
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    // The stream state is checked after the flush, so a failed write to a closed pipe still exits
    // with 1.
    return std::cout ? 0 : fail("Unable to write to standard output.");
}

}  // namespace

void addCatalogCommands(CLI::App& app, CommandList& commands) {
    // The parser binds to these fields, and the shared pointer held by the run lambda keeps them
    // alive until the command runs.
    auto options = std::make_shared<DumpOptions>();
    CLI::App* dump = app.add_subcommand(
        "dump", "Print a catalog file's records as catalog text (one line per record)");
    dump->add_option("CATALOG", options->catalogPath, "Catalog file (.tdb)")->required();
    dump->add_flag("--import-old", options->importOld,
                   "Read a file that is no catalog file as an old Songhoard catalog");
    commands.push_back({dump, [options] { return runDump(*options); }});
}

}  // namespace tunarium::cli
