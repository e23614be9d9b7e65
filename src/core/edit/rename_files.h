// Rename files (ActionFileRenameExecute): the selected records' files get names built from their
// tags, file by file in the rename dialog or all at once, and never replace another file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/edit/edit_context.h"

namespace tunarium::edit {

struct RenameFailure {
    std::size_t record;
    std::string filename;  // the name the file keeps
    std::string newName;   // the name it could not take
    std::string text;      // the failure message's first line
};

struct RenameSummary {
    bool nothingSelected = false;
    bool cancelled = false;  // Cancel in the dialog or in a failure message
    std::size_t renamed = 0;
    std::vector<RenameFailure> failures;
};

// The failure message: "Unable to rename file : " + name + "." + "\nIs it on a CD ?".
std::string renameFailureText(const std::string& filename);

// Walks the records the command acts on in grid order. A run that is not cancelled stores its
// pattern in RenameCombo and RenameCheck; every run ends with the catalog marked modified and
// the grid refilled.
RenameSummary ActionFileRenameExecute(EditContext& context,
                                      views::ActOn scope = views::ActOn::MarkedRows);
// The tree popup's "Rename Files": every row of the grid.
RenameSummary MenuTreeRenameClick(EditContext& context);

// The rename's refresh: force grid refill only.
inline constexpr app::RefreshSwitches kRenameRefresh{false, true, false};

}  // namespace tunarium::edit
