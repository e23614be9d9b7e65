/*
 * Copies view options, column layout and sort column between the stored Settings and the MainView
 * in both directions. applySettingsToView starts from the view's current settings, so fields that
 * are not stored keep their values; storeViewInSettings is its inverse. OptionsConfirmed first
 * stores the live view, then applies the confirmed preferences and refreshes.
 */
#include "core/commands/view_settings.h"

#include <cstddef>

namespace tunarium::commands {
namespace {

using settings::FileCheckMode;

// Stored column i is grid column i + 1.
constexpr std::size_t gridColumn(std::size_t stored) {
    // Grid column 0 is left out of the stored arrays; for example, stored column 2 sets grid
    // column 3.
    return stored + 1;
}

}  // namespace

void applySettingsToView(const settings::Settings& settings, views::MainView& view) {
    views::ViewSettings applied = view.viewSettings();
    views::ViewOptions& options = applied.options;
    // The three-valued FileCheckMode becomes two flags with at most one set; None clears both.
    options.showOnlyAvailable = settings.ShowOnlyAvailable == FileCheckMode::ShowOnlyAvailable;
    options.differentIcons = settings.ShowOnlyAvailable == FileCheckMode::DifferentIcons;
    options.autoSort = settings.AutoSort;
    options.showDetails = settings.ShowDetails;
    options.autoCd = settings.AutoCd;

    applyColumnSettings(settings, applied.columns);
    applied.sortColumn = settings.SortColumn;
    view.applyViewSettings(applied);
}

void applyColumnSettings(const settings::Settings& settings, views::ColumnLayout& columns) {
    for (std::size_t i = 0; i < settings::kStoredColumnCount; ++i) {
        columns.widths[gridColumn(i)] = settings.ColumnWidth[i];
        columns.visible[gridColumn(i)] = settings.ColumnVisible[i];
    }
}

void storeViewInSettings(const views::MainView& view, settings::Settings& settings) {
    const views::ViewSettings stored = view.viewSettings();
    const views::ViewOptions& options = stored.options;
    // If both flags are set, showOnlyAvailable wins and DifferentIcons is lost.
    settings.ShowOnlyAvailable = options.showOnlyAvailable ? FileCheckMode::ShowOnlyAvailable
                                 : options.differentIcons  ? FileCheckMode::DifferentIcons
                                                           : FileCheckMode::None;
    settings.AutoSort = options.autoSort;
    settings.ShowDetails = options.showDetails;
    settings.AutoCd = options.autoCd;

    const views::ColumnLayout& columns = stored.columns;
    for (std::size_t i = 0; i < settings::kStoredColumnCount; ++i) {
        settings.ColumnWidth[i] = columns.widths[gridColumn(i)];
        settings.ColumnVisible[i] = columns.visible[gridColumn(i)];
    }
    settings.SortColumn = stored.sortColumn;
}

settings::PreferencesApplied OptionsConfirmed(const settings::Preferences& preferences,
                                              settings::Settings& settings, views::MainView& view,
                                              UserInteraction& ui,
                                              const std::filesystem::path& configurationFile) {
    // Storing first puts the view as the user left it into the settings before confirmPreferences
    // merges the preferences and writes the file.
    storeViewInSettings(view, settings);
    settings::PreferencesApplied applied =
        settings::confirmPreferences(preferences, settings, configurationFile);
    // A refused confirmation shows its reason and leaves the view untouched; a write error is only
    // shown, and the new settings are still applied and refreshed.
    if (applied.refused) {
        ui.inform(app::MessageKind::Error, *applied.refused);
        return applied;
    }
    if (applied.writeError)
        ui.inform(app::MessageKind::Error, *applied.writeError);
    applySettingsToView(settings, view);
    view.refresh(applied.refresh);
    return applied;
}

}  // namespace tunarium::commands
