/*
 * Moves the preferences dialog's values between Settings and Preferences, and carries out OK.
 * preferencesOf fills the dialog from the settings. The useBrowsed functions record a browsed file
 * and also select what goes with it. confirmPreferences first checks the three path texts for line
 * breaks, then copies the values back with applyPreferences and writes the configuration file. A
 * refusal leaves both the settings and the file untouched.
 */
#include "core/settings/preferences.h"

#include <utility>

#include "core/settings/configuration_file.h"

namespace tunarium::settings {

// Copies only the eight fields the dialog edits; column widths, window bounds and the other
// settings stay out of Preferences.
Preferences preferencesOf(const Settings& s) {
    Preferences p;
    p.ColumnVisible = s.ColumnVisible;
    p.WinampPath = s.WinampPath;
    p.SoniquePath = s.SoniquePath;
    p.DefaultDatabase = s.DefaultDatabase;
    p.DefaultPlayer = s.DefaultPlayer;
    p.OpenDefault = s.OpenDefault;
    p.AutoCd = s.AutoCd;
    p.AutoNetwork = s.AutoNetwork;
    return p;
}

// Writes back the same eight fields preferencesOf copied, so confirming unchanged preferences
// leaves the settings equal to what they were.
void applyPreferences(const Preferences& p, Settings& s) {
    s.ColumnVisible = p.ColumnVisible;
    s.WinampPath = p.WinampPath;
    s.SoniquePath = p.SoniquePath;
    s.DefaultDatabase = p.DefaultDatabase;
    s.DefaultPlayer = p.DefaultPlayer;
    s.OpenDefault = p.OpenDefault;
    s.AutoCd = p.AutoCd;
    s.AutoNetwork = p.AutoNetwork;
}

void useBrowsedWinamp(Preferences& p, std::string executable) {
    p.WinampPath = std::move(executable);
    p.DefaultPlayer = Player::plWinamp;
}

void useBrowsedSonique(Preferences& p, std::string executable) {
    p.SoniquePath = std::move(executable);
    p.DefaultPlayer = Player::plSonique;
}

void useBrowsedDefaultDatabase(Preferences& p, std::string catalogFile) {
    p.DefaultDatabase = std::move(catalogFile);
    p.OpenDefault = true;
}

app::FileDialogOptions defaultDatabaseDialogOptions() {
    app::FileDialogOptions options;
    options.defaultExtension = "tdb";
    options.filter = "Tunarium files (*.tdb)|*.TDB";
    return options;
}

std::optional<std::string> preferencesProblem(const Preferences& p) {
    // Only these three free-text paths are checked, in this order, and the first one holding CR or
    // LF names the refusal; with breaks in both SoniquePath and DefaultDatabase, SoniquePath is
    // reported.
    const std::pair<std::string_view, const std::string*> paths[] = {
        {"WinampPath", &p.WinampPath},
        {"SoniquePath", &p.SoniquePath},
        {"DefaultDatabase", &p.DefaultDatabase}};
    for (const auto& [key, value] : paths) {
        if (holdsLineBreak(*value))
            return lineBreakRefusal(key);
    }
    return std::nullopt;
}

PreferencesApplied confirmPreferences(const Preferences& preferences, Settings& settings,
                                      const std::filesystem::path& configurationFile) {
    if (auto problem = preferencesProblem(preferences)) {
        PreferencesApplied refused;
        refused.refused = std::move(problem);
        // A refused OK changes nothing, so no part of the window is refreshed.
        refused.refresh = app::kRefreshNone;
        return refused;
    }
    applyPreferences(preferences, settings);
    PreferencesApplied applied;
    // The refresh keeps its default kPreferencesRefresh here even when the write fails, since the
    // new values are already in the settings.
    applied.writeError = WriteConfiguration(configurationFile, settings);
    return applied;
}

}  // namespace tunarium::settings
