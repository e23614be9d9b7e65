// Remove From Database, Delete Selected Files and Reset Counter, with their tree popup variants.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/edit/edit_context.h"

namespace tunarium::edit {

// How one of the three commands ended.
enum class EditEnd {
    NothingToDo,      // nothing selected: nothing asked, or only "Nothing selected." shown
    NothingSelected,  // "Nothing selected." shown
    Declined,         // the question answered Cancel
    Done,             // the command ran (for Delete also when a failure message was cancelled)
};

struct DeleteFailure {
    std::size_t record;
    std::string file;  // Path + Filename
    std::string reason;
};

struct RemoveSummary {
    EditEnd end = EditEnd::NothingToDo;
    std::size_t removed = 0;  // records taken out
};

struct DeleteSummary {
    EditEnd end = EditEnd::NothingToDo;
    bool cancelled = false;            // Cancel in a failure message stopped the walk
    std::vector<std::string> deleted;  // files deleted, in the walk's order
    std::vector<DeleteFailure> failures;
};

struct ResetSummary {
    EditEnd end = EditEnd::NothingToDo;
    std::size_t reset = 0;  // counters set back
};

// The counter of a new record and of a reset one: eight spaces and "0".
inline constexpr std::string_view kZeroCount = "        0";

// "Delete from HARD DRIVE " + count + " files ?"
std::string deleteQuestionText(int count);
// "Unable to delete file : " + name + "." + "\nIs it on a CD ?"
std::string deleteFailureText(const std::string& filename);

// Takes the records out of the catalog (their files are not touched), renumbers the rest and
// refills the grid at once.
RemoveSummary ActionRemoveExecute(EditContext& context,
                                  views::ActOn scope = views::ActOn::MarkedRows);
// Deletes the files in ascending record order and takes out the records of those deleted. A
// failure asks whether to go on; the catalog is renumbered and refreshed whatever the answer.
DeleteSummary ActionFileDeleteExecute(EditContext& context,
                                      views::ActOn scope = views::ActOn::MarkedRows);
// Sets the play counters back to "        0".
ResetSummary ActionResetCounterExecute(EditContext& context,
                                       views::ActOn scope = views::ActOn::MarkedRows);

// The tree popup's variants: every row of the grid.
RemoveSummary MenuTreeDeleteClick(EditContext& context);
DeleteSummary MenuTreeDeleteFilesClick(EditContext& context);
ResetSummary MenuTreeResetClick(EditContext& context);

// Remove's and Delete's refresh: rebuild tree and force grid refill; Reset's: the grid only.
inline constexpr app::RefreshSwitches kRemoveRefresh{true, true, false};
inline constexpr app::RefreshSwitches kResetRefresh{false, true, false};

}  // namespace tunarium::edit
