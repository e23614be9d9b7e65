// A UserInteraction for tests: answers from a script, records every message and dialog.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/user_interaction.h"

namespace tunarium::testing {

class ScriptedInteraction : public commands::UserInteraction {
public:
    struct Message {
        app::MessageKind kind;
        app::Buttons buttons;
        std::string text;
    };

    // Answers given in order. A notice with only OK needs none; a question asked when the
    // script has run out fails the test and gets Cancel.
    std::deque<app::Answer> answers;
    // Where a test expects many questions: the answer to every one the script does not hold.
    std::optional<app::Answer> otherwise;
    // File names returned by the open/save dialogs in order; nullopt means "cancelled".
    std::deque<std::optional<std::string>> files;

    // Answers of the scan's folder dialog and results dialog in order; nullopt (or an empty
    // script) means "cancelled".
    std::deque<std::optional<scan::ScanFolderChoice>> scanFolders;
    std::deque<std::optional<scan::ScanResultsChoice>> scanResults;

    // Answers of the tag editor's and the rename dialog's showings, in order: each gets what the
    // dialog shows and returns what the user did. A showing the script does not hold fails the
    // test and gets "Skip All" or "Cancel".
    std::deque<std::function<edit::TagFormAnswer(const edit::TagForm&)>> tagForms;
    std::deque<std::function<edit::RenameFormAnswer(const edit::RenameForm&)>> renameForms;
    // Answers of the playlist name dialog in order; nullopt means "Cancel". A dialog opened when
    // the script has run out fails the test.
    std::deque<std::optional<std::string>> playlistNames;
    // Answers of the disk report's disk dialog in order; nullopt (or an empty script) means
    // "cancelled".
    std::deque<std::optional<std::string>> diskChoices;

    std::vector<Message> messages;
    std::vector<app::FileDialogOptions> dialogs;
    std::vector<scan::ScanFolderOptions> scanFolderDialogs;
    std::vector<std::vector<std::string>> scanResultLists;  // the lines each results dialog got
    std::vector<edit::TagForm> tagFormsShown;
    std::vector<edit::RenameForm> renameFormsShown;
    std::vector<playlists::PlaylistNameRequest> playlistNameDialogs;
    std::vector<std::vector<std::string>> diskLists;  // what each disk dialog offered
    int eventsProcessed = 0;
    std::vector<std::string> statuses;
    int busyDepth = 0;  // on minus off; must come back to 0

    app::Answer ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) override;
    std::optional<std::string> chooseOpenFile(const app::FileDialogOptions& o) override;
    std::optional<std::string> chooseSaveFile(const app::FileDialogOptions& o) override;
    std::optional<scan::ScanFolderChoice> chooseScanFolder(
        const scan::ScanFolderOptions& o) override;
    std::optional<scan::ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>& lines) override;
    edit::TagFormAnswer showTagForm(const edit::TagForm& form) override;
    edit::RenameFormAnswer showRenameForm(const edit::RenameForm& form) override;
    std::optional<std::string> editPlaylistName(
        const playlists::PlaylistNameRequest& request) override;
    std::optional<std::string> chooseDisk(const std::vector<std::string>& disks) override;
    void setStatus(std::string_view text) override { statuses.emplace_back(text); }
    void processEvents() override { ++eventsProcessed; }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

private:
    std::optional<std::string> nextFile(const app::FileDialogOptions& o);
};

// A tag editor answer: the result, with the fields and locks as the dialog showed them after
// `change` changed them.
std::function<edit::TagFormAnswer(const edit::TagForm&)> tagFormAnswer(
    edit::TagFormResult result, std::function<void(edit::TagFormAnswer&)> change = {});
// A rename dialog answer: the result, with the pattern and name as shown after `change`.
std::function<edit::RenameFormAnswer(const edit::RenameForm&)> renameFormAnswer(
    edit::RenameFormResult result, std::function<void(edit::RenameFormAnswer&)> change = {});

}  // namespace tunarium::testing
