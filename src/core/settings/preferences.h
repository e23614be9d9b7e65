// What the preferences dialog edits, copied into its controls and back, and what OK applies.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/app/file_choice.h"
#include "core/app/refresh.h"
#include "core/settings/settings.h"

namespace tunarium::settings {

struct Preferences {
    ColumnFlags ColumnVisible{};              // Check1 to Check12
    std::string WinampPath;                   // EditWinamp, as typed
    std::string SoniquePath;                  // EditSonique, as typed
    std::string DefaultDatabase;              // EditDefaultDatabase, set only by browsing
    Player DefaultPlayer = Player::plWinamp;  // the CheckWinamp / CheckSonique radio pair
    bool OpenDefault = false;
    bool AutoCd = false;
    bool AutoNetwork = false;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

Preferences preferencesOf(const Settings& settings);
// Nothing is validated: empty paths and paths to missing files are stored as they are.
void applyPreferences(const Preferences& preferences, Settings& settings);

// The "Browse..." buttons: choosing a player's executable also selects that player, and
// choosing a default catalog ticks "Open this DB at Startup".
void useBrowsedWinamp(Preferences& preferences, std::string executable);
void useBrowsedSonique(Preferences& preferences, std::string executable);
void useBrowsedDefaultDatabase(Preferences& preferences, std::string catalogFile);
app::FileDialogOptions defaultDatabaseDialogOptions();

// After OK the grid is refilled to show the new column visibility; the enabling step hands
// the new AutoCd to the CD watcher.
inline constexpr app::RefreshSwitches kPreferencesRefresh{false, true, false};

// Why the dialog's values cannot be taken (a path holding a line break, which would inject
// settings into the file), to be shown in the dialog; nothing when they can.
std::optional<std::string> preferencesProblem(const Preferences& preferences);

struct PreferencesApplied {
    std::optional<std::string> refused;     // preferencesProblem: nothing applied or written
    std::optional<std::string> writeError;  // shown to the user; the settings stay applied
    app::RefreshSwitches refresh = kPreferencesRefresh;
};

// OK: copies the dialog's values into the settings and writes the configuration file at once,
// unless preferencesProblem refuses them.
PreferencesApplied confirmPreferences(const Preferences& preferences, Settings& settings,
                                      const std::filesystem::path& configurationFile);

}  // namespace tunarium::settings
