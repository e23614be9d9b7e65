// Where the configuration file lives, and reading and writing it whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/settings/settings.h"

namespace tunarium::settings {

inline constexpr std::string_view kConfigurationFileName = "Tunarium.ini";

// $XDG_CONFIG_HOME/tunarium/Tunarium.ini when that variable holds an absolute path, else
// $HOME/.config/tunarium/Tunarium.ini; empty when neither is known.
std::filesystem::path configurationFilePath(const char* xdgConfigHome, const char* home);
// The same from the process environment.
std::filesystem::path configurationFilePath();

enum class ReadStatus { Read, Missing, Unreadable };

// The writer's 56 short lines come to about 1 KB; anything over this is no configuration.
inline constexpr std::size_t kMaxConfigurationSize = 1 << 20;

// Applies the file over `settings`. A missing or unreadable file leaves them untouched; for an
// unreadable one (not a regular file, larger than kMaxConfigurationSize, no permission)
// `problem`, when given, says what is wrong with it. The file is UTF-8; one that is not valid
// UTF-8 is taken as Windows-1252.
ReadStatus ReadConfiguration(const std::filesystem::path& file, Settings& settings,
                             std::string* problem = nullptr);

// Replaces the file with the settings' text through the safe replace of fileio (a symbolic
// link is followed and stays a link), creating its folder when needed. A value holding a line
// break is refused. Returns the reason when it could not write, else nothing.
[[nodiscard]] std::optional<std::string> WriteConfiguration(const std::filesystem::path& file,
                                                            const Settings& settings);

}  // namespace tunarium::settings
