#include "core/commands/catalog_file_commands.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/app/messages.h"
#include "core/catalog/catalog_text.h"
#include "core/container/container_decoder.h"
#include "core/container/container_memory.h"
#include "core/fileio/file_errors.h"
#include "core/fileio/file_lock.h"
#include "core/fileio/file_operations.h"
#include "core/fileio/regular_file.h"

namespace tunarium::commands {
namespace {

void showError(UserInteraction& ui, std::string_view text) {
    ui.inform(app::MessageKind::Error, text);
    // A failed operation leaves no "Saving..." or "Loading..." behind on the status line.
    ui.setStatus("");
}

std::string joined(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

// The steps every successful load or import ends with: the new catalog is in place, the
// pipeline brings the views up to date, then the modified flag gets its final value.
void finishLoad(CatalogFileContext& context, const std::string& path, bool modified,
                const fileio::FileStamp& stamp) {
    app::Session& session = context.session;
    session.currentFileName = path;
    session.fileStamp = stamp;
    session.playlistNames.clear();
    context.refresher.refresh(app::kRefreshAll);
    session.modified = modified;
    context.refresher.updateEnabling();
    context.ui.setStatus("");
}

// The catalog file's text read while its container is decoded; nothing when the file is no
// container or a damaged one.
std::optional<catalog::CatalogTextResult> readCatalogFile(fileio::ReadableFile& file,
                                                          const std::string& path) {
    catalog::CatalogTextReader reader;
    try {
        container::FileInput input(file, path);
        // A short line stops the decoding at once: the file is corrupted whatever follows.
        container::DecodeContainer(
            input, path, [&reader](std::string_view piece) { return reader.feed(piece); });
    } catch (const container::ELzrw1Exception&) {
        return std::nullopt;
    }
    return reader.finish();
}

// True when the file at `path` is not the one the session loaded or saved last.
bool changedOnDisk(const app::Session& session, const std::string& path) {
    if (path != session.currentFileName || !session.fileStamp)
        return false;
    const auto now = fileio::currentStamp(path);
    return now && *now != *session.fileStamp;
}

}  // namespace

std::string changedOnDiskQuestion(const std::string& path) {
    return "The file " + path +
           " was changed by another program after it was loaded or saved.\nDo you want to "
           "overwrite it ?";
}

bool SaveCatalog(CatalogFileContext& context, const std::string& path) {
    UserInteraction& ui = context.ui;
    ui.setStatus(app::Message(app::kMsgSaving));
    app::ScopedBusyCursor busy(ui);

    if (fileio::isReadOnlyForUser(path)) {
        showError(ui, joined(app::Message(app::kMsgRemoveReadOnly), path));
        return false;
    }
    // Another Tunarium working on the file (loaded, changing, about to save) finishes first.
    fileio::FileLock lock;
    if (!context.holdsLock) {
        std::error_code error;
        lock = fileio::FileLock::acquire(path, kCatalogLockPatience, error);
        if (error == fileio::FileError::InUse) {
            showError(ui, fileio::describeFileError(path, error));
            return false;
        }
    }
    if (changedOnDisk(context.session, path) &&
        ui.ask(app::MessageKind::Warning, app::Buttons::OkCancel, changedOnDiskQuestion(path)) !=
            app::Answer::Ok) {
        ui.setStatus("");
        return false;
    }
    const std::string cannotWriteTarget = joined(app::Message(app::kMsgUnableToOpenOutput), path,
                                                 app::Message(app::kMsgReadOnlyHint));
    std::string container;
    try {
        container = container::CompressToContainer(
            catalog::WriteCatalogText(context.session.catalog), container::TCompressMode::Fast);
    } catch (const container::ELzrw1Exception&) {
        showError(ui, cannotWriteTarget);
        return false;
    }
    const fileio::ReplaceOutcome outcome =
        fileio::replaceFileContents(path, container, context.systemCalls, context.saveMode);
    switch (outcome.result) {
        case fileio::ReplaceResult::SideFileFailed:
            showError(ui, app::Message(app::kMsgUnableToWriteToDisk));
            return false;
        case fileio::ReplaceResult::RenameFailed:
            showError(ui, cannotWriteTarget);
            return false;
        case fileio::ReplaceResult::TargetExists:
            // Made by another program while this catalog was being built.
            showError(ui, fileio::describeFileError(path, fileio::FileError::InUse));
            return false;
        case fileio::ReplaceResult::Replaced:
            break;
    }
    context.session.currentFileName = path;
    context.session.fileStamp = outcome.stamp;
    context.session.modified = false;
    context.refresher.updateEnabling();
    ui.setStatus("");
    return true;
}

bool ImportSonghoardCatalog(CatalogFileContext& context, const std::string& path) {
    // An old catalog is a plain text read whole, as large as the file says it is.
    const fileio::FileContent content = fileio::readRegularFile(path, SIZE_MAX);
    if (!content)
        return false;
    auto result = catalog::ReadCatalogText(content.bytes, catalog::LineLayout::Songhoard);
    if (!result.ok())
        return false;
    context.session.catalog.swap(result.catalog);
    return true;
}

bool LoadCatalog(CatalogFileContext& context, const std::string& path) {
    fileio::ReadableFile file(path);
    if (file.error() == std::errc::no_such_file_or_directory)
        return false;
    UserInteraction& ui = context.ui;
    ui.setStatus(app::Message(app::kMsgLoading));
    app::ScopedBusyCursor busy(ui);
    if (file.error()) {
        // A fifo, a device, a folder, a symbolic link loop: no content to offer as either format.
        showError(ui, fileio::describeFileError(path, file.error()));
        return false;
    }

    // Read into a fresh catalog and take it only when every line was whole, so a damaged file
    // leaves the catalog in memory as it was.
    std::optional<catalog::CatalogTextResult> result = readCatalogFile(file, path);
    if (!result) {
        if (ui.ask(app::MessageKind::Warning, app::Buttons::OkCancel,
                   app::Message(app::kMsgNotATunariumFile)) != app::Answer::Ok) {
            ui.setStatus("");
            return false;
        }
        if (!ImportSonghoardCatalog(context, path)) {
            // The file is named: the question before it may have come without a dialog.
            showError(ui, joined(app::Message(app::kMsgUnableToOpenFile), "\r\n", path));
            return false;
        }
        finishLoad(context, path, true, file.stamp());
        return true;
    }
    if (!result->ok()) {
        showError(ui, app::Message(app::kMsgFileCorrupted));
        return false;
    }
    context.session.catalog.swap(result->catalog);
    result.reset();
    finishLoad(context, path, false, file.stamp());
    return true;
}

}  // namespace tunarium::commands
