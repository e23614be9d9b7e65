#include "support/scripted_interaction.h"

#include <utility>

namespace tunarium::testing {

using commands::Answer;
using commands::Buttons;

commands::Answer ScriptedInteraction::ask(commands::MessageKind kind, Buttons buttons,
                                          std::string_view text) {
    messages.push_back({kind, buttons, std::string(text)});
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

std::optional<std::string> ScriptedInteraction::nextFile(const commands::FileDialogOptions& o) {
    dialogs.push_back(o);
    if (files.empty())
        return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::string> ScriptedInteraction::chooseOpenFile(
    const commands::FileDialogOptions& o) {
    return nextFile(o);
}

std::optional<std::string> ScriptedInteraction::chooseSaveFile(
    const commands::FileDialogOptions& o) {
    return nextFile(o);
}

namespace {

template <typename T>
std::optional<T> takeFront(std::deque<std::optional<T>>& script) {
    std::optional<T> answer;
    if (!script.empty()) {
        answer.swap(script.front());
        script.pop_front();
    }
    return answer;
}

}  // namespace

std::optional<commands::ScanFolderChoice> ScriptedInteraction::chooseScanFolder(
    const commands::ScanFolderOptions& o) {
    scanFolderDialogs.push_back(o);
    return takeFront(scanFolders);
}

std::optional<commands::ScanResultsChoice> ScriptedInteraction::chooseScanResults(
    const std::vector<std::string>& lines) {
    scanResultLists.push_back(lines);
    return takeFront(scanResults);
}

}  // namespace tunarium::testing
