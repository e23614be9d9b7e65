/*
 * Runs the three catalog commands over the rows the grid acts on: Remove takes records out, Delete
 * removes files and then takes out the records of those deleted, and Reset sets play counters to
 * kZeroCount. Each checks for a selection and asks for confirmation through the message boxes
 * before changing anything. Remove and Delete both end in takeOutAndRefresh, which takes records
 * out, renumbers, clears the scan's findings, marks the session modified and refreshes. The tree
 * popup variants first mark every row through selectAllRows, then run over AllRows.
 */
#include "core/edit/remove_delete_reset.h"

#include "core/app/messages.h"
#include "core/edit/take_out_records.h"

namespace tunarium::edit {
namespace {

using app::Answer;
using catalog::Field;

bool confirmed(EditContext& c, std::string_view question) {
    // Only Ok confirms; any other answer counts as declined.
    return c.messages.ask(app::MessageKind::Confirmation, app::Buttons::OkCancel, question) ==
           Answer::Ok;
}

void nothingSelected(EditContext& c) {
    c.messages.inform(app::MessageKind::Error, app::Message(app::kMsgNothingSelected));
}

// Takes the records out, renumbers the rest and refills the grid before anything else can read
// a row that now points past a moved record.
void takeOutAndRefresh(EditContext& c, const std::vector<std::size_t>& ascending) {
    takeOutRecords(c.session.catalog, ascending);
    c.session.catalog.RenumberRecords();
    c.session.justFoundOnDisk.clear();  // a scan's findings go by record index
    c.session.modified = true;
    c.refresher.refresh(kRemoveRefresh);
}

void selectAll(EditContext& c) {
    if (c.selectAllRows)
        c.selectAllRows();
}

}  // namespace

std::string deleteQuestionText(int count) {
    std::string text(app::Message(app::kMsgDeleteFromHardDrive));
    text += std::to_string(count);
    text += " files ?";
    return text;
}

std::string deleteFailureText(const std::string& filename) {
    std::string text(app::Message(app::kMsgUnableToDelete));
    text += filename;
    text += '.';
    text += app::Message(app::kMsgIsItOnCd);
    return text;
}

RemoveSummary ActionRemoveExecute(EditContext& c, views::ActOn scope) {
    RemoveSummary summary;
    // With nothing selected, Remove returns NothingToDo without any message, unlike Delete.
    if (selectedRowCount(c.grid, scope) == 0)
        return summary;
    if (!confirmed(c, app::Message(app::kMsgRemoveSelected))) {
        summary.end = EditEnd::Declined;
        return summary;
    }
    // Checked only after the question: an empty grid still reporting a nonzero count, which
    // AllRows never does, shows Nothing selected.
    if (c.grid.GridIsEmpty()) {
        nothingSelected(c);
        summary.end = EditEnd::NothingSelected;
        return summary;
    }
    const std::vector<std::size_t> work = workList(views::RecordsActedOn(c.grid, scope));
    // The count of the work list's entries, which is exactly the list takeOutAndRefresh is given.
    summary.removed = work.size();
    takeOutAndRefresh(c, work);
    summary.end = EditEnd::Done;
    return summary;
}

DeleteSummary ActionFileDeleteExecute(EditContext& c, views::ActOn scope) {
    DeleteSummary summary;
    const int selected = selectedRowCount(c.grid, scope);
    if (selected == 0) {
        nothingSelected(c);
        summary.end = EditEnd::NothingSelected;
        return summary;
    }
    // The question carries the count: 3 selected rows gives the delete question text followed by
    // "3 files ?".
    if (!confirmed(c, deleteQuestionText(selected))) {
        summary.end = EditEnd::Declined;
        return summary;
    }
    // The records are taken out together after the walk; until then every index stands where
    // the work list found it, so no running offset is needed.
    std::vector<std::size_t> deleted;
    bool quietFailures = false;
    for (const std::size_t index : workList(views::RecordsActedOn(c.grid, scope))) {
        const catalog::Record& record = c.session.catalog[index];
        const std::string filename(record[Field::Filename]);
        const std::string file = std::string(record[Field::Path]) + filename;
        // A name that is not absolute, such as an empty Path, never reaches removeFile and fails
        // as no_such_file_or_directory.
        const std::error_code error =
            isAbsoluteName(file) ? c.files.removeFile(file)
                                 : std::make_error_code(std::errc::no_such_file_or_directory);
        if (!error) {
            // Only records whose file is gone are taken out; a failed record stays in the catalog.
            deleted.push_back(index);
            summary.deleted.push_back(file);
            continue;
        }
        // Every failure is recorded, including those whose message All has silenced.
        summary.failures.push_back({index, file, error.message()});
        if (quietFailures)
            continue;
        const Answer answer = c.messages.ask(app::MessageKind::Error, app::Buttons::OkCancelAll,
                                             deleteFailureText(filename));
        // All silences later failure messages and keeps walking; Ok goes on to the next record.
        if (answer == Answer::All)
            quietFailures = true;
        if (answer == Answer::Cancel) {
            summary.cancelled = true;
            break;
        }
    }
    // Runs after Cancel too, so the records of files already deleted still leave the catalog; an
    // empty list still renumbers and refreshes.
    takeOutAndRefresh(c, deleted);
    summary.end = EditEnd::Done;
    return summary;
}

ResetSummary ActionResetCounterExecute(EditContext& c, views::ActOn scope) {
    ResetSummary summary;
    // An empty grid returns NothingToDo without asking.
    if (c.grid.GridIsEmpty())
        return summary;
    // Asked even with no row selected.
    if (!confirmed(c, app::Message(app::kMsgResetCounters))) {
        summary.end = EditEnd::Declined;
        return summary;
    }
    for (const std::size_t index : views::RecordsActedOn(c.grid, scope)) {
        // Only a changed counter is written, yet summary.reset counts every record walked,
        // including those already at zero.
        if (c.session.catalog[index][Field::Count] != kZeroCount)
            c.session.catalog[index].set(Field::Count, kZeroCount);
        ++summary.reset;
    }
    // Marked modified even when every counter was already zero.
    c.session.modified = true;
    c.refresher.refresh(kResetRefresh);
    summary.end = EditEnd::Done;
    return summary;
}

RemoveSummary MenuTreeDeleteClick(EditContext& context) {
    // Does nothing when selectAllRows is unset, so the command still runs over AllRows without
    // visible marks.
    selectAll(context);
    return ActionRemoveExecute(context, views::ActOn::AllRows);
}

DeleteSummary MenuTreeDeleteFilesClick(EditContext& context) {
    selectAll(context);
    return ActionFileDeleteExecute(context, views::ActOn::AllRows);
}

ResetSummary MenuTreeResetClick(EditContext& context) {
    selectAll(context);
    return ActionResetCounterExecute(context, views::ActOn::AllRows);
}

}  // namespace tunarium::edit
