/*
 * Checks the pure name helpers without touching files. It covers proposals built from a pattern
 * and a subject, removal of invalid characters, track number text, reading and writing the pattern
 * settings strings, and the progress label.
 */
#include "core/edit/rename_names.h"

#include <gtest/gtest.h>

namespace tunarium::edit {
namespace {

// Fields in order: artist, album, title, current file name, sequence number.
RenameSubject intro(int sequence = 1) {
    return {"The Band", "Greatest Hits", "Intro", "01 - intro.MP3", sequence};
}

TEST(GenerateExecute, ProposalsFollowThePattern) {
    struct Case {
        std::string combo;
        std::string check;
        RenameSubject subject;
        std::string proposal;
    };
    // Part digits trace as 1 artist, 2 album, 3 title, 4 number and 0 none. With underscores,
    // spaces inside a part become underscores too, and when no used part gives text the current
    // name is kept, extension and all. In the last case the title loses quotes, star, bar and
    // backslash but keeps its space, so two spaces meet before ACDC.
    const std::vector<Case> cases = {
        {"234", "1111", intro(), "Greatest_Hits_Intro_01.mp3"},
        {"234", "1110", intro(), "Greatest Hits Intro 01.mp3"},
        // Part one unchecked, part two the title, part three "None", spaces: the separator leads.
        {"130", "0110", intro(), " Intro.mp3"},
        {"123", "0000", intro(), "01 - intro.MP3"},
        {"000", "1111", intro(), "01 - intro.MP3"},
        {"034", "1111", intro(), "_Intro_01.mp3"},
        {"134", "1011", intro(9), "The_Band_09.mp3"},
        {"413", "1110", intro(10), "10 The Band Intro.mp3"},
        {"300", "1000", {"", "", "Why? Because: yes", "x.mp3", 1}, "Why Because yes.mp3"},
        {"312", "1110", {"AC/DC", "<Live>", "\"Hell\" *|\\", "x.mp3", 1}, "Hell  ACDC Live.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo + " " + c.check);
        EXPECT_EQ(GenerateExecute(c.subject, patternOf(c.combo, c.check)), c.proposal);
    }
}

TEST(TogliInvalidi, RemovesTheNineCharactersOnly) {
    EXPECT_EQ(TogliInvalidi("a\\b/c:d*e?f\"g<h>i|j"), "abcdefghij");
    // Bytes above 0x7F pass through unchanged, so multibyte characters survive.
    EXPECT_EQ(TogliInvalidi("Bj\xC3\xB6rk - J\xC3\xB3ga (live).mp3"),
              "Bj\xC3\xB6rk - J\xC3\xB3ga (live).mp3");
}

TEST(TrackNumber, HasAtLeastTwoDigits) {
    EXPECT_EQ(trackNumberText(1), "01");
    EXPECT_EQ(trackNumberText(9), "09");
    EXPECT_EQ(trackNumberText(10), "10");
    EXPECT_EQ(trackNumberText(123), "123");
}

// A combo that is not three digits from 0 to 4 falls back to 234. A check that is not four 0 or 1
// digits falls back to 1111. Neither fallback disturbs the other string.
TEST(RenamePatternSettings, ReadAndWrittenBackWithDefaultsForMalformedValues) {
    const RenamePattern p = patternOf("410", "0101");
    EXPECT_EQ(p.parts, (std::array<int, 3>{4, 1, 0}));
    EXPECT_EQ(p.used, (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(p.underscore);
    EXPECT_EQ(renameComboOf(p), "410");
    EXPECT_EQ(renameCheckOf(p), "0101");
    for (const char* combo : {"", "23", "2345", "2a4", "534"}) {
        SCOPED_TRACE(combo);
        EXPECT_EQ(renameComboOf(patternOf(combo, "0000")), "234");
        EXPECT_EQ(renameCheckOf(patternOf(combo, "0000")), "0000");
    }
    for (const char* check : {"", "111", "11111", "1121"}) {
        SCOPED_TRACE(check);
        EXPECT_EQ(renameCheckOf(patternOf("111", check)), "1111");
        EXPECT_EQ(renameComboOf(patternOf("111", check)), "111");
    }
}

TEST(RenameLabel, NamesTheCurrentFile) {
    EXPECT_EQ(renamingLabel(intro()), "Renaming File : 01 - intro.MP3");
}

}  // namespace
}  // namespace tunarium::edit
