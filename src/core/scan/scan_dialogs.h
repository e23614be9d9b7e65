// The scan's two dialogs: the folder choice with its recursion box, and the results list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tunarium::scan {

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

class ScanDialogs {
public:
    virtual ~ScanDialogs() = default;
    // The scan's folder dialog; nothing when the user cancels.
    virtual std::optional<ScanFolderChoice> chooseScanFolder(const ScanFolderOptions& options) = 0;
    // The scan's results dialog over `lines` (all selected at first); nothing for "Cancel".
    virtual std::optional<ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>& lines) = 0;
};

}  // namespace tunarium::scan
