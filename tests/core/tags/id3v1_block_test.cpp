#include "core/tags/id3v1_block.h"

#include <gtest/gtest.h>

#include <string>

namespace tunarium::tags {
namespace {

// A block of 128 bytes: "TAG", then the given raw fields at their offsets, zeros elsewhere.
std::string block(std::string_view title, std::string_view year = "", unsigned char genre = 0) {
    std::string b(kId3v1Size, '\0');
    b.replace(0, 3, "TAG");
    b.replace(3, title.size(), title);
    b.replace(93, year.size(), year);
    b[127] = static_cast<char>(genre);
    return b;
}

TEST(Id3v1Block, ReadsTextFieldsAsTheTagHoldsThem) {
    struct Case {
        std::string raw;
        std::string expected;
    } cases[] = {
        {"Love|Hate", "Love Hate"},                        // the catalog's terminator
        {std::string(30, '\0'), ""},                       // all NULs
        {"  padded title   ", "padded title"},             // ends trimmed
        {"\t\x01inner  two\x1F", "inner  two"},            // controls trimmed, inner kept
        {std::string("a\0b", 3), std::string("a\0b", 3)},  // inner NUL stays
        {"Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},      // Windows-1252 into UTF-8
    };
    for (const auto& c : cases) {
        const auto tag = parseId3v1(block(c.raw));
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->title, c.expected) << c.raw;
    }
}

TEST(Id3v1Block, EveryFieldComesFromItsOwnRange) {
    std::string b(kId3v1Size, ' ');
    b.replace(0, 3, "TAG");
    b.replace(3, 30, std::string(30, 'T'));
    b.replace(33, 30, std::string(30, 'A'));
    b.replace(63, 30, std::string(30, 'L'));
    b.replace(93, 4, "2001");
    b.replace(
        97, 30,
        std::string(28, 'C') + std::string("\0\x05", 2));  // ID3v1.1 track byte is comment text
    b[127] = '\x11';
    const auto tag = parseId3v1(b);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->title, std::string(30, 'T'));
    EXPECT_EQ(tag->artist, std::string(30, 'A'));
    EXPECT_EQ(tag->album, std::string(30, 'L'));
    EXPECT_EQ(tag->year, "2001");
    EXPECT_EQ(tag->comment, std::string(28, 'C'));
    EXPECT_EQ(tag->genre, 17);
}

TEST(Id3v1Block, MarkerIsCaseSensitiveAndSizeExact) {
    std::string lower = block("x");
    lower.replace(0, 3, "tag");
    EXPECT_FALSE(parseId3v1(lower));
    EXPECT_FALSE(parseId3v1(block("x").substr(0, 127)));
    EXPECT_TRUE(parseId3v1(block("x")));
}

TEST(Id3v1Block, RenderFillsWithSpacesAndRoundTrips) {
    const Id3v1Tag tag{"Caf\xC3\xA9", "Artist", "Album", "1999", "Note", 85};
    const Id3v1Block out = renderId3v1(tag);
    const std::string_view bytes(out.data(), out.size());
    EXPECT_EQ(bytes.substr(0, 3), "TAG");
    EXPECT_EQ(bytes.substr(3, 30), "Caf\xE9" + std::string(26, ' '));
    EXPECT_EQ(bytes.substr(93, 4), "1999");
    EXPECT_EQ(bytes.substr(97, 30), "Note" + std::string(26, ' '));
    EXPECT_EQ(static_cast<unsigned char>(bytes[127]), 85);
    EXPECT_EQ(parseId3v1(bytes), tag);
}

TEST(Id3v1Block, FieldLimitsCountBytesInTheTag) {
    EXPECT_EQ(fitField(std::string(40, 'x'), 30), std::string(30, 'x'));
    EXPECT_EQ(fitField("19999", 4), "1999");
    // Each "é" is two bytes in UTF-8 but one in the tag: 30 of them fit.
    std::string accents;
    for (int i = 0; i < 31; ++i)
        accents += "\xC3\xA9";
    EXPECT_EQ(fitField(accents, 30), accents.substr(0, 60));
    // Characters the code page lacks become '?'.
    EXPECT_EQ(fitField("\xE6\x97\xA5 x", 30), "? x");
}

}  // namespace
}  // namespace tunarium::tags
