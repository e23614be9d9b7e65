// How tunarium-cli's subcommands register themselves and report their exit status.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string_view>
#include <vector>

namespace tunarium::cli {

struct CliCommand {
    CLI::App* app = nullptr;
    std::function<int()> run;  // exit status: 0 success, 1 failure
};
using CommandList = std::vector<CliCommand>;

// One function per group of subcommands, each in its own file.
void addContainerCommands(CLI::App& app, CommandList& commands);  // pack, unpack
void addCatalogCommands(CLI::App& app, CommandList& commands);    // dump
void addTagCommands(CLI::App& app, CommandList& commands);        // tag, time
void addScanCommands(CLI::App& app, CommandList& commands);       // check, volume
void addScanRunCommand(CLI::App& app, CommandList& commands);     // scan
void addViewCommands(CLI::App& app, CommandList& commands);       // list
void addConfigCommands(CLI::App& app, CommandList& commands);     // config
void addEditCommands(CLI::App& app, CommandList& commands);       // edit, rename
void addRemoveCommands(CLI::App& app, CommandList& commands);     // remove, delete, reset
void addPlayerCommands(CLI::App& app, CommandList& commands);     // play, playlist
void addExportCommands(CLI::App& app, CommandList& commands);     // export, report

// Prints an error on standard error; returns 1 for the caller's convenience.
int fail(std::string_view message);

}  // namespace tunarium::cli
