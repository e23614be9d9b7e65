// A UserInteraction for the command line: messages go to standard error, questions get a fixed
// answer.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "core/commands/user_interaction.h"

namespace tunarium::cli {

// Nobody sits at the keyboard: every question gets the answer chosen up front (Cancel unless a
// command-line switch says otherwise). A question answered with a refusal prints its first line,
// so the user learns why the command stopped; plain messages print whole. File dialogs are
// cancelled; status and busy cursor are ignored.
class ConsoleInteraction : public commands::UserInteraction {
public:
    explicit ConsoleInteraction(std::ostream& errors,
                                commands::Answer questionAnswer = commands::Answer::Cancel)
        : errors_(errors), questionAnswer_(questionAnswer) {}

    void setQuestionAnswer(commands::Answer answer) { questionAnswer_ = answer; }

    commands::Answer ask(commands::MessageKind kind, commands::Buttons buttons,
                         std::string_view text) override;
    std::optional<std::string> chooseOpenFile(const commands::FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(const commands::FileDialogOptions&) override {
        return std::nullopt;
    }

private:
    std::ostream& errors_;
    commands::Answer questionAnswer_;
};

}  // namespace tunarium::cli
