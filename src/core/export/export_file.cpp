#include "core/export/export_file.h"

#include "core/app/messages.h"

namespace tunarium::exporting {

std::optional<std::string> writeExportFile(const std::filesystem::path& target,
                                           std::string_view bytes,
                                           const catalog::FileSystemCalls& calls) {
    std::string failure(app::Message(app::kMsgUnableToOpenOutput));
    failure += target.string();
    if (catalog::isReadOnlyForUser(target))
        return failure + std::string(app::Message(app::kMsgReadOnlyHint));
    if (catalog::replaceFileContents(target, bytes, calls) != catalog::ReplaceResult::Replaced)
        return failure;
    return std::nullopt;
}

}  // namespace tunarium::exporting
