/*
 * Implements the main window's start and close steps over Settings. The status from
 * readStartupConfiguration is what fitFirstStartLayout takes, so the reading must come before the
 * fitting. startupOpeningInput copies the open-default choice from the settings it is given. The
 * close query asks about unsaved changes, then writes the configuration.
 */
#include "core/commands/window_lifecycle.h"

#include <algorithm>
#include <utility>

namespace tunarium::commands {

settings::ReadStatus readStartupConfiguration(UserInteraction& ui,
                                              const std::filesystem::path& configurationFile,
                                              settings::Settings& settings) {
    // ReadConfiguration fills this with the details of a failure. It is used only in the warning
    // below.
    std::string problem;
    const settings::ReadStatus status =
        settings::ReadConfiguration(configurationFile, settings, &problem);
    // Only an unreadable file is reported; every other status returns without a message.
    if (status == settings::ReadStatus::Unreadable)
        ui.inform(app::MessageKind::Warning, "Cannot read the configuration file " +
                                                 configurationFile.string() + "\n" + problem +
                                                 "\nThe default settings are used.");
    return status;
}

void fitFirstStartLayout(settings::ReadStatus status, const FirstStartMeasures& measures,
                         settings::Settings& settings) {
    // A configuration that was read keeps its stored widths and tree size untouched.
    if (status == settings::ReadStatus::Read)
        return;
    // Both measures must be set. If either is missing, the column widths keep their defaults, but
    // the tree height below is still raised.
    if (measures.captionWidth && measures.cellWidth) {
        const auto widths = views::fittedColumnWidths(measures.captionWidth, measures.cellWidth);
        // Stored column i is grid column i + 1.
        for (std::size_t i = 0; i < settings::kStoredColumnCount; ++i)
            settings.ColumnWidth[i] = widths[i + 1];
    }
    // The larger value wins. For example, a default of 200 with a measured 180 stays 200.
    settings.PanelTree = std::max(settings.PanelTree, measures.treeHeight);
}

StartupOpeningInput startupOpeningInput(const settings::Settings& settings,
                                        std::vector<std::string> arguments,
                                        std::string currentDirectory) {
    StartupOpeningInput input;
    input.arguments = std::move(arguments);
    input.currentDirectory = std::move(currentDirectory);
    input.openDefault = settings.OpenDefault;
    input.defaultDatabase = settings.DefaultDatabase;
    return input;
}

CloseQueryResult FormCloseQuery(CatalogFileContext& context, const settings::Settings& settings,
                                const std::filesystem::path& configurationFile) {
    CloseQueryResult result;
    // The save question alone decides mayClose. The write below runs whatever the answer, Cancel
    // included.
    result.mayClose = AskSaveChanges(context);
    result.configurationError = settings::WriteConfiguration(configurationFile, settings);
    // The failure is shown but leaves mayClose as the question set it.
    if (result.configurationError)
        context.ui.inform(app::MessageKind::Error, *result.configurationError);
    return result;
}

}  // namespace tunarium::commands
