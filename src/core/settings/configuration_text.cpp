/*
 * Writes the settings as CRLF-ended key=value lines under "##" section headers, and reads them
 * back. Reading splits the text into lines and takes, for each key, the first line that begins
 * with it, ignoring case. So a key that is a prefix of a longer key must be looked up with its
 * "=". Paths and booleans are overwritten even when their line is missing. Numbers, the player and
 * the rename values change only when the text parses or validates.
 */
#include "core/settings/configuration_text.h"

#include <array>
#include <cctype>
#include <limits>

#include "core/text/decimal.h"

namespace tunarium::settings {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Every entry overload ends in line(), so every line, blank ones included, ends with kLineEnd.
struct ConfigWriter {
    std::string text;
    void line(std::string_view content) {
        text.append(content);
        text.append(kLineEnd);
    }
    void entry(std::string_view key, std::string_view value) {
        text.append(key);
        text.push_back('=');
        line(value);
    }
    void entry(std::string_view key, int value) { entry(key, std::to_string(value)); }
    void entry(std::string_view key, const std::optional<int>& value) {
        entry(key, value ? std::to_string(*value) : std::string());
    }
};

// Only the key's length of the line is compared, so "AutoCd" also matches a line "AutoCdX=1". The
// cast to unsigned char keeps toupper defined for bytes above 127.
bool beginsWithIgnoringCase(std::string_view line, std::string_view key) {
    if (line.size() < key.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto a = static_cast<unsigned char>(line[i]);
        const auto b = static_cast<unsigned char>(key[i]);
        if (std::toupper(a) != std::toupper(b))
            return false;
    }
    return true;
}

// When the value does not parse, the target keeps its previous value.
void applyInteger(std::string_view value, int& target) {
    if (const auto parsed = parseInteger(value))
        target = *parsed;
}

void applyInteger(std::string_view value, std::optional<int>& target) {
    if (const auto parsed = parseInteger(value))
        target = *parsed;
}

}  // namespace

std::string booleanText(bool value) {
    return value ? "True" : "False";
}

std::string playerText(Player player) {
    return player == Player::plSonique ? "plSonique" : "plWinamp";
}

std::string windowStateText(WindowMode mode) {
    return mode == WindowMode::Maximized ? "Maximized" : "Normal";
}

