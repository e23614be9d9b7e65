// Carrying the settings the views read (View menu ticks, AutoCd, columns, sort column) between
// the configuration's Settings and the main view: into the view after the configuration was read
// or the preferences were confirmed, and back before the configuration is written.
#pragma once

#include <filesystem>

#include "core/commands/user_interaction.h"
#include "core/settings/preferences.h"
#include "core/settings/settings.h"
#include "core/views/main_view.h"

namespace tunarium::commands {

// Column widths and visibility of grid columns 1 to 12, the "File Check" pair, "Auto Sort
// Grid", "Show Details", AutoCd and the sort column. Runs no refresh: the caller's next
// pipeline run (or the start-up opening) shows them.
void applySettingsToView(const settings::Settings& settings, views::MainView& view);

// Column widths and visibility of grid columns 1 to 12 from the settings; the others stay.
void applyColumnSettings(const settings::Settings& settings, views::ColumnLayout& columns);

// The inverse: what the user changed through the views (column widths, menu ticks, the sort
// column) goes into the settings. Window geometry and panel sizes are the window's to fill.
void storeViewInSettings(const views::MainView& view, settings::Settings& settings);

// The preferences dialog closed with OK (OptionsClick): the view's own settings are taken first
// so that the file written at once holds them, then the dialog's values are applied and written,
// a write failure is shown, and the grid is refilled with the new columns while the enabling
// step hands the new AutoCd to the disc watcher.
settings::PreferencesApplied OptionsConfirmed(const settings::Preferences& preferences,
                                              settings::Settings& settings, views::MainView& view,
                                              UserInteraction& ui,
                                              const std::filesystem::path& configurationFile);

}  // namespace tunarium::commands
