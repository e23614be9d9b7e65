// tunarium-cli remove, delete and reset: records taken out, files deleted, counters set back,
// for the rows the list options select.
#include <iostream>
#include <memory>
#include <string>

#include "cli/cli_command.h"
#include "cli/edit_session.h"
#include "core/edit/remove_delete_reset.h"
#include "core/edit/take_out_records.h"

namespace tunarium::cli {
namespace {

// The row options plus --yes. Without --yes, delete lists the files and changes nothing.
struct DeleteOptions {
    RowCommandOptions rows;
    bool yes = false;
};

int runRemove(const RowCommandOptions& options) {
    EditSession loaded;
    if (const auto status = loaded.open(options))
        return *status;
    GoOnConsole ui;
    edit::EditContext context = loaded.context(ui);
    const edit::RemoveSummary summary = edit::ActionRemoveExecute(context, views::ActOn::AllRows);
    // The catalog is saved only when the edit ended as Done. Any other end leaves the file
    // unsaved, yet the count is still printed and the status is 0.
    if (summary.end == edit::EditEnd::Done && !loaded.save(ui))
        return 1;
    std::cout << "Removed=" << summary.removed << '\n';
    return 0;
}

// Without --yes: the files that would be deleted, one full name a line, and nothing changed.
int listDeletions(EditSession& loaded) {
    // The whole list is built first and written at once, so a failed write shows once in the
    // stream state checked at the end.
    std::string out;
    for (const std::size_t index :
         edit::workList(views::RecordsActedOn(loaded.grid, views::ActOn::AllRows))) {
        const catalog::Record& record = loaded.session.catalog[index];
        // The full name is Path followed directly by Filename, with nothing put between them and
        // no escaping.
        out += record[catalog::Field::Path];
        out += record[catalog::Field::Filename];
        out += '\n';
    }
    std::cout << out << std::flush;
    return std::cout ? 0 : fail("Unable to write to standard output.");
}

int runDelete(const DeleteOptions& options) {
    EditSession loaded;
    if (const auto status = loaded.open(options.rows))
        return *status;
    // Returns before any edit context exists, so neither the catalog nor a file on disk is
    // touched.
    if (!options.yes)
        return listDeletions(loaded);
    GoOnConsole ui;
    edit::EditContext context = loaded.context(ui);
    const edit::DeleteSummary summary =
        edit::ActionFileDeleteExecute(context, views::ActOn::AllRows);
    // Unlike remove and reset, an end other than Done is a failure here: status 1 and nothing is
    // printed.
    if (summary.end != edit::EditEnd::Done)
        return 1;
    if (!loaded.save(ui))
        return 1;
    std::cout << "Deleted=" << summary.deleted.size() << "\nFailed=" << summary.failures.size()
              << '\n';
    // Any single failed file makes the status 1, even though the others were deleted and the
    // catalog saved. For example, Deleted=3 with Failed=1 gives 1.
    return summary.failures.empty() ? 0 : 1;
}

int runReset(const RowCommandOptions& options) {
    EditSession loaded;
    if (const auto status = loaded.open(options))
        return *status;
    GoOnConsole ui;
    edit::EditContext context = loaded.context(ui);
    const edit::ResetSummary summary =
        edit::ActionResetCounterExecute(context, views::ActOn::AllRows);
    // As in remove: there is no save unless the edit ended as Done, and the count is printed with
    // status 0 either way.
    if (summary.end == edit::EditEnd::Done && !loaded.save(ui))
        return 1;
    std::cout << "Reset=" << summary.reset << '\n';
    return 0;
}

}  // namespace

void addRemoveCommands(CLI::App& app, CommandList& commands) {
    // Each subcommand's options sit in a shared_ptr captured by its run lambda. The values CLI11
    // parses into them therefore outlive this function and are read only when the command runs.
    auto removeOptions = std::make_shared<RowCommandOptions>();
    CLI::App* removeApp = app.add_subcommand(
        "remove",
        "Take the records of the rows the list options select out of the catalog "
        "(their files stay)");
    addRowCommandArguments(*removeApp, *removeOptions);
    commands.push_back({removeApp, [removeOptions] { return runRemove(*removeOptions); }});

    auto deleteOptions = std::make_shared<DeleteOptions>();
    CLI::App* deleteApp = app.add_subcommand(
        "delete",
        "Delete the files of the rows the list options select and take their records "
        "out; without --yes only list the files");
    // delete takes the same row arguments through its rows member and adds only --yes.
    addRowCommandArguments(*deleteApp, deleteOptions->rows);
    deleteApp->add_flag("--yes", deleteOptions->yes, "Really delete the files");
    commands.push_back({deleteApp, [deleteOptions] { return runDelete(*deleteOptions); }});

    auto resetOptions = std::make_shared<RowCommandOptions>();
    CLI::App* resetApp = app.add_subcommand(
        "reset", "Set the play counters of the rows the list options select back to 0");
    addRowCommandArguments(*resetApp, *resetOptions);
    commands.push_back({resetApp, [resetOptions] { return runReset(*resetOptions); }});
}

}  // namespace tunarium::cli
