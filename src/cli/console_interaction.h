// A UserInteraction for the command line: messages go to standard error, questions get a fixed
// answer.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands/user_interaction.h"

namespace tunarium::cli {

// Nobody sits at the keyboard: every question gets the answer chosen up front (Cancel unless a
// command-line switch says otherwise). A question answered with a refusal prints its first line,
// so the user learns why the command stopped; plain messages print whole. File, disk and
// playlist name dialogs are cancelled; status and busy cursor are ignored.
class ConsoleInteraction : public commands::UserInteraction {
public:
    explicit ConsoleInteraction(std::ostream& errors,
                                app::Answer questionAnswer = app::Answer::Cancel)
        : errors_(errors), questionAnswer_(questionAnswer) {}

    void setQuestionAnswer(app::Answer answer) { questionAnswer_ = answer; }

    app::Answer ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) override;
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
    // Nobody edits at the keyboard: the tag editor skips every file, the rename dialog is
    // cancelled. The edit and rename subcommands answer these themselves.
    edit::TagFormAnswer showTagForm(const edit::TagForm& form) override {
        return {edit::TagFormResult::SkipAll, form.values, form.locked};
    }
    edit::RenameFormAnswer showRenameForm(const edit::RenameForm& form) override {
        return {edit::RenameFormResult::Cancel, form.pattern, form.proposal};
    }
    std::optional<std::string> editPlaylistName(const playlists::PlaylistNameRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseDisk(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    void setStatus(std::string_view) override {}
    void setBusy(bool) override {}
    void processEvents() override {}

private:
    std::ostream& errors_;
    app::Answer questionAnswer_;
};

}  // namespace tunarium::cli