// Values outside int's range are rejected rather than narrowed.
std::optional<int> parseInteger(std::string_view text) {
    const auto value = text::parseDecimal(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::string configurationText(const Settings& s) {
    ConfigWriter w;
    w.line("## Tunarium Config File ##");
    w.line("");
    w.line("## Defs");
    // The reader looks these four up as WinampPath etc.; the match ignores case.
    w.entry("Winamppath", s.WinampPath);
    w.entry("Kjofolpath", s.KjofolPath);
    w.entry("Soniquepath", s.SoniquePath);
    w.entry("Defaultdatabase", s.DefaultDatabase);
    w.entry("DefaultPlayer", playerText(s.DefaultPlayer));
    w.entry("AutoCd", booleanText(s.AutoCd));
    w.entry("AutoNetwork", booleanText(s.AutoNetwork));
    w.entry("OpenDefault", booleanText(s.OpenDefault));
    w.entry("RenameCombo", s.RenameCombo);
    w.entry("RenameCheck", s.RenameCheck);
    w.line("");
    w.line("## Grid");
    for (std::size_t i = 0; i < kStoredColumnCount; ++i)
        w.entry(kColumnCaptions[i], s.ColumnWidth[i]);
    w.line("");
    w.line("## Visibles");
    for (std::size_t i = 0; i < kStoredColumnCount; ++i)
        w.entry("v" + std::string(kColumnCaptions[i]), s.ColumnVisible[i] ? "1" : "0");
    w.line("");
    w.line("## View");
    w.entry("ShowDetails", booleanText(s.ShowDetails));
    w.entry("ShowOnlyAvailable",
            booleanText(s.ShowOnlyAvailable == FileCheckMode::ShowOnlyAvailable));
    w.entry("AutoSort", booleanText(s.AutoSort));
    w.entry("SortColumn", s.SortColumn);
    w.entry("WindowState", windowStateText(s.WindowState));
    // A maximized window writes no position or size lines.
    if (s.WindowState == WindowMode::Normal) {
        w.entry("MainWindowLeft", s.MainWindowLeft);
        w.entry("MainWindowTop", s.MainWindowTop);
        w.entry("MainWindowHeight", s.MainWindowHeight);
        w.entry("MainWindowWidth", s.MainWindowWidth);
    }
    w.line("");
    w.line("## Posix");
    w.entry("PanelTree", s.PanelTree);
    w.entry("PanelMainLeft", s.PanelMainLeft);
    return std::move(w.text);
}

// CRLF, a lone CR and a lone LF each end a line; "a\n\rb" gives "a", "", "b". A last line with no
// ending is kept, and a trailing ending adds no empty line.
std::vector<std::string> splitConfigurationLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// Only the first matching line counts. A matching line with no "=" yields the whole line as the
// value.
std::string ConfigValue(const std::vector<std::string>& lines, std::string_view key) {
    std::string value;
    for (const auto& line : lines) {
        if (!beginsWithIgnoringCase(line, key))
            continue;
        const auto equals = line.find('=');
        value = equals == std::string::npos ? line : line.substr(equals + 1);
        break;
    }
    // Any key beginning with a lowercase 'v' defaults to "1" when missing or empty, so such
    // columns read as visible.
    if (value.empty() && !key.empty() && key.front() == 'v')
        value = "1";
    return value;
}

void applyConfiguration(std::string_view text, Settings& s) {
    const auto lines = splitConfigurationLines(text);
    const auto value = [&lines](std::string_view key) { return ConfigValue(lines, key); };
    const auto isTrue = [&value](std::string_view key) { return value(key) == "True"; };

    // A missing line empties these paths.
    s.WinampPath = value("WinampPath");
    s.KjofolPath = value("KjofolPath");
    s.SoniquePath = value("SoniquePath");
    s.DefaultDatabase = value("DefaultDatabase");

    // Any other text leaves DefaultPlayer as it was.
    const auto player = value("DefaultPlayer");
    if (player == "plWinamp")
        s.DefaultPlayer = Player::plWinamp;
    if (player == "plSonique")
        s.DefaultPlayer = Player::plSonique;

    // Looked up with their "=", so that no longer key can match them.
    const auto combo = value("RenameCombo=");
    // Only a value the validator accepts replaces the current one.
    if (isValidRenameCombo(combo))
        s.RenameCombo = combo;
    const auto check = value("RenameCheck=");
    if (isValidRenameCheck(check))
        s.RenameCheck = check;

    // The value must be exactly "True", so a missing line or "true" sets false, even though the
    // key match ignores case.
    s.AutoCd = isTrue("AutoCd");
    s.AutoNetwork = isTrue("AutoNetwork");
    s.OpenDefault = isTrue("OpenDefault");

    for (std::size_t i = 0; i < kStoredColumnCount; ++i) {
        const std::string caption(kColumnCaptions[i]);
        applyInteger(value(caption), s.ColumnWidth[i]);
        // Any number from 1 up shows the column, and 0 or a negative number hides it. Text that
        // does not parse keeps the old flag.
        if (const auto visible = parseInteger(value("v" + caption)))
            s.ColumnVisible[i] = *visible >= 1;
    }

    s.AutoSort = isTrue("AutoSort");
    s.ShowDetails = isTrue("ShowDetails");
    // Anything but "True" selects DifferentIcons.
    s.ShowOnlyAvailable = isTrue("ShowOnlyAvailable") ? FileCheckMode::ShowOnlyAvailable
                                                      : FileCheckMode::DifferentIcons;

    applyInteger(value("SortColumn"), s.SortColumn);
    applyInteger(value("MainWindowLeft"), s.MainWindowLeft);
    applyInteger(value("MainWindowTop"), s.MainWindowTop);
    applyInteger(value("MainWindowHeight"), s.MainWindowHeight);
    applyInteger(value("MainWindowWidth"), s.MainWindowWidth);
    applyInteger(value("PanelTree"), s.PanelTree);
    applyInteger(value("PanelMainLeft"), s.PanelMainLeft);

    // A missing or empty state starts the window maximized.
    const auto state = value("WindowState");
    s.WindowState =
        state.empty() || state == "Maximized" ? WindowMode::Maximized : WindowMode::Normal;
}

}  // namespace tunarium::settings
