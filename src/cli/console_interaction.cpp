/*
 * Answers the command line's questions without a person. A plain OK message prints whole to the
 * error stream and returns Ok. Any other question takes the preset answer, mapped onto the buttons
 * the box offers, and prints its first line only when that answer refuses.
 */
#include "cli/console_interaction.h"

#include <ostream>

namespace tunarium::cli {

using app::Answer;
using app::Buttons;

namespace {

// The answer among a box's buttons that stands for `wanted` (Yes where OK is not offered).
app::Answer offered(app::Buttons buttons, app::Answer wanted) {
    if (buttons == app::Buttons::YesNoCancel) {
        if (wanted == app::Answer::Ok || wanted == app::Answer::All)
            return app::Answer::Yes;
        if (wanted == app::Answer::Abort)
            return app::Answer::Cancel;
        return wanted;
    }
    if (wanted == app::Answer::Yes)
        return app::Answer::Ok;
    if (wanted == app::Answer::No)
        return app::Answer::Cancel;
    return wanted;
}

}  // namespace

app::Answer ConsoleInteraction::ask(app::MessageKind, app::Buttons buttons, std::string_view text) {
    if (buttons == app::Buttons::Ok) {
        errors_ << text << '\n';
        return app::Answer::Ok;
    }
    const app::Answer answer = offered(buttons, questionAnswer_);
    // Ok, Yes and All go on without a word. Cancel, No or Abort show the question's first line, so
    // the user sees why the command stopped.
    if (answer != app::Answer::Ok && answer != app::Answer::Yes && answer != app::Answer::All)
        errors_ << text.substr(0, text.find('\n')) << '\n';
    return answer;
}

}  // namespace tunarium::cli
