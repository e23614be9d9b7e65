// How the core asks and tells the user: message boxes, file choice, status line, busy cursor.
// The window implements it with Qt dialogs; the command line and the tests with scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tunarium::commands {

enum class MessageKind { Error, Warning, Confirmation, Information, Plain };
enum class Buttons { Ok, OkCancel, YesNoCancel, OkAbort, OkCancelAll, OkCancelAbortAll };
enum class Answer { Ok, Cancel, Yes, No, Abort, All };

struct FileDialogOptions {
    std::string title;             // empty: the platform's default caption
    std::string defaultExtension;  // without the dot, e.g. "tdb"
    std::string filter;            // e.g. "Tunarium files (*.tdb)|*.TDB"
    std::string proposedName;      // file name offered in a save dialog
    std::string startFolder;       // empty: the current folder
    bool mustExist = false;        // open dialogs: file and folder must exist
    bool confirmOverwrite = false; // save dialogs: ask before replacing a file
};

class UserInteraction {
public:
    virtual ~UserInteraction() = default;

    // A modal message box; returns the button pressed. Texts use "\n" for line breaks.
    virtual Answer ask(MessageKind kind, Buttons buttons, std::string_view text) = 0;
    // A message box with only an OK button.
    void inform(MessageKind kind, std::string_view text) { ask(kind, Buttons::Ok, text); }

    virtual std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) = 0;

    // The status line text (empty clears it) and the busy cursor.
    virtual void setStatus(std::string_view /*text*/) {}
    virtual void setBusy(bool /*busy*/) {}
    // Lets pending user-interface events run during long work.
    virtual void processEvents() {}
};

}  // namespace tunarium::commands
