/*
 * Implements the catalog file commands on a CatalogFileContext. New and Open first go through
 * AskSaveChanges. Save writes to the current file only when it exists, otherwise it falls back to
 * Save as. LoadCatalog and SaveCatalog do the reading and writing. StartupOpening tries a catalog
 * named by the first argument, then the default database, then a new catalog, and refreshes and
 * marks the grid when one opened.
 */
#include "core/commands/file_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/app/messages.h"

namespace tunarium::commands {
namespace {

constexpr std::string_view kCatalogExtension = "tdb";

// "<caption> (*.tdb)|*." followed by the extension in upper case.
std::string catalogFilter(std::string_view caption) {
    std::string upper(kCatalogExtension);
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string filter(caption);
    filter.append(" (*.").append(kCatalogExtension).append(")|*.").append(upper);
    return filter;
}

// An empty path is never an existing file, so a catalog with no file name always goes to Save as;
// the error_code overloads report filesystem errors instead of throwing, and a failed exists call
// counts as missing.
bool isExistingFile(const std::string& path) {
    if (path.empty())
        return false;
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
}

// An opened catalog is shown once more with every switch off, its first row marked.
void showOpenedCatalog(CatalogFileContext& context, const StartupOpeningInput& input) {
    context.refresher.refresh(app::kRefreshNone);
    if (input.markFirstGridRow)
        input.markFirstGridRow();
}

}  // namespace

app::FileDialogOptions openCatalogDialogOptions() {
    app::FileDialogOptions options;
    options.defaultExtension = kCatalogExtension;
    options.filter = catalogFilter("Tunarium files");
    options.mustExist = true;
    return options;
}

app::FileDialogOptions saveCatalogDialogOptions() {
    app::FileDialogOptions options;
    options.title = "Save Tunarium database";
    options.defaultExtension = kCatalogExtension;
    options.filter = catalogFilter("Tunarium Files");
    options.proposedName = "Tunarium.tdb";
    options.confirmOverwrite = true;
    return options;
}

std::string saveQuestionText(const app::Session& session) {
    std::string text(app::Message(app::kMsgSaveChanges));
    text.append(session.currentFileName).append("?");
    return text;
}

// An unmodified catalog needs no question; any answer other than Yes or No, including closing the
// box, abandons the command.
bool AskSaveChanges(CatalogFileContext& context) {
    if (!context.session.modified)
        return true;
    switch (context.ui.ask(app::MessageKind::Confirmation, app::Buttons::YesNoCancel,
                           saveQuestionText(context.session))) {
        case app::Answer::Yes:
            // A save that was cancelled or failed (its failure was shown) stops the command as
            // Cancel would: going on would drop the very records the user asked to keep.
            return ActionSaveExecute(context);
        case app::Answer::No:
            return true;
        default:
            return false;
    }
}

bool ActionNewExecute(CatalogFileContext& context) {
    if (!AskSaveChanges(context))
        return false;
    // Playlists, catalog, modified flag and file name are all reset before the views refresh, so
    // the tree and grid show the empty catalog and the next command asks no save question.
    app::ScopedBusyCursor busy(context.ui);
    app::Session& session = context.session;
    session.playlistNames.clear();
    session.catalog.clear();
    session.modified = false;
    session.currentFileName.clear();
    context.refresher.refresh(app::kRefreshViews);
    return true;
}

bool ActionLoadExecute(CatalogFileContext& context) {
    if (!AskSaveChanges(context))
        return false;
    const auto path = context.ui.chooseOpenFile(openCatalogDialogOptions());
    // A cancelled open dialog returns false without loading, but the save question was already
    // answered, so a Yes there has saved the catalog even when opening is abandoned.
    if (!path)
        return false;
    return LoadCatalog(context, *path);
}

bool ActionSaveExecute(CatalogFileContext& context) {
    // A current file that was deleted or moved, or that names a directory, sends the save to the
    // Save as dialog instead of writing to that path.
    if (isExistingFile(context.session.currentFileName))
        return SaveCatalog(context, context.session.currentFileName);
    return SaveasClick(context);
}

bool SaveasClick(CatalogFileContext& context) {
    bool saved = false;
    if (const auto path = context.ui.chooseSaveFile(saveCatalogDialogOptions()))
        saved = SaveCatalog(context, *path);
    context.refresher.refresh(app::kRefreshViews);
    return saved;
}

std::optional<std::string> catalogPathOfArgument(const std::string& argument,
                                                 const std::string& currentDirectory) {
    // An argument shorter than the extension cannot end in it; only the last three characters are
    // compared, so "A.TDB" qualifies, and so does a name such as "mytdb" with no dot.
    if (argument.size() < kCatalogExtension.size())
        return std::nullopt;
    std::string tail = argument.substr(argument.size() - kCatalogExtension.size());
    std::ranges::transform(tail, tail.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail != kCatalogExtension)
        return std::nullopt;
    // A name with any folder part, relative or absolute, is used as given. A bare name is joined
    // to currentDirectory with a single slash: "a.tdb" in "/home/u" becomes "/home/u/a.tdb", and
    // an empty directory gives "/a.tdb".
    if (std::filesystem::path(argument).has_parent_path())
        return argument;
    std::string path = currentDirectory;
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    return path + argument;
}

std::string missingCatalogText(const std::string& path) {
    return "Unable to find file : " + path;
}

StartupCatalog StartupOpening(CatalogFileContext& context, const StartupOpeningInput& input) {
    StartupCatalog opened = StartupCatalog::NewCatalog;
    auto argumentPath = input.arguments.empty() ? std::nullopt
                                                : catalogPathOfArgument(input.arguments.front(),
                                                                        input.currentDirectory);
    // A catalog the user named that is not there is said so, rather than silently replaced.
    if (argumentPath && !isExistingFile(*argumentPath)) {
        context.ui.inform(app::MessageKind::Error, missingCatalogText(*argumentPath));
        // Dropping the path sends the chain below on to the default catalog or a new one.
        argumentPath.reset();
    }
    // A named catalog that fails to load also falls through to the default; when neither opens,
    // ActionNewExecute asks the save question only if the session is already modified.
    if (argumentPath && LoadCatalog(context, *argumentPath)) {
        showOpenedCatalog(context, input);
        opened = StartupCatalog::Argument;
    } else if (input.openDefault && LoadCatalog(context, input.defaultDatabase)) {
        showOpenedCatalog(context, input);
        opened = StartupCatalog::DefaultCatalog;
    } else {
        ActionNewExecute(context);
    }
    // Whichever branch ran, an empty catalog is left unmodified, so quitting straight after
    // start-up asks no save question.
    if (context.session.catalog.empty())
        context.session.modified = false;
    return opened;
}

}  // namespace tunarium::commands
