/*
 * Tests the configuration text layer. configurationText renders Settings as CRLF lines grouped
 * under "##" section headers. splitConfigurationLines breaks text into lines, ConfigValue looks up
 * a key among those lines, and applyConfiguration parses text onto an existing Settings. Many
 * checks are round trips: write the text, read it back with readText, then compare.
 */
#include "core/settings/configuration_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunarium::settings {
namespace {

// Every line, including the last, gets a CRLF, matching the writer's trailing line break.
std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

// Parsing starts from a default-constructed Settings, so keys the text leaves out show either the
// default or whatever the reader substitutes for a missing key.
Settings readText(std::string_view text) {
    Settings s;
    applyConfiguration(text, s);
    return s;
}

// The writer's full output for default Settings is 56 lines. The four MainWindow bounds are empty
// because default Settings hold no value for them.
const std::vector<std::string> kDefaultLines = {
    "## Tunarium Config File ##",
    "",
    "## Defs",
    "Winamppath=",
    "Kjofolpath=",
    "Soniquepath=",
    "Defaultdatabase=",
    "DefaultPlayer=plWinamp",
    "AutoCd=True",
    "AutoNetwork=False",
    "OpenDefault=False",
    "RenameCombo=234",
    "RenameCheck=1111",
    "",
    "## Grid",
    "Artist=150",
    "Album=150",
    "Title=150",
    "Genre=60",
    "Year=40",
    "Comment=60",
    "Filename=150",
    "Path=150",
    "Disk=60",
    "Size=60",
    "Time=50",
    "Count=20",
    "",
    "## Visibles",
    "vArtist=1",
    "vAlbum=1",
    "vTitle=1",
    "vGenre=1",
    "vYear=1",
    "vComment=1",
    "vFilename=1",
    "vPath=1",
    "vDisk=1",
    "vSize=1",
    "vTime=1",
    "vCount=1",
    "",
    "## View",
    "ShowDetails=True",
    "ShowOnlyAvailable=False",
    "AutoSort=False",
    "SortColumn=1",
    "WindowState=Normal",
    "MainWindowLeft=",
    "MainWindowTop=",
    "MainWindowHeight=",
    "MainWindowWidth=",
    "",
    "## Posix",
    "PanelTree=120",
    "PanelMainLeft=257",
};

TEST(ConfigurationWriter, DefaultsGiveTheFull56LineFile) {
    ASSERT_EQ(kDefaultLines.size(), 56u);
    EXPECT_EQ(configurationText(Settings{}), joinCrLf(kDefaultLines));
}

// A maximized window omits the four MainWindow lines, so the count drops from 56 to 52. The blank
// line and "## Posix" move up from index 52 and 53 to 48 and 49. A value containing "=" is written
// whole.
TEST(ConfigurationWriter, MaximizedWindowDropsTheBoundsAndNegativesKeepTheirSign) {
    Settings s;
    s.WinampPath = "/opt/a=b/audacious";
    s.DefaultPlayer = Player::plSonique;
    s.AutoCd = false;
    s.ColumnWidth[0] = 200;
    s.ColumnVisible[2] = false;
    s.ShowOnlyAvailable = FileCheckMode::ShowOnlyAvailable;
    s.SortColumn = 3;
    s.WindowState = WindowMode::Maximized;
    s.MainWindowLeft = -8;
    s.PanelTree = -1;
    auto lines = splitConfigurationLines(configurationText(s));
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[3], "Winamppath=/opt/a=b/audacious");
    EXPECT_EQ(lines[7], "DefaultPlayer=plSonique");
    EXPECT_EQ(lines[8], "AutoCd=False");
    EXPECT_EQ(lines[15], "Artist=200");
    EXPECT_EQ(lines[31], "vTitle=0");
    EXPECT_EQ(lines[44], "ShowOnlyAvailable=True");
    EXPECT_EQ(lines[46], "SortColumn=3");
    EXPECT_EQ(lines[47], "WindowState=Maximized");
    EXPECT_EQ(lines[48], "");
    EXPECT_EQ(lines[49], "## Posix");
    EXPECT_EQ(lines[50], "PanelTree=-1");

    // Back in Normal state, the bounds return: 52 + 4 = 56 lines, with MainWindowLeft at index 48
    // keeping its minus sign.
    s.WindowState = WindowMode::Normal;
    s.MainWindowTop = 10;
    s.MainWindowHeight = 600;
    s.MainWindowWidth = 800;
    lines = splitConfigurationLines(configurationText(s));
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[48], "MainWindowLeft=-8");
    EXPECT_EQ(lines[51], "MainWindowWidth=800");
}

