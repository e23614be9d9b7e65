#include "core/settings/settings.h"

#include <algorithm>

namespace tunarium::settings {

bool isValidRenameCombo(std::string_view value) {
    return value.size() == 3 &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '4'; });
}

bool isValidRenameCheck(std::string_view value) {
    return value.size() == 4 &&
           std::all_of(value.begin(), value.end(), [](char c) { return c == '0' || c == '1'; });
}

}  // namespace tunarium::settings
