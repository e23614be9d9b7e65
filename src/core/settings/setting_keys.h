// Every setting named by its reader key, as text: for showing and changing one setting at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/settings.h"

namespace tunarium::settings {

// (key, value) in the file's order, values as the file writes them; the window bounds are
// listed whatever the window state, empty while unknown.
std::vector<std::pair<std::string, std::string>> settingEntries(const Settings& settings);

// The value of one setting; keys are matched whole, ignoring letter case. Nothing for an
// unknown key.
std::optional<std::string> settingValue(const Settings& settings, std::string_view key);

enum class SetOutcome { Done, UnknownKey, BadValue, HoldsLineBreak };

// Sets one setting from its written form, checked strictly: booleans "True" or "False",
// visibility "1" or "0", integers in decimal, the player and window state by name, the rename
// pattern in its usable shape; an empty value makes a window bound unknown again. A value holding
// CR or LF is refused whatever the key.
SetOutcome setSetting(Settings& settings, std::string_view key, std::string_view value);

}  // namespace tunarium::settings
