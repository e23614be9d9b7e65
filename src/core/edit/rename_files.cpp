/*
 * Renames the files of the records a command acts on, building each new name from the record's
 * tags through a rename pattern taken from the settings. Each file goes through the rename dialog
 * until the user picks Change All, and the dialog's pattern carries over to later files.
 * renameInFolder performs the rename; success updates the record's Filename, failure is recorded
 * and may ask whether to go on. Every run, cancelled or not, clears the scan's findings, marks the
 * session modified and refreshes.
 */
#include "core/edit/rename_files.h"

#include "core/app/messages.h"
#include "core/edit/rename_in_folder.h"
#include "core/edit/rename_names.h"

namespace tunarium::edit {
namespace {

using app::Answer;
using catalog::Field;

RenameSubject subjectOf(const catalog::Record& record, int sequence) {
    RenameSubject s;
    s.artist = record[Field::Artist];
    s.album = record[Field::Album];
    s.title = record[Field::Title];
    s.filename = record[Field::Filename];
    s.sequence = sequence;
    return s;
}

}  // namespace

std::string renameFailureText(const std::string& filename) {
    std::string text(app::Message(app::kMsgUnableToRename));
    text += filename;
    text += '.';
    text += app::Message(app::kMsgIsItOnCd);
    return text;
}

RenameSummary ActionFileRenameExecute(EditContext& c, views::ActOn scope) {
    RenameSummary summary;
    const std::vector<std::size_t> records = views::RecordsActedOn(c.grid, scope);
    if (records.empty()) {
        c.messages.inform(app::MessageKind::Error, app::Message(app::kMsgNothingSelected));
        summary.nothingSelected = true;
        return summary;
    }
    RenamePattern pattern = patternOf(c.settings.RenameCombo, c.settings.RenameCheck);
    bool changeAll = false;
    bool quietFailures = false;
    int sequence = 0;
    for (const std::size_t index : records) {
        // The sequence follows walk order from 1, so the third file walked gets 3 whatever its
        // record index.
        const RenameSubject subject = subjectOf(c.session.catalog[index], ++sequence);
        std::string newName = GenerateExecute(subject, pattern);
        if (!changeAll) {
            const RenameFormAnswer answer =
                c.renameForm.showRenameForm({subject, pattern, newName});
            // Taken back even on Cancel; the cancelled check at the end keeps it out of the
            // settings.
            pattern = answer.pattern;
            if (answer.result == RenameFormResult::Cancel) {
                summary.cancelled = true;
                break;
            }
            changeAll = answer.result == RenameFormResult::ChangeAll;
            // Only a name from the dialog passes through TogliInvalidi; under Change All the
            // generated name is used as it stands.
            newName = TogliInvalidi(answer.newName);
        }
        const std::string folder(c.session.catalog[index][Field::Path]);
        // renameInFolder returns an error_code, so false means the rename succeeded.
        if (!renameInFolder(c.files, folder, subject.filename, newName)) {
            c.session.catalog[index].set(Field::Filename, newName);
            ++summary.renamed;
            continue;
        }
        const std::string text = renameFailureText(subject.filename);
        summary.failures.push_back(
            {index, subject.filename, newName, text.substr(0, text.find('\n'))});
        if (quietFailures)
            continue;
        const Answer answer =
            c.messages.ask(app::MessageKind::Error, app::Buttons::OkCancelAll, text);
        if (answer == Answer::All)
            quietFailures = true;
        if (answer == Answer::Cancel) {
            summary.cancelled = true;
            break;
        }
    }
    if (!summary.cancelled) {
        c.settings.RenameCombo = renameComboOf(pattern);
        c.settings.RenameCheck = renameCheckOf(pattern);
    }
    c.session.justFoundOnDisk.clear();  // a scan's findings name the files as they were
    c.session.modified = true;
    c.refresher.refresh(kRenameRefresh);
    return summary;
}

RenameSummary MenuTreeRenameClick(EditContext& context) {
    if (context.selectAllRows)
        context.selectAllRows();
    return ActionFileRenameExecute(context, views::ActOn::AllRows);
}

}  // namespace tunarium::edit
