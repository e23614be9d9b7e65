#include "core/commands/catalog_file_commands.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/app/messages.h"
#include "core/catalog/catalog_text.h"
#include "core/container/container_memory.h"
#include "core/fileio/file_operations.h"
#include "core/fileio/regular_file.h"
#include "core/fileio/safe_replace.h"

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
void finishLoad(CatalogFileContext& context, const std::string& path, bool modified) {
    app::Session& session = context.session;
    session.currentFileName = path;
    session.playlistNames.clear();
    context.refresher.refresh(app::kRefreshAll);
    session.modified = modified;
    context.refresher.updateEnabling();
    context.ui.setStatus("");
}

}  // namespace

bool SaveCatalog(CatalogFileContext& context, const std::string& path) {
    UserInteraction& ui = context.ui;
    ui.setStatus(app::Message(app::kMsgSaving));
    app::ScopedBusyCursor busy(ui);

    if (fileio::isReadOnlyForUser(path)) {
        showError(ui, joined(app::Message(app::kMsgRemoveReadOnly), path));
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
    switch (fileio::replaceFileContents(path, container, context.systemCalls).result) {
        case fileio::ReplaceResult::SideFileFailed:
            showError(ui, app::Message(app::kMsgUnableToWriteToDisk));
            return false;
        case fileio::ReplaceResult::RenameFailed:
        case fileio::ReplaceResult::TargetExists:
            showError(ui, cannotWriteTarget);
            return false;
        case fileio::ReplaceResult::Replaced:
            break;
    }
    context.session.currentFileName = path;
    context.session.modified = false;
    context.refresher.updateEnabling();
    ui.setStatus("");
    return true;
}

bool ImportSonghoardCatalog(CatalogFileContext& context, const std::string& path) {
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
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return false;
    UserInteraction& ui = context.ui;
    ui.setStatus(app::Message(app::kMsgLoading));
    app::ScopedBusyCursor busy(ui);

    std::string text;
    bool isContainer = false;
    if (const fileio::FileContent content = fileio::readRegularFile(path, SIZE_MAX)) {
        try {
            text = container::DecompressContainer(content.bytes, path);
            isContainer = true;
        } catch (const container::ELzrw1Exception&) {
            // Not a catalog file (or a damaged one): offer the old format below.
        }
    }
    if (!isContainer) {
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
        finishLoad(context, path, true);
        return true;
    }

    // Read into a fresh catalog and take it only when every line was whole, so a damaged file
    // leaves the catalog in memory as it was.
    auto result = catalog::ReadCatalogText(text);
    std::string().swap(text);
    if (!result.ok()) {
        showError(ui, app::Message(app::kMsgFileCorrupted));
        return false;
    }
    context.session.catalog.swap(result.catalog);
    finishLoad(context, path, false);
    return true;
}

}  // namespace tunarium::commands
