// Everything the commands ask of the user interface, in one interface the window, the
// command line and the tests implement; and a base that forwards every call, for wrappers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/interaction.h"
#include "core/edit/rename_form.h"
#include "core/edit/tag_form.h"
#include "core/export/disk_choice_dialog.h"
#include "core/playlists/playlist_name_dialog.h"
#include "core/scan/scan_dialogs.h"

namespace tunarium::commands {

class UserInteraction : public app::Interaction,
                        public scan::ScanDialogs,
                        public edit::TagFormDialog,
                        public edit::RenameFormDialog,
                        public exporting::DiskChoiceDialog,
                        public playlists::PlaylistNameDialog {};

// Passes every call on to another interaction; a wrapper overrides only what it changes, so
// no call can be forgotten and answered with a silent default.
class ForwardingInteraction : public UserInteraction {
public:
    explicit ForwardingInteraction(UserInteraction& inner) : inner_(inner) {}

    app::Answer ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) override {
        return inner_.ask(kind, buttons, text);
    }
    std::optional<std::string> chooseOpenFile(const app::FileDialogOptions& options) override {
        return inner_.chooseOpenFile(options);
    }
    std::optional<std::string> chooseSaveFile(const app::FileDialogOptions& options) override {
        return inner_.chooseSaveFile(options);
    }
    std::optional<scan::ScanFolderChoice> chooseScanFolder(
        const scan::ScanFolderOptions& options) override {
        return inner_.chooseScanFolder(options);
    }
    std::optional<scan::ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>& lines) override {
        return inner_.chooseScanResults(lines);
    }
    edit::TagFormAnswer showTagForm(const edit::TagForm& form) override {
        return inner_.showTagForm(form);
    }
    edit::RenameFormAnswer showRenameForm(const edit::RenameForm& form) override {
        return inner_.showRenameForm(form);
    }
    std::optional<std::string> editPlaylistName(
        const playlists::PlaylistNameRequest& request) override {
        return inner_.editPlaylistName(request);
    }
    std::optional<std::string> chooseDisk(const std::vector<std::string>& disks) override {
        return inner_.chooseDisk(disks);
    }
    void setStatus(std::string_view text) override { inner_.setStatus(text); }
    void setBusy(bool busy) override { inner_.setBusy(busy); }
    void processEvents() override { inner_.processEvents(); }

protected:
    UserInteraction& inner() { return inner_; }

private:
    UserInteraction& inner_;
};

}  // namespace tunarium::commands
