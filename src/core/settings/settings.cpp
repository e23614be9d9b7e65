/*
 * Checks on setting values: the shapes the two rename-pattern settings must have, and the
 * line-break test with its refusal text. Preferences and setSetting use these before a value can
 * reach the configuration file.
 */
#include "core/settings/settings.h"

#include <algorithm>
#include <utility>

namespace tunarium::settings {

bool isValidRenameCombo(std::string_view value) {
    // For example, "234" passes, while "235" (a digit above 4) and "23" (too short) fail.
    return value.size() == 3 &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '4'; });
}

bool isValidRenameCheck(std::string_view value) {
    return value.size() == 4 &&
           std::all_of(value.begin(), value.end(), [](char c) { return c == '0' || c == '1'; });
}

bool holdsLineBreak(std::string_view value) {
    return value.find_first_of("\r\n") != std::string_view::npos;
}

std::optional<std::string_view> settingWithLineBreak(const Settings& s) {
    // Lists all six string members of Settings in the file's key order, so a break in both
    // RenameCombo and WinampPath reports WinampPath.
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"WinampPath", &s.WinampPath},   {"KjofolPath", &s.KjofolPath},
        {"SoniquePath", &s.SoniquePath}, {"DefaultDatabase", &s.DefaultDatabase},
        {"RenameCombo", &s.RenameCombo}, {"RenameCheck", &s.RenameCheck}};
    for (const auto& [key, value] : texts) {
        if (holdsLineBreak(*value))
            return key;
    }
    return std::nullopt;
}

std::string lineBreakRefusal(std::string_view key) {
    // The key "WinampPath" yields "The value of WinampPath cannot hold a line break."
    std::string text = "The value of ";
    text.append(key).append(" cannot hold a line break.");
    return text;
}

}  // namespace tunarium::settings
