// tunarium-cli edit and rename: the tag editor's and the rename dialog's "Change All" over the
// rows the list options select.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/edit_session.h"
#include "core/edit/rename_files.h"
#include "core/edit/tag_editor.h"
#include "core/edit/tag_fields.h"
#include "core/settings/configuration_file.h"
#include "core/text/name_list.h"

namespace tunarium::cli {
namespace {

// The names follow TagField's order, so an index found here casts straight to its field and also
// indexes TagLocks.
constexpr std::array<std::string_view, edit::kTagFieldCount> kTagFieldNames{
    "Title", "Artist", "Album", "Year", "Genre", "Comment", "Cover", "Disk", "Path"};

struct EditOptions {
    RowCommandOptions rows;
    // Each entry is one --set argument as typed, in command-line order.
    std::vector<std::string> sets;  // FIELD=VALUE
};

// The tag editor's first dialog gets "Change All" with the --set fields locked to their values;
// the questions get Cancel (the file's record is left as it was), and are reported afterwards.
class TagEditConsole : public ConsoleInteraction {
public:
    // Keeps the parsed --set values and the marks of which fields they fill. Messages go to
    // standard error.
    TagEditConsole(edit::TagFormValues values, edit::TagLocks locked)
        : ConsoleInteraction(std::cerr), values_(std::move(values)), locked_(locked) {}

    // Starts from the form's own values, the record's current fields, and overwrites only the
    // locked ones, so unlocked fields keep each record's value.
    edit::TagFormAnswer showTagForm(const edit::TagForm& form) override {
        edit::TagFormAnswer answer{edit::TagFormResult::ChangeAll, form.values, locked_};
        for (std::size_t i = 0; i < edit::kTagFieldCount; ++i) {
            const auto field = static_cast<edit::TagField>(i);
            if (locked_[i])
                edit::setFieldText(answer.values, field, edit::fieldText(values_, field));
        }
        return answer;
    }

