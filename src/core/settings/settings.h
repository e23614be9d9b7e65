// The user's settings as the main window holds them, with their values before any file is read.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tunarium::settings {

enum class Player { plWinamp, plSonique };

// The "File Check" pair of radio menu items; before any configuration is read neither is ticked.
enum class FileCheckMode { None, ShowOnlyAvailable, DifferentIcons };

enum class WindowMode { Normal, Maximized };

// Grid columns 1 to 12 are stored; index 0 of the arrays below is grid column 1.
// Column 0 (the availability icon) and column 13 (the hidden record number) are not stored.
inline constexpr std::size_t kStoredColumnCount = 12;
using ColumnWidths = std::array<int, kStoredColumnCount>;
using ColumnFlags = std::array<bool, kStoredColumnCount>;

inline constexpr std::array<std::string_view, kStoredColumnCount> kColumnCaptions{
    "Artist",   "Album", "Title", "Genre", "Year", "Comment",
    "Filename", "Path",  "Disk",  "Size",  "Time", "Count"};
inline constexpr ColumnWidths kDefaultColumnWidths{150, 150, 150, 60, 40, 60,
                                                   150, 150, 60,  60, 50, 20};

inline constexpr std::string_view kDefaultRenameCombo = "234";
inline constexpr std::string_view kDefaultRenameCheck = "1111";

// Members are named by their configuration keys.
struct Settings {
    std::string WinampPath;
    std::string KjofolPath;  // used by nothing; read and written back unchanged
    std::string SoniquePath;
    std::string DefaultDatabase;
    Player DefaultPlayer = Player::plWinamp;
    bool AutoCd = true;
    bool AutoNetwork = false;
    bool OpenDefault = false;
    std::string RenameCombo{kDefaultRenameCombo};  // three digits 0-4, read by the rename dialog
    std::string RenameCheck{kDefaultRenameCheck};  // four "1"/"0" characters
    ColumnWidths ColumnWidth = kDefaultColumnWidths;
    ColumnFlags ColumnVisible{true, true, true, true, true, true,
                              true, true, true, true, true, true};
    bool ShowDetails = true;
    FileCheckMode ShowOnlyAvailable = FileCheckMode::None;
    bool AutoSort = false;
    int SortColumn = 1;
    WindowMode WindowState = WindowMode::Normal;
    // Bounds of the normal window; empty until known (the window's design then decides).
    std::optional<int> MainWindowLeft;
    std::optional<int> MainWindowTop;
    std::optional<int> MainWindowHeight;
    std::optional<int> MainWindowWidth;
    int PanelTree = 120;
    int PanelMainLeft = 257;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The rename dialog reads these character by character, so only these shapes are usable.
bool isValidRenameCombo(std::string_view value);
bool isValidRenameCheck(std::string_view value);

// A value holding CR or LF would end its line in the configuration file and start another
// setting there; such a value is refused wherever it comes from.
bool holdsLineBreak(std::string_view value);
// The key of the first text setting whose value holds a line break, if any.
std::optional<std::string_view> settingWithLineBreak(const Settings& settings);
// The text that refuses such a value.
std::string lineBreakRefusal(std::string_view key);

}  // namespace tunarium::settings
