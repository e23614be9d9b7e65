/*
 * Tests how the full Settings and the smaller Preferences edited in a dialog pass values to each
 * other. preferencesOf copies the dialog's fields out of the settings, and applyPreferences copies
 * them back without touching any field the dialog lacks. Each useBrowsed helper sets a path
 * together with the choice that the path implies. confirmPreferences checks preferencesProblem
 * first, then applies the preferences, writes the configuration file and reports which views to
 * refresh. A refusal leaves both the settings and the file unchanged, while a failed write still
 * applies the preferences.
 */
#include "core/settings/preferences.h"

#include <gtest/gtest.h>

#include "core/settings/configuration_text.h"
#include "support/temp_dir.h"

namespace tunarium::settings {
namespace {

using testing::readFile;
using testing::TempDir;

TEST(Preferences, CopiedOutAndBackLeavesEverythingElseAlone) {
    Settings s;
    s.WinampPath = "/w";
    s.DefaultPlayer = Player::plSonique;
    s.ColumnWidth[0] = 99;
    s.AutoSort = true;
    Preferences p = preferencesOf(s);
    EXPECT_EQ(p.WinampPath, "/w");
    EXPECT_EQ(p.DefaultPlayer, Player::plSonique);
    // AutoCd was never set above, so this true comes from a default Settings.
    EXPECT_TRUE(p.AutoCd);

    p.ColumnVisible[2] = false;
    p.AutoNetwork = true;
    // An emptied path must come back empty too; the final comparison covers it along with every
    // other edited field.
    p.SoniquePath = "";
    Settings changed = s;
    applyPreferences(p, changed);
    EXPECT_FALSE(changed.ColumnVisible[2]);
    EXPECT_TRUE(changed.AutoNetwork);
    EXPECT_EQ(changed.ColumnWidth[0], 99);
    EXPECT_TRUE(changed.AutoSort);
    // Reading the changed settings out again gives exactly the edited preferences, so no field is
    // lost or altered on the way in.
    EXPECT_EQ(preferencesOf(changed), p);
}

TEST(Preferences, BrowsingSelectsThePlayerAndTicksOpenAtStartup) {
    Settings s;
    s.DefaultPlayer = Player::plSonique;
    Preferences p = preferencesOf(s);
    useBrowsedWinamp(p, "/usr/bin/audacious");
    EXPECT_EQ(p.WinampPath, "/usr/bin/audacious");
    // Browsing for a player's path also makes that player the default, replacing the plSonique set
    // above.
    EXPECT_EQ(p.DefaultPlayer, Player::plWinamp);
    useBrowsedSonique(p, "/opt/sonique");
    EXPECT_EQ(p.DefaultPlayer, Player::plSonique);
    useBrowsedDefaultDatabase(p, "/music/all.tdb");
    EXPECT_TRUE(p.OpenDefault);
    EXPECT_EQ(p.DefaultDatabase, "/music/all.tdb");
    // The browsed values stay in the Preferences copy until confirmPreferences applies them.
    EXPECT_EQ(s.DefaultDatabase, "");  // nothing reaches the settings before OK

    const auto options = defaultDatabaseDialogOptions();
    EXPECT_EQ(options.defaultExtension, "tdb");
    EXPECT_EQ(options.filter, "Tunarium files (*.tdb)|*.TDB");
}

TEST(Preferences, ConfirmingWritesTheFileAtOnceAndRefillsTheGrid) {
    TempDir dir;
    const auto file = dir / "Tunarium.ini";
    Settings s;
    Preferences p = preferencesOf(s);
    p.ColumnVisible[2] = false;
    const auto applied = confirmPreferences(p, s, file);
    EXPECT_EQ(applied.writeError, std::nullopt);
    // Hiding a column sets only the second of the three refresh switches.
    EXPECT_EQ(applied.refresh, (app::RefreshSwitches{false, true, false}));
    EXPECT_FALSE(s.ColumnVisible[2]);
    // The file ends its lines with CRLF and writes each column's visibility as 0 or 1 under the
    // column key with a v prefix.
    EXPECT_NE(readFile(file).find("\r\nvTitle=0\r\n"), std::string::npos);

    // A regular file named blocker stands where a folder is needed, so Tunarium.ini cannot be
    // created under it.
    const auto blocked = dir.write("blocker", "x") / "Tunarium.ini";
    p.AutoCd = false;
    const auto failed = confirmPreferences(p, s, blocked);
    EXPECT_TRUE(failed.writeError.has_value());
    EXPECT_FALSE(s.AutoCd);  // applied all the same
}

TEST(Preferences, APathWithALineBreakIsRefusedAndNothingWritten) {
    TempDir dir;
    const auto file = dir.write("Tunarium.ini", "kept");
    Settings s;
    Preferences p = preferencesOf(s);
    // A folder name chosen by browsing can hold one.
    useBrowsedDefaultDatabase(p, "/music/x\nOpenDefault=True/a.tdb");
    // The problem names the key whose value holds the break; in a key=value file the text after
    // the break would read as a line of its own.
    EXPECT_EQ(preferencesProblem(p), "The value of DefaultDatabase cannot hold a line break.");
    const PreferencesApplied applied = confirmPreferences(p, s, file);
    EXPECT_EQ(applied.refused, preferencesProblem(p));
    // The refusal comes before anything is applied, so the settings still equal a default
    // Settings.
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(readFile(file), "kept");

    p = preferencesOf(s);
    // A lone carriage return counts as a line break as well.
    p.WinampPath = "/usr/bin/vlc\r";
    EXPECT_EQ(preferencesProblem(p), "The value of WinampPath cannot hold a line break.");
    p.WinampPath = "/usr/bin/vlc";
    EXPECT_EQ(preferencesProblem(p), std::nullopt);
}

}  // namespace
}  // namespace tunarium::settings
