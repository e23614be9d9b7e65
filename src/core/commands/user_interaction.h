// How the core asks and tells the user: message boxes, file choice, status line, busy cursor.
// The window implements it with Qt dialogs; the command line and the tests with scripts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tunarium::commands {

enum class MessageKind { Error, Warning, Confirmation, Information, Plain };
enum class Buttons { Ok, OkCancel, YesNoCancel, OkAbort, OkCancelAll, OkCancelAbortAll };
enum class Answer { Ok, Cancel, Yes, No, Abort, All };

struct FileDialogOptions {
    std::string title;              // empty: the platform's default caption
    std::string defaultExtension;   // without the dot, e.g. "tdb"
    std::string filter;             // e.g. "Tunarium files (*.tdb)|*.TDB"
    std::string proposedName;       // file name offered in a save dialog
    std::string startFolder;        // empty: the current folder
    bool mustExist = false;         // open dialogs: file and folder must exist
    bool confirmOverwrite = false;  // save dialogs: ask before replacing a file
};

// The scan's folder dialog, with its "Disable Recursion" box inside.
struct ScanFolderOptions {
    std::string title;              // "Scan Directory"
    std::string statusText;         // "Selected dir :", shown above the chosen folder
    std::string startFolder;        // the user's home folder
    std::string recursionCaption;   // "Disable Recursion"
    bool disableRecursion = false;  // the box as the user left it last time
};

struct ScanFolderChoice {
    std::string folder;
    bool disableRecursion = false;  // the box when the user confirmed
};

// How the scan treats files the catalog already holds (the results dialog's radio buttons).
enum class DuplicatePolicy {
    CheckNone,    // "Dont check for duplicates"
    CheckNormal,  // "Dont insert files with same path and filename" (the default)
    CheckAll,     // "Dont insert files with same filename"
};

// What the scan's results dialog returns on "Add Selected".
struct ScanResultsChoice {
    std::vector<std::size_t> selected;  // indexes of the selected lines, ascending
    DuplicatePolicy policy = DuplicatePolicy::CheckNormal;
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

    // The scan's folder dialog; nothing when the user cancels.
    virtual std::optional<ScanFolderChoice> chooseScanFolder(const ScanFolderOptions& /*options*/) {
        return std::nullopt;
    }
    // The scan's results dialog over `lines` (all selected at first); nothing for "Cancel".
    virtual std::optional<ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>& /*lines*/) {
        return std::nullopt;
    }

    // The status line text (empty clears it) and the busy cursor.
    virtual void setStatus(std::string_view /*text*/) {}
    virtual void setBusy(bool /*busy*/) {}
    // Lets pending user-interface events run during long work.
    virtual void processEvents() {}
};

// Keeps the busy cursor on for a scope, so every way out of a command turns it off.
class ScopedBusyCursor {
public:
    explicit ScopedBusyCursor(UserInteraction& ui) : ui_(ui) { ui_.setBusy(true); }
    ~ScopedBusyCursor() { ui_.setBusy(false); }
    ScopedBusyCursor(const ScopedBusyCursor&) = delete;
    ScopedBusyCursor& operator=(const ScopedBusyCursor&) = delete;

private:
    UserInteraction& ui_;
};

}  // namespace tunarium::commands
