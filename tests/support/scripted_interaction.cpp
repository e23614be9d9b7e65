#include "support/scripted_interaction.h"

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
    if (files.empty()) return std::nullopt;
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

}  // namespace tunarium::testing
