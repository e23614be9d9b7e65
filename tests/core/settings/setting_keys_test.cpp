/*
 * Tests the flat key and value view of Settings. settingEntries lists every key in the order the
 * configuration file writes them, settingValue reads one value by name, and setSetting parses and
 * stores one value. The first test checks that each entry reads back through
 * splitConfigurationLines and ConfigValue under the same key, except the MainWindow keys. The
 * others check setSetting's outcome for each kind of value, and that a value holding CR or LF is
 * refused for any key without changing anything.
 */
#include "core/settings/setting_keys.h"

#include <gtest/gtest.h>

#include "core/settings/configuration_text.h"

namespace tunarium::settings {
namespace {

TEST(SettingKeys, EntriesFollowTheFileOrderWithReaderKeys) {
    const auto entries = settingEntries(Settings{});
    // Ten general entries come first, then twelve column widths with Artist at index 10, then
    // twelve visibility flags with vArtist at index 22, then eleven more ending with
    // PanelMainLeft.
    ASSERT_EQ(entries.size(), 10u + 24u + 11u);
    EXPECT_EQ(entries.front(), (std::pair<std::string, std::string>{"WinampPath", ""}));
    EXPECT_EQ(entries[10], (std::pair<std::string, std::string>{"Artist", "150"}));
    EXPECT_EQ(entries[22], (std::pair<std::string, std::string>{"vArtist", "1"}));
    EXPECT_EQ(entries.back(), (std::pair<std::string, std::string>{"PanelMainLeft", "257"}));
    // Every key reads back through the file reader under the same name.
    const auto lines = splitConfigurationLines(configurationText(Settings{}));
    for (const auto& [key, value] : entries) {
        // rfind from position 0 serves as a starts-with test.
        if (key.rfind("MainWindow", 0) == 0)
            continue;  // unknown bounds: written empty
        EXPECT_EQ(ConfigValue(lines, key), value) << key;
    }
}

TEST(SettingKeys, SetChecksValuesStrictly) {
    struct Case {
        std::string_view key;
        std::string_view value;
        SetOutcome outcome;
        std::string_view readBack;
    };
    // Each case starts from a fresh default Settings; readBack is the value after the call, so a
    // refused value shows the default left in place. Key names match without regard to case
    // ("autocd"), but boolean values must be spelled exactly True or False.
    const Case cases[] = {
        {"autocd", "False", SetOutcome::Done, "False"},
        {"AutoCd", "false", SetOutcome::BadValue, "True"},
        {"DefaultDatabase", "/a=b.tdb", SetOutcome::Done, "/a=b.tdb"},
        {"DefaultPlayer", "plSonique", SetOutcome::Done, "plSonique"},
        {"DefaultPlayer", "vlc", SetOutcome::BadValue, "plWinamp"},
        {"Title", "99", SetOutcome::Done, "99"},
        {"Title", "9x", SetOutcome::BadValue, "150"},
        {"vTitle", "0", SetOutcome::Done, "0"},
        {"vTitle", "2", SetOutcome::BadValue, "1"},
        {"RenameCombo", "444", SetOutcome::Done, "444"},
        {"RenameCombo", "445", SetOutcome::BadValue, "234"},
        {"RenameCheck", "10", SetOutcome::BadValue, "1111"},
        {"ShowOnlyAvailable", "True", SetOutcome::Done, "True"},
        {"WindowState", "Maximized", SetOutcome::Done, "Maximized"},
        {"MainWindowLeft", "-3", SetOutcome::Done, "-3"},
        {"MainWindowLeft", "", SetOutcome::Done, ""},
        {"SortColumn", "", SetOutcome::BadValue, "1"},
        {"Volume", "3", SetOutcome::UnknownKey, ""},
    };
    for (const auto& c : cases) {
        Settings s;
        // The key and value are streamed into the failure message so that a failing case can be
        // told apart from the others.
        EXPECT_EQ(setSetting(s, c.key, c.value), c.outcome) << c.key << "=" << c.value;
        EXPECT_EQ(settingValue(s, c.key).value_or(""), c.readBack) << c.key << "=" << c.value;
    }
    // An unknown key yields no value at all rather than an empty string.
    EXPECT_FALSE(settingValue(Settings{}, "Volume").has_value());
}

TEST(SettingKeys, AValueWithALineBreakIsRefusedForEveryKey) {
    Settings s;
    // Text, path, boolean and width keys are all covered, each with three values that hold CR, LF
    // or both.
    for (const char* key : {"DefaultDatabase", "WinampPath", "KjofolPath", "AutoCd", "Artist"}) {
        for (const char* value : {"x\r\nOpenDefault=True", "x\nAutoCd=False", "\r"})
            EXPECT_EQ(setSetting(s, key, value), SetOutcome::HoldsLineBreak) << key;
    }
    // None of the fifteen refused calls changed any field.
    EXPECT_EQ(s, Settings{});
}

}  // namespace
}  // namespace tunarium::settings
