/*
 * Keeps one table of handlers, one per configuration key. Each handler pairs a getter, which
 * renders a Settings member as the file writes it, with a setter that parses a written value into
 * that member. The table is built once on first use, and its order is the order settingEntries
 * lists. settingValue and setSetting find a key by a case-insensitive linear search over the
 * table. setSetting refuses line breaks before calling the setter, and a setter that returns false
 * has left its member unchanged.
 */
#include "core/settings/setting_keys.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "core/settings/configuration_text.h"

namespace tunarium::settings {
namespace {

using Getter = std::function<std::string(const Settings&)>;
using Setter = std::function<bool(Settings&, std::string_view)>;

// One table entry: the key as the file spells it, a getter producing its text, and a setter
// reporting whether the value was accepted.
struct KeyHandler {
    std::string key;
    Getter get;
    Setter set;
};

// Only the exact spellings the writer produces are accepted; "true" or "TRUE" returns false and
// leaves target as it was.
bool setBoolean(bool& target, std::string_view value) {
    if (value != "True" && value != "False")
        return false;
    target = value == "True";
    return true;
}

// Accepts what parseInteger accepts, so " -5" sets -5, while a value that does not fit an int
// leaves target as it was.
bool setInteger(int& target, std::string_view value) {
    const auto parsed = parseInteger(value);
    if (parsed)
        target = *parsed;
    return parsed.has_value();
}

// Unlike setInteger, an empty value is accepted and means unknown; this is the text boundText
// writes for an empty bound, so a written bound always sets back.
bool setBound(std::optional<int>& target, std::string_view value) {
    if (value.empty()) {
        target.reset();
        return true;
    }
    const auto parsed = parseInteger(value);
    if (parsed)
        target = *parsed;
    return parsed.has_value();
}

std::string boundText(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}

// Each maker captures a pointer to member, so one lambda shape serves every field of its type;
// text accepts any value because setSetting has already refused line breaks.
KeyHandler text(std::string key, std::string Settings::*member) {
    return {std::move(key), [member](const Settings& s) { return s.*member; },
            [member](Settings& s, std::string_view v) {
                s.*member = std::string(v);
                return true;
            }};
}

KeyHandler boolean(std::string key, bool Settings::*member) {
    return {std::move(key), [member](const Settings& s) { return booleanText(s.*member); },
            [member](Settings& s, std::string_view v) { return setBoolean(s.*member, v); }};
}

KeyHandler integer(std::string key, int Settings::*member) {
    return {std::move(key), [member](const Settings& s) { return std::to_string(s.*member); },
            [member](Settings& s, std::string_view v) { return setInteger(s.*member, v); }};
}

KeyHandler bound(std::string key, std::optional<int> Settings::*member) {
    return {std::move(key), [member](const Settings& s) { return boundText(s.*member); },
            [member](Settings& s, std::string_view v) { return setBound(s.*member, v); }};
}

// Like text, but the value is stored only if the validator, isValidRenameCombo or
// isValidRenameCheck here, accepts it.
KeyHandler renamePattern(std::string key, std::string Settings::*member,
                         bool (*valid)(std::string_view)) {
    return {std::move(key), [member](const Settings& s) { return s.*member; },
            [member, valid](Settings& s, std::string_view v) {
                if (!valid(v))
                    return false;
                s.*member = std::string(v);
                return true;
            }};
}

// The push order is the key order settingEntries reports: paths, player, switches, rename
// patterns, 12 width keys, 12 visibility keys, then the view, window and panel settings.
std::vector<KeyHandler> makeHandlers() {
    std::vector<KeyHandler> h;
    h.push_back(text("WinampPath", &Settings::WinampPath));
    h.push_back(text("KjofolPath", &Settings::KjofolPath));
    h.push_back(text("SoniquePath", &Settings::SoniquePath));
    h.push_back(text("DefaultDatabase", &Settings::DefaultDatabase));
    h.push_back({"DefaultPlayer", [](const Settings& s) { return playerText(s.DefaultPlayer); },
                 [](Settings& s, std::string_view v) {
                     // Player names must match exactly as playerText writes them; any other text
                     // leaves DefaultPlayer unchanged.
                     if (v != "plWinamp" && v != "plSonique")
                         return false;
                     s.DefaultPlayer = v == "plWinamp" ? Player::plWinamp : Player::plSonique;
                     return true;
                 }});
    h.push_back(boolean("AutoCd", &Settings::AutoCd));
    h.push_back(boolean("AutoNetwork", &Settings::AutoNetwork));
    h.push_back(boolean("OpenDefault", &Settings::OpenDefault));
    h.push_back(renamePattern("RenameCombo", &Settings::RenameCombo, isValidRenameCombo));
    h.push_back(renamePattern("RenameCheck", &Settings::RenameCheck, isValidRenameCheck));
    // Width keys are the captions themselves, so index 3 gives the key "Genre" for ColumnWidth[3].
    for (std::size_t i = 0; i < kStoredColumnCount; ++i) {
        h.push_back(
            {std::string(kColumnCaptions[i]),
             [i](const Settings& s) { return std::to_string(s.ColumnWidth[i]); },
             [i](Settings& s, std::string_view v) { return setInteger(s.ColumnWidth[i], v); }});
    }
    for (std::size_t i = 0; i < kStoredColumnCount; ++i) {
        // Visibility keys put a lower-case "v" before the caption, as in "vGenre", which keeps
        // them distinct from the width keys even when case is ignored.
        h.push_back({"v" + std::string(kColumnCaptions[i]),
                     [i](const Settings& s) { return std::string(s.ColumnVisible[i] ? "1" : "0"); },
                     [i](Settings& s, std::string_view v) {
                         if (v != "1" && v != "0")
                             return false;
                         s.ColumnVisible[i] = v == "1";
                         return true;
                     }});
    }
    h.push_back(boolean("ShowDetails", &Settings::ShowDetails));
    // The file keeps only whether "Show Only Available Files" is ticked; "False" ticks the other.
    h.push_back({"ShowOnlyAvailable",
                 [](const Settings& s) {
                     // Both None and DifferentIcons write "False", so a pair with neither item
                     // ticked reads back as DifferentIcons.
                     return booleanText(s.ShowOnlyAvailable == FileCheckMode::ShowOnlyAvailable);
                 },
                 [](Settings& s, std::string_view v) {
                     // Parsed into a local first, so a bad value leaves ShowOnlyAvailable as it
                     // was, None included.
                     bool only = false;
                     if (!setBoolean(only, v))
                         return false;
                     s.ShowOnlyAvailable =
                         only ? FileCheckMode::ShowOnlyAvailable : FileCheckMode::DifferentIcons;
                     return true;
                 }});
    h.push_back(boolean("AutoSort", &Settings::AutoSort));
    h.push_back(integer("SortColumn", &Settings::SortColumn));
    h.push_back({"WindowState", [](const Settings& s) { return windowStateText(s.WindowState); },
                 [](Settings& s, std::string_view v) {
                     if (v != "Normal" && v != "Maximized")
                         return false;
                     s.WindowState = v == "Normal" ? WindowMode::Normal : WindowMode::Maximized;
                     return true;
                 }});
    h.push_back(bound("MainWindowLeft", &Settings::MainWindowLeft));
    h.push_back(bound("MainWindowTop", &Settings::MainWindowTop));
    h.push_back(bound("MainWindowHeight", &Settings::MainWindowHeight));
    h.push_back(bound("MainWindowWidth", &Settings::MainWindowWidth));
    h.push_back(integer("PanelTree", &Settings::PanelTree));
    h.push_back(integer("PanelMainLeft", &Settings::PanelMainLeft));
    return h;
}

const std::vector<KeyHandler>& handlers() {
    // The function-local static is built on the first call and shared by every later call, so
    // pointers returned by handlerOf stay valid for the program's lifetime.
    static const std::vector<KeyHandler> all = makeHandlers();
    return all;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also compares lengths, so "Genre" does not match "Genres"; each
    // char is cast to unsigned char before reaching std::toupper.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// Returns the first match; the keys differ even when case is ignored, so at most one handler can
// match.
const KeyHandler* handlerOf(std::string_view key) {
    for (const auto& h : handlers())
        if (equalIgnoringCase(h.key, key))
            return &h;
    return nullptr;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> settingEntries(const Settings& settings) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& h : handlers())
        entries.emplace_back(h.key, h.get(settings));
    return entries;
}

std::optional<std::string> settingValue(const Settings& settings, std::string_view key) {
    const auto* h = handlerOf(key);
    if (!h)
        return std::nullopt;
    return h->get(settings);
}

SetOutcome setSetting(Settings& settings, std::string_view key, std::string_view value) {
    const auto* h = handlerOf(key);
    if (!h)
        return SetOutcome::UnknownKey;
    // Checked before the setter, so no handler can store a CR or LF, not even the text ones; an
    // unknown key is reported first, so ("Nope", "a\nb") gives UnknownKey.
    if (holdsLineBreak(value))
        return SetOutcome::HoldsLineBreak;
    return h->set(settings, value) ? SetOutcome::Done : SetOutcome::BadValue;
}

}  // namespace tunarium::settings