    // Plain notices print whole through the base. Every other question is refused with Cancel and
    // prints nothing here, because runEdit reports the summary's problems afterwards.
    app::Answer ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) override {
        if (buttons == app::Buttons::Ok)
            return ConsoleInteraction::ask(kind, buttons, text);
        return app::Answer::Cancel;
    }

private:
    edit::TagFormValues values_;
    edit::TagLocks locked_;
};

// Case-insensitive, so "title" and "TITLE" both give 0. An unknown name gives nothing.
std::optional<std::size_t> tagFieldByName(std::string_view name) {
    for (std::size_t i = 0; i < kTagFieldNames.size(); ++i) {
        if (text::compareIgnoringCase(kTagFieldNames[i], name) == 0)
            return i;
    }
    return std::nullopt;
}

int runEdit(const EditOptions& options) {
    edit::TagFormValues values;
    edit::TagLocks locked{};
    // Every --set is checked before the catalog is loaded, so a bad field or genre returns 2
    // without reading it.
    for (const std::string& set : options.sets) {
        // The value is everything after the first '=', so "Comment=a=b" sets Comment to "a=b". A
        // missing '=' is treated like an unknown field.
        const std::size_t eq = set.find('=');
        const auto index =
            eq == std::string::npos ? std::nullopt : tagFieldByName(set.substr(0, eq));
        if (!index) {
            fail(
                "--set takes FIELD=VALUE with FIELD one of Title, Artist, Album, Year, Genre, "
                "Comment, Cover, Disk, Path: " +
                set);
            return kUsageError;
        }
        const auto field = static_cast<edit::TagField>(*index);
        const std::string value = set.substr(eq + 1);
        // A genre passes only if naming its looked-up position gives back the same text, ignoring
        // case, so a name outside the genre list is refused.
        if (field == edit::TagField::Genre &&
            text::compareIgnoringCase(edit::genreName(edit::genrePosition(value)), value) != 0) {
            fail("Unknown genre: " + value);
            return kUsageError;
        }
        // A folder typed without its closing "/" would never hold the record's file.
        edit::setFieldText(
            values, field,
            field == edit::TagField::Path && !value.empty() ? edit::folderWithSlash(value) : value);
        // A repeated --set for one field leaves the later value, since each one overwrites that
        // field's text.
        locked[*index] = true;
    }

    // open prints its own reason and returns 2 for bad list options, or 1 when the catalog or the
    // grid fails.
    EditSession loaded;
    if (const auto status = loaded.open(options.rows))
        return *status;
    TagEditConsole ui(values, locked);
    edit::EditContext context = loaded.context(ui);
    const edit::TagEditSummary summary =
        edit::ActionEditTagsExecute(context, views::ActOn::AllRows);
    // An empty selection ends with status 1 before any save, so the catalog file is left
    // untouched.
    if (summary.nothingSelected)
        return 1;
    // Any problem makes the exit status 1, including IoError, which prints nothing here.
    bool failed = false;
    for (const edit::TagEditProblem& problem : summary.problems) {
        failed = true;
        switch (problem.kind) {
            case edit::TagEditProblem::Kind::NotWritten:
                std::cerr << problem.file << ": " << problem.text << '\n';
                break;
            case edit::TagEditProblem::Kind::PathNotFound:
                std::cerr << problem.file << ": The file doesn't exists in specified path.\n";
                break;
            case edit::TagEditProblem::Kind::IoError:
                break;  // told by the walk's own message
        }
    }
    // The catalog is saved even when some files failed, so the records that did change are kept.
    if (!loaded.save(ui))
        return 1;
    // Changed= is printed only after the save worked.
    std::cout << "Changed=" << summary.changed << '\n';
    return failed ? 1 : 0;
}

struct RenameOptions {
    RowCommandOptions rows;
    std::string pattern;  // RenameCombo
    std::string check;    // RenameCheck
};

// The rename dialog's first showing gets "Change All" with the pattern as the settings hold it.
class RenameConsole : public GoOnConsole {
public:
    // Keeps the form's pattern and proposal as given, so --pattern and --check reach the rename
    // only through loaded.settings.
    edit::RenameFormAnswer showRenameForm(const edit::RenameForm& form) override {
        return {edit::RenameFormResult::ChangeAll, form.pattern, form.proposal};
    }
};

// An empty --pattern or --check means the configuration's value. A given one must pass the
// settings check: for example "130" is Artist, Title, None.
int runRename(const RenameOptions& options) {
    if (!options.pattern.empty() && !settings::isValidRenameCombo(options.pattern)) {
        fail(
            "--pattern takes three digits from 0 to 4 (None, Artist, Album, Title, Track "
            "Number): " +
            options.pattern);
        return kUsageError;
    }
    if (!options.check.empty() && !settings::isValidRenameCheck(options.check)) {
        fail("--check takes four of 1 and 0 (parts one to three, underscores): " + options.check);
        return kUsageError;
    }
    const auto configuration = settings::configurationFilePath();
    settings::Settings stored;
    // Only the Unreadable status stops the command. An empty configuration path skips reading and
    // leaves the defaults.
    if (!configuration.empty() &&
        settings::ReadConfiguration(configuration, stored) == settings::ReadStatus::Unreadable)
        return fail("Cannot read " + configuration.string());

    EditSession loaded;
    if (const auto status = loaded.open(options.rows))
        return *status;
    // The stored settings replace the session's before the command-line overrides, so the rename
    // sees the configuration plus --pattern and --check.
    loaded.settings = stored;
    if (!options.pattern.empty())
        loaded.settings.RenameCombo = options.pattern;
    if (!options.check.empty())
        loaded.settings.RenameCheck = options.check;

    RenameConsole ui;
    edit::EditContext context = loaded.context(ui);
    const edit::RenameSummary summary =
        edit::ActionFileRenameExecute(context, views::ActOn::AllRows);
    if (summary.nothingSelected)
        return 1;
    // The save comes before the counts are printed and runs whether or not some files failed, so
    // the renames that worked are recorded.
    const bool saved = loaded.save(ui);
    std::cout << "Renamed=" << summary.renamed << "\nFailed=" << summary.failures.size() << '\n';
    // The pattern is kept only when every file took its name.
    if (summary.failures.empty() && !configuration.empty() &&
        (loaded.settings.RenameCombo != stored.RenameCombo ||
         loaded.settings.RenameCheck != stored.RenameCheck)) {
        stored.RenameCombo = loaded.settings.RenameCombo;
        stored.RenameCheck = loaded.settings.RenameCheck;
        // Only the two rename keys are copied, so every other value read from the file is written
        // back as it was.
        if (const auto error = settings::WriteConfiguration(configuration, stored))
            return fail(*error);
    }
    // Status 0 needs both a saved catalog and no failed rename. A failed configuration write has
    // already returned 1.
    return saved && summary.failures.empty() ? 0 : 1;
}

}  // namespace

// Each subcommand's options live in a shared_ptr. The parser writes into it and the run lambda,
// which outlives this function, reads it later.
void addEditCommands(CLI::App& app, CommandList& commands) {
    auto editOptions = std::make_shared<EditOptions>();
    CLI::App* editApp = app.add_subcommand(
        "edit", "Write tag and record fields of the rows the list options select (Change All)");
    addRowCommandArguments(*editApp, editOptions->rows);
    // --set may repeat, one FIELD=VALUE each, and at least one is required.
    editApp
        ->add_option("--set", editOptions->sets,
                     "FIELD=VALUE, FIELD one of Title, Artist, Album, Year, Genre, Comment, "
                     "Cover, Disk, Path; other fields keep each record's value")
        ->required();
    commands.push_back({editApp, [editOptions] { return runEdit(*editOptions); }});

    auto renameOptions = std::make_shared<RenameOptions>();
    CLI::App* renameApp = app.add_subcommand(
        "rename", "Rename the files of the rows the list options select after their tags");
    addRowCommandArguments(*renameApp, renameOptions->rows);
    renameApp->add_option("--pattern", renameOptions->pattern,
                          "Three parts, each 0 None, 1 Artist, 2 Album, 3 Title, 4 Track Number "
                          "(default: RenameCombo of the configuration)");
    renameApp->add_option("--check", renameOptions->check,
                          "Four of 1/0: parts one to three used, underscores for spaces "
                          "(default: RenameCheck of the configuration)");
    commands.push_back({renameApp, [renameOptions] { return runRename(*renameOptions); }});
}

}  // namespace tunarium::cli
