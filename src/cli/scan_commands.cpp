// Subcommands of tunarium-cli (to be filled in).
#include "cli/cli_command.h"

namespace tunarium::cli {

void addScanCommands(CLI::App& /*app*/, CommandList& /*commands*/) {}

}  // namespace tunarium::cli
