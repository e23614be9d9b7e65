// The window's file commands New, Open..., Save and Save as..., the save question they share
// with closing, and the choice of the catalog opened at start-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/commands/catalog_file_commands.h"
#include "core/commands/user_interaction.h"

namespace tunarium::commands {

// "Tunarium files (*.tdb)|*.TDB", default extension "tdb"; the file must exist.
app::FileDialogOptions openCatalogDialogOptions();
// Titled "Save Tunarium database", proposing "Tunarium.tdb" every time, asking before
// replacing a file.
app::FileDialogOptions saveCatalogDialogOptions();

// "Save changes to Database " + the current file name + "?".
std::string saveQuestionText(const app::Session& session);

// Asked only while the catalog is modified. Yes saves (through ActionSaveExecute) and goes on
// only when the catalog was saved, No goes on, Cancel abandons. Returns whether to go on.
bool AskSaveChanges(CatalogFileContext& context);

// New: after the save question, an empty catalog with no file name. False when abandoned.
bool ActionNewExecute(CatalogFileContext& context);
// Open...: after the save question, the open-file dialog and LoadCatalog. True when a catalog
// was loaded; every failure has been shown.
bool ActionLoadExecute(CatalogFileContext& context);
// Save: to the current file when it exists, else Save as. True when saved.
bool ActionSaveExecute(CatalogFileContext& context);
// Save as...: the save-file dialog and SaveCatalog, then the views are refreshed (tree and
// grid, no availability check) whether the dialog was confirmed or not. True when saved.
bool SaveasClick(CatalogFileContext& context);

// The catalog chosen at start-up.
enum class StartupCatalog { Argument, DefaultCatalog, NewCatalog };

struct StartupOpeningInput {
    std::vector<std::string> arguments;  // the command line without the program's name
    std::string currentDirectory;        // where a bare file name is looked for
    bool openDefault = false;            // the OpenDefault setting
    std::string defaultDatabase;         // the DefaultDatabase setting
    // Gives the grid's first data row its selected mark after a catalog was opened.
    std::function<void()> markFirstGridRow;
};

// The first argument when it names a catalog file (its last three characters are "tdb" in any
// letter case), a bare name taken from the current directory; else the default catalog when
// OpenDefault asks for it; else a new catalog. A named catalog that does not exist is reported
// (missingCatalogText) before the others are tried. An opened catalog is refreshed once more
// with every switch off and its first grid row marked. An empty catalog ends up unmodified.
StartupCatalog StartupOpening(CatalogFileContext& context, const StartupOpeningInput& input);

// "Unable to find file : " and the path of a catalog named on the command line.
std::string missingCatalogText(const std::string& path);

// The argument as a catalog path: nothing unless it ends in "tdb" in any letter case; a name
// without a folder part gets `currentDirectory` in front.
std::optional<std::string> catalogPathOfArgument(const std::string& argument,
                                                 const std::string& currentDirectory);

}  // namespace tunarium::commands
