/*
 * The message text naming the target is built first, so every failure below returns that same
 * sentence followed by a reason, while success returns no value.
 */
#include "core/export/export_file.h"

#include "core/app/messages.h"
#include "core/fileio/file_operations.h"
#include "core/fileio/safe_replace.h"

namespace tunarium::exporting {

std::optional<std::string> writeExportFile(const std::filesystem::path& target,
                                           std::string_view bytes,
                                           const fileio::SystemCalls& calls) {
    std::string failure(app::Message(app::kMsgUnableToOpenOutput));
    failure += target.string();
    // A file the user may not write is refused before replaceFileContents is called, so the
    // read-only hint stands in for any system reason.
    if (fileio::isReadOnlyForUser(target))
        return failure + std::string(app::Message(app::kMsgReadOnlyHint));
    const fileio::ReplaceOutcome outcome = fileio::replaceFileContents(target, bytes, calls);
    if (outcome.ok())
        return std::nullopt;
    if (outcome.error)
        failure += "\n" + outcome.error.message();
    return failure;
}

}  // namespace tunarium::exporting
