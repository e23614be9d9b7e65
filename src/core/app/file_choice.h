// The open and save file dialogs, as the core asks for them.
#pragma once

#include <optional>
#include <string>

namespace tunarium::app {

struct FileDialogOptions {
    std::string title;              // empty: the platform's default caption
    std::string defaultExtension;   // without the dot, e.g. "tdb"
    std::string filter;             // e.g. "Tunarium files (*.tdb)|*.TDB"
    std::string proposedName;       // file name offered in a save dialog
    std::string startFolder;        // empty: the current folder
    bool mustExist = false;         // open dialogs: file and folder must exist
    bool confirmOverwrite = false;  // save dialogs: ask before replacing a file
};

class FileChoice {
public:
    virtual ~FileChoice() = default;
    // Nothing when the user cancels.
    virtual std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) = 0;
};

}  // namespace tunarium::app
