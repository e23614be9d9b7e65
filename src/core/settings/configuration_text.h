// The text of the configuration file: the writer's fixed lines and the reader's key look-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings.h"

namespace tunarium::settings {

// The whole file: 56 lines for a normal window, 52 for a maximized one, each ended by CR LF.
// Unknown window bounds are written with an empty value, which the reader leaves unknown.
std::string configurationText(const Settings& settings);

// Lines end at CR, LF or CR LF; a last line without an end still counts.
std::vector<std::string> splitConfigurationLines(std::string_view text);

// The value of the first line that begins with `key` (letter case ignored): everything after
// its first "=", untrimmed, or the whole line when it has no "=". Empty when no line matches,
// except that a key beginning with a lower-case "v" (a column's visibility) then reads "1".
std::string ConfigValue(const std::vector<std::string>& lines, std::string_view key);

// Applies a configuration text over `settings` the way the program reads its file at start-up.
// Values that are not what the writer writes keep what `settings` held for that setting.
void applyConfiguration(std::string_view text, Settings& settings);

// Texts of single values as the file writes them.
std::string booleanText(bool value);
std::string playerText(Player player);
std::string windowStateText(WindowMode mode);
// A decimal integer that fits an int, as the reader accepts it (leading spaces, a sign).
std::optional<int> parseInteger(std::string_view text);

}  // namespace tunarium::settings