// Inner empty lines are kept, but a final line break adds no empty line after it, and empty text
// gives no lines at all.
TEST(ConfigurationText, SplitsAtCrLfOrLoneCrOrLf) {
    EXPECT_EQ(splitConfigurationLines("a\r\nb\rc\nd"),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitConfigurationLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(splitConfigurationLines("").empty());
}

// ConfigValue takes the first line that begins with the key, ignoring case and without requiring
// an "=" right after it. That is why "AUTOCDX= True " is found for "autocd".
TEST(ConfigValue, MatchesLineBeginningsIgnoringCaseAndSplitsAtTheFirstEquals) {
    const std::vector<std::string> lines = {
        "## Defs",        "Winamppath=C:\\a=b\\winamp.exe",
        "AUTOCDX= True ", "AutoCd=False",
        "NoEquals",       "vTitle=",
        "Artist=x",
    };
    struct Case {
        std::string_view key;
        std::string expected;
    };
    // Keys starting with a lower-case "v" read "1" when the value is empty or the line is missing.
    // Other keys read "" when missing.
    const Case cases[] = {
        {"WinampPath", "C:\\a=b\\winamp.exe"},  // case ignored, only the first "=" splits
        {"autocd", " True "},                   // first line beginning with the key, untrimmed
        {"NoEq", "NoEquals"},                   // no "=": the whole line
        {"Missing", ""},
        {"vTitle", "1"},  // empty visibility reads as visible
        {"vMissing", "1"},
        {"VTitle", ""},     // only a lower-case "v" gets that treatment
        {"##", "## Defs"},  // section lines are ordinary lines
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConfigValue(lines, c.key), c.expected) << c.key;
}

// Defaults come back unchanged except ShowOnlyAvailable, because the text "False" reads back as
// DifferentIcons. The second part changes every field, including an "=" in a path, a non-ASCII
// name and negative bounds, and expects all of them back.
TEST(ConfigurationReader, DefaultsRoundTripAndChangedSettingsRoundTrip) {
    EXPECT_EQ(readText(configurationText(Settings{})), [] {
        Settings expected;
        expected.ShowOnlyAvailable = FileCheckMode::DifferentIcons;  // the file says "False"
        return expected;
    }());

    Settings s;
    s.WinampPath = "/usr/bin/audacious";
    s.KjofolPath = "kept";
    s.SoniquePath = "/opt/sonique=2/sonique";
    s.DefaultDatabase = "/home/me/Müsik.tdb";
    s.DefaultPlayer = Player::plSonique;
    s.AutoCd = false;
    s.AutoNetwork = true;
    s.OpenDefault = true;
    s.RenameCombo = "401";
    s.RenameCheck = "0101";
    s.ColumnWidth = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    s.ColumnVisible = {false, true, false, true, false, true,
                       false, true, false, true, false, true};
    s.ShowDetails = false;
    s.ShowOnlyAvailable = FileCheckMode::ShowOnlyAvailable;
    s.AutoSort = true;
    s.SortColumn = 7;
    s.MainWindowLeft = -4;
    s.MainWindowTop = 20;
    s.MainWindowHeight = 700;
    s.MainWindowWidth = 900;
    s.PanelTree = 300;
    s.PanelMainLeft = 100;
    EXPECT_EQ(readText(configurationText(s)), s);
}

// With only the header present, the boolean flags turn false and the absent WindowState becomes
// Maximized. Fields whose keys are missing keep their previous values instead.
TEST(ConfigurationReader, MissingKeysTurnFlagsOffAndMaximize) {
    const Settings s = readText("## Tunarium Config File ##\r\n");
    EXPECT_FALSE(s.AutoCd);
    EXPECT_FALSE(s.ShowDetails);
    EXPECT_EQ(s.ShowOnlyAvailable, FileCheckMode::DifferentIcons);
    EXPECT_EQ(s.WindowState, WindowMode::Maximized);
    // What has no usable value keeps what was held before.
    const Settings defaults;
    EXPECT_EQ(s.DefaultPlayer, Player::plWinamp);
    EXPECT_EQ(s.RenameCombo, "234");
    EXPECT_EQ(s.RenameCheck, "1111");
    EXPECT_EQ(s.ColumnWidth, defaults.ColumnWidth);
    EXPECT_EQ(s.ColumnVisible, defaults.ColumnVisible);
    EXPECT_EQ(s.SortColumn, 1);
    EXPECT_FALSE(s.MainWindowLeft.has_value());
    EXPECT_EQ(s.PanelTree, 120);
    EXPECT_EQ(s.PanelMainLeft, 257);
}

// Only the exact text "True" sets a flag, so "true" gives false and "TRUE" gives DifferentIcons.
// An unknown player name changes nothing. Any non-empty WindowState other than the exact
// "Maximized" counts as Normal.
TEST(ConfigurationReader, KeysIgnoreCaseButValuesAreComparedExactly) {
    Settings s = readText(
        "autocd=True\nAutoNetwork=true\nOPENDEFAULT=True\nShowOnlyAvailable=TRUE\n"
        "DefaultPlayer=plsonique\nWindowState=maximized\n");
    EXPECT_TRUE(s.AutoCd);
    EXPECT_FALSE(s.AutoNetwork);
    EXPECT_TRUE(s.OpenDefault);
    EXPECT_EQ(s.ShowOnlyAvailable, FileCheckMode::DifferentIcons);
    EXPECT_EQ(s.DefaultPlayer, Player::plWinamp);  // unknown player: unchanged
    EXPECT_EQ(s.WindowState, WindowMode::Normal);  // any other non-empty state is normal

    // A known player name does overwrite the previous choice, here turning plSonique back into
    // plWinamp.
    s.DefaultPlayer = Player::plSonique;
    applyConfiguration("DefaultPlayer=plWinamp\r\n", s);
    EXPECT_EQ(s.DefaultPlayer, Player::plWinamp);
}

// "0" and "-1" hide a column, while empty and "2" show it. Widths accept " 75" and "-5". "abc", an
// empty value and 99999999999 (beyond the integer range) keep the previous width. An invalid
// SortColumn or MainWindowTop and an empty PanelTree keep their prior values.
TEST(ConfigurationReader, VisibilityAndIntegerValues) {
    const Settings s = readText(
        "vArtist=0\r\nvAlbum=\r\nvTitle=2\r\nvGenre=-1\r\nvYear=yes\r\nvComment=0\r\n"
        "Artist=abc\r\nAlbum= 75\r\nTitle=\r\nGenre=99999999999\r\nYear=-5\r\n"
        "SortColumn=x\r\nMainWindowLeft=12\r\nMainWindowTop=1.5\r\nPanelTree=\r\n");
    const ColumnFlags visible{false, true, true, false, true, false,
                              true,  true, true, true,  true, true};
    EXPECT_EQ(s.ColumnVisible, visible);  // "yes" is no integer: the default stays
    EXPECT_EQ(s.ColumnWidth[0], 150);
    EXPECT_EQ(s.ColumnWidth[1], 75);
    EXPECT_EQ(s.ColumnWidth[2], 150);
    EXPECT_EQ(s.ColumnWidth[3], 60);  // out of range
    EXPECT_EQ(s.ColumnWidth[4], -5);
    EXPECT_EQ(s.SortColumn, 1);
    EXPECT_EQ(s.MainWindowLeft, 12);
    EXPECT_FALSE(s.MainWindowTop.has_value());
    EXPECT_EQ(s.PanelTree, 120);
}

// "012", "333" and "222" are taken as RenameCombo, while "", "15" and "345" keep "234".
// RenameCheck takes "0000" and "1100" but keeps "1111" for "", "11110" and "1121". The last row
// shows a combo being accepted while an absent check stays at its default.
TEST(ConfigurationReader, RenamePatternNeedsItsUsableShape) {
    struct Case {
        std::string line;
        std::string combo;
        std::string check;
    };
    const Case cases[] = {
        {"RenameCombo=012\r\nRenameCheck=0000", "012", "0000"},
        {"RenameCombo=\r\nRenameCheck=", "234", "1111"},
        {"RenameCombo=15\r\nRenameCheck=11110", "234", "1111"},
        {"RenameCombo=345\r\nRenameCheck=1121", "234", "1111"},
        {"renamecombo=333\r\nRENAMECHECK=1100", "333", "1100"},
        // The "=" in the key keeps a longer key from matching.
        {"RenameComboX=111\r\nRenameCombo=222", "222", "1111"},
    };
    for (const auto& c : cases) {
        const Settings s = readText(c.line);
        EXPECT_EQ(s.RenameCombo, c.combo) << c.line;
        EXPECT_EQ(s.RenameCheck, c.check) << c.line;
    }
}

// Path values are taken whole, including a trailing space and any "=". A path key missing from the
// text clears the old value instead of keeping it.
TEST(ConfigurationReader, PathsAreTakenWholeAndMissingOnesEmptied) {
    Settings s;
    s.KjofolPath = "old";
    applyConfiguration("WINAMPPATH=/a=b/c \r\nDefaultdatabase=x.tdb\r\n", s);
    EXPECT_EQ(s.WinampPath, "/a=b/c ");
    EXPECT_EQ(s.DefaultDatabase, "x.tdb");
    EXPECT_EQ(s.KjofolPath, "");
    EXPECT_EQ(s.SoniquePath, "");
}

}  // namespace
}  // namespace tunarium::settings
