// A UserInteraction for benchmarks: nobody answers, every question gets OK, nothing is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands/user_interaction.h"

namespace tunarium::bench {

class QuietInteraction : public commands::UserInteraction {
public:
    // Every question, whatever its kind or buttons, is answered Ok.
    app::Answer ask(app::MessageKind, app::Buttons, std::string_view) override {
        return app::Answer::Ok;
    }
    // Every file, folder, scan-result and disk choice returns nullopt, meaning nothing was chosen.
    std::optional<std::string> chooseOpenFile(const app::FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(const app::FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<scan::ScanFolderChoice> chooseScanFolder(
        const scan::ScanFolderOptions&) override {
        return std::nullopt;
    }
    std::optional<scan::ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>&) override {
        return std::nullopt;
    }
    // Nobody edits: the tag editor skips every file, the rename dialog is cancelled.
    edit::TagFormAnswer showTagForm(const edit::TagForm& form) override {
        // The form's values and locks go back unchanged along with the result.
        return {edit::TagFormResult::SkipAll, form.values, form.locked};
    }
    edit::RenameFormAnswer showRenameForm(const edit::RenameForm& form) override {
        // The pattern and proposal are returned as given.
        return {edit::RenameFormResult::Cancel, form.pattern, form.proposal};
    }
    std::optional<std::string> editPlaylistName(const playlists::PlaylistNameRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseDisk(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    // Status text, the busy flag and event processing are all ignored.
    void setStatus(std::string_view) override {}
    void setBusy(bool) override {}
    void processEvents() override {}
};

}  // namespace tunarium::bench
