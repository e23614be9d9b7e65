// A UserInteraction for tests: answers from a script, records every message and dialog.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/user_interaction.h"

namespace tunarium::testing {

class ScriptedInteraction : public commands::UserInteraction {
public:
    struct Message {
        commands::MessageKind kind;
        commands::Buttons buttons;
        std::string text;
    };

    // Answers given in order; when the script runs out, OK/Yes is given.
    std::deque<commands::Answer> answers;
    // File names returned by the open/save dialogs in order; nullopt means "cancelled".
    std::deque<std::optional<std::string>> files;

    // Answers of the scan's folder dialog and results dialog in order; nullopt (or an empty
    // script) means "cancelled".
    std::deque<std::optional<commands::ScanFolderChoice>> scanFolders;
    std::deque<std::optional<commands::ScanResultsChoice>> scanResults;

    std::vector<Message> messages;
    std::vector<commands::FileDialogOptions> dialogs;
    std::vector<commands::ScanFolderOptions> scanFolderDialogs;
    std::vector<std::vector<std::string>> scanResultLists;  // the lines each results dialog got
    int eventsProcessed = 0;
    std::vector<std::string> statuses;
    int busyDepth = 0;  // on minus off; must come back to 0

    commands::Answer ask(commands::MessageKind kind, commands::Buttons buttons,
                         std::string_view text) override;
    std::optional<std::string> chooseOpenFile(const commands::FileDialogOptions& o) override;
    std::optional<std::string> chooseSaveFile(const commands::FileDialogOptions& o) override;
    std::optional<commands::ScanFolderChoice> chooseScanFolder(
        const commands::ScanFolderOptions& o) override;
    std::optional<commands::ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>& lines) override;
    void setStatus(std::string_view text) override { statuses.emplace_back(text); }
    void processEvents() override { ++eventsProcessed; }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

private:
    std::optional<std::string> nextFile(const commands::FileDialogOptions& o);
};

}  // namespace tunarium::testing
