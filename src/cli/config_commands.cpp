// tunarium-cli config: show or change the settings kept in the configuration file.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_command.h"
#include "core/settings/configuration_file.h"
#include "core/settings/setting_keys.h"

namespace tunarium::cli {
namespace {

// Usage mistakes exit with 2, unlike the 1 that fail() gives for failures.
constexpr int kUsageError = 2;

int usageError(std::string_view message) {
    fail(message);
    return kUsageError;
}

// The file's settings, or the defaults when there is no file; nothing after saying what is wrong
// with a file that cannot be read.
std::optional<settings::Settings> loadSettings(const std::filesystem::path& file) {
    settings::Settings loaded;
    std::string problem;
    // Only an unreadable file is refused; any other status keeps what was read, or the defaults.
    if (settings::ReadConfiguration(file, loaded, &problem) == settings::ReadStatus::Unreadable) {
        fail("Cannot read the configuration file: " + problem);
        return std::nullopt;
    }
    return loaded;
}

struct ConfigOptions {
    std::string get;
    std::string set;
};

// Does one of three things: --get prints one value, --set changes one and rewrites the file, and
// neither lists every setting. An empty option counts as not given.
int runConfig(const ConfigOptions& options) {
    const auto file = settings::configurationFilePath();
    const auto loaded = loadSettings(file);
    if (!loaded)
        return 1;
    auto current = *loaded;

    if (!options.get.empty()) {
        const auto value = settings::settingValue(current, options.get);
        if (!value)
            return usageError("Unknown setting: " + options.get);
        std::cout << *value << '\n';
        return 0;
    }
    if (!options.set.empty()) {
        // Splits at the first '=', so "a=b=c" sets key "a" to "b=c".
        const auto equals = options.set.find('=');
        if (equals == std::string::npos)
            return usageError("Expected KEY=VALUE: " + options.set);
        const auto key = options.set.substr(0, equals);
        const auto value = options.set.substr(equals + 1);
        // Each outcome other than Done exits with 2 before anything is written, so a refused value
        // never reaches the file.
        switch (settings::setSetting(current, key, value)) {
            case settings::SetOutcome::UnknownKey:
                return usageError("Unknown setting: " + key);
            case settings::SetOutcome::BadValue:
                return usageError("Invalid value for " + key + ": " + value);
            case settings::SetOutcome::HoldsLineBreak:
                return usageError(settings::lineBreakRefusal(key));
            case settings::SetOutcome::Done:
                break;
        }
        // WriteConfiguration returns an error text only on failure.
        if (const auto error = settings::WriteConfiguration(file, current))
            return fail(*error);
        return 0;
    }
    // The listing uses the KEY=VALUE shape that --set accepts.
    for (const auto& [key, value] : settings::settingEntries(current))
        std::cout << key << '=' << value << '\n';
    return 0;
}

}  // namespace

void addConfigCommands(CLI::App& app, CommandList& commands) {
    auto* sub = app.add_subcommand(
        "config", "Show the settings of the configuration file, or read or change one");
    auto options = std::make_shared<ConfigOptions>();
    auto* get = sub->add_option("--get", options->get, "Print the value of one setting (KEY)");
    auto* set = sub->add_option("--set", options->set,
                                "Change one setting and rewrite the file (KEY=VALUE)");
    // The parser rejects --get together with --set, so runConfig never sees both.
    get->excludes(set);
    commands.push_back({sub, [options] { return runConfig(*options); }});
}

}  // namespace tunarium::cli
