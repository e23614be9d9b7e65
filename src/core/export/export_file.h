// Writing an export or a report: the page is made whole in memory first, then one call puts it
// in place safely, so a failure never leaves a half-written file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/fileio/system_calls.h"

namespace tunarium::exporting {

// Replaces `target` with `bytes` through a side file renamed over it. A file the user may not
// write is refused, as a read-only file would refuse to be opened for writing. Returns the
// message for the user's error box (naming the file, then the reason) when it failed.
[[nodiscard]] std::optional<std::string> writeExportFile(
    const std::filesystem::path& target, std::string_view bytes,
    const fileio::SystemCalls& calls = fileio::SystemCalls::posix());

}  // namespace tunarium::exporting
