#include "cli/console_interaction.h"

#include <ostream>

namespace tunarium::cli {

using commands::Answer;
using commands::Buttons;

namespace {

// The answer among a box's buttons that stands for `wanted` (Yes where OK is not offered).
Answer offered(Buttons buttons, Answer wanted) {
    if (buttons == Buttons::YesNoCancel) {
        if (wanted == Answer::Ok || wanted == Answer::All)
            return Answer::Yes;
        if (wanted == Answer::Abort)
            return Answer::Cancel;
        return wanted;
    }
    if (wanted == Answer::Yes)
        return Answer::Ok;
    if (wanted == Answer::No)
        return Answer::Cancel;
    return wanted;
}

}  // namespace

Answer ConsoleInteraction::ask(commands::MessageKind, Buttons buttons, std::string_view text) {
    if (buttons == Buttons::Ok) {
        errors_ << text << '\n';
        return Answer::Ok;
    }
    const Answer answer = offered(buttons, questionAnswer_);
    if (answer != Answer::Ok && answer != Answer::Yes && answer != Answer::All)
        errors_ << text.substr(0, text.find('\n')) << '\n';
    return answer;
}

}  // namespace tunarium::cli
