// Modal message boxes: how the core tells the user something or asks a question.
#pragma once

#include <string_view>

namespace tunarium::app {

enum class MessageKind { Error, Warning, Confirmation, Information, Plain };
enum class Buttons { Ok, OkCancel, YesNoCancel, OkAbort, OkCancelAll, OkCancelAbortAll };
enum class Answer { Ok, Cancel, Yes, No, Abort, All };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal message box; returns the button pressed. Texts use "\n" for line breaks.
    virtual Answer ask(MessageKind kind, Buttons buttons, std::string_view text) = 0;
    // A message box with only an OK button.
    void inform(MessageKind kind, std::string_view text) { ask(kind, Buttons::Ok, text); }
};

}  // namespace tunarium::app
