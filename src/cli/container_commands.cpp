// tunarium-cli pack and unpack: a file into a container and back, through Tlzrw1's file mode.
#include <memory>
#include <string>

#include "cli/cli_command.h"
#include "core/container/tlzrw1.h"

namespace tunarium::cli {
namespace {

using container::TCompressMode;

struct PackOptions {
    std::string mode = "fast";
    std::string input;
    std::string output;
};

TCompressMode modeNamed(const std::string& name) {
    if (name == "good")
        return TCompressMode::Good;
    if (name == "auto")
        return TCompressMode::Auto;
    return TCompressMode::Fast;
}

// Tlzrw1 replaces the output only once it is complete, and main() prints its exception's text
// with exit status 1, so a failure leaves the output as it was.
int runTlzrw1(const PackOptions& options, bool compress) {
    container::Tlzrw1 comp;
    comp.InputFile = options.input;
    comp.OutputFile = options.output;
    comp.CompressMode = modeNamed(options.mode);
    if (compress) {
        comp.Compress();
    } else {
        comp.Decompress();
    }
    return 0;
}

}  // namespace

void addContainerCommands(CLI::App& app, CommandList& commands) {
    auto pack = std::make_shared<PackOptions>();
    auto* packApp = app.add_subcommand("pack", "Compress a file into a container (.tdb)");
    packApp
        ->add_option("--mode", pack->mode,
                     "fast: LZRW1/KH (what catalogs use), good: LZH, auto: chosen by sampling")
        ->transform(CLI::IsMember({"fast", "good", "auto"}, CLI::ignore_case))
        ->default_str("fast");
    packApp->add_option("INPUT", pack->input, "File to compress")->required();
    packApp->add_option("OUTPUT", pack->output, "Container to write (replaced)")->required();
    commands.push_back({packApp, [pack] { return runTlzrw1(*pack, true); }});

    auto unpack = std::make_shared<PackOptions>();
    auto* unpackApp = app.add_subcommand("unpack", "Decompress a container (.tdb) into a file");
    unpackApp->add_option("INPUT", unpack->input, "Container to read")->required();
    unpackApp->add_option("OUTPUT", unpack->output, "File to write (replaced)")->required();
    commands.push_back({unpackApp, [unpack] { return runTlzrw1(*unpack, false); }});
}

}  // namespace tunarium::cli
