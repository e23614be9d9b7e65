// tunarium-cli entry: parse the subcommand and run it.
#include <iostream>

#include "cli/cli_command.h"

namespace tunarium::cli {
int fail(std::string_view message) {
    std::cerr << message << '\n';
    return 1;
}
}  // namespace tunarium::cli

int main(int argc, char** argv) {
    using namespace tunarium::cli;
    CLI::App app{"tunarium-cli: the Tunarium MP3 catalog from the command line"};
    // At most one subcommand; none is reported after parsing, so that an unknown option is
    // named as such rather than taken for a missing subcommand.
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "tunarium-cli " TUNARIUM_VERSION,
                         "Print the program's version and exit");
    CommandList commands;
    addContainerCommands(app, commands);
    addCatalogCommands(app, commands);
    addTagCommands(app, commands);
    addScanCommands(app, commands);
    addScanRunCommand(app, commands);
    addViewCommands(app, commands);
    addConfigCommands(app, commands);
    addEditCommands(app, commands);
    addRemoveCommands(app, commands);
    addPlayerCommands(app, commands);
    addExportCommands(app, commands);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --help-all, --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    if (app.get_subcommands().empty()) {
        app.exit(CLI::RequiredError("A subcommand"));
        return 2;
    }
    for (const auto& command : commands) {
        if (command.app->parsed()) {
            try {
                return command.run();
            } catch (const std::exception& e) {
                return fail(e.what());
            }
        }
    }
    return 2;
}
