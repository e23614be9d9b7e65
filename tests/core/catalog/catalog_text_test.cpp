/*
 * Tests the seventeen-value, bar-separated catalog text format. WriteCatalogText puts out one line
 * per record, each value followed by a bar and each line ending in CR LF. ReadCatalogText and the
 * incremental CatalogTextReader parse that text back. In the Tunarium layout they trim values,
 * read text that is not valid UTF-8 as Windows-1252 and report the first line with too few bars
 * through shortLine. The Songhoard layout reads an older value order untrimmed and turns its first
 * value into Available.
 */
#include "core/catalog/catalog_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tunarium::catalog {
namespace {

// Builds a run of n bars, used to close the empty trailing values so a line reaches its seventeen
// bars.
std::string bars(int n) {
    return std::string(static_cast<std::size_t>(n), '|');
}

TEST(CatalogText, OneRecordExampleIsTwentyTwoBytes) {
    Catalog c;
    c.append(Record{"1", "A", "", "T"});
    const std::string text = WriteCatalogText(c);
    // Four given values and thirteen empty ones each end in a bar: the three bars inside "1|A||T"
    // plus fourteen make seventeen, and 6 + 14 + 2 line-end bytes give the 22 bytes checked below.
    EXPECT_EQ(text, "1|A||T" + bars(14) + "\r\n");
    EXPECT_EQ(text.size(), 22u);
    // An empty catalog writes no text at all, not even a line end.
    EXPECT_EQ(WriteCatalogText(Catalog{}), "");
}

TEST(CatalogText, WriterTrimsSpacesAndControlsAtBothEndsOnly) {
    Catalog c;
    // The literal is split after "\x1F" so that the x is not taken into the hex escape; trimming
    // removes both control bytes and leaves "x".
    Record r{"\t1 ", "  Two  Words  ",
             "\x01\x1F"
             "x"};
    r.set(Field::Size, "     123 KB");
    r.set(Field::Count, "        0");
    c.append(r);
    // Size is written as the eleventh value and Count as the thirteenth; their leading spaces are
    // trimmed too, while the double space inside "Two  Words" stays.
    EXPECT_EQ(WriteCatalogText(c), "1|Two  Words|x|" + bars(7) + "123 KB||0|" + bars(4) + "\r\n");
}

// Bar, CR, LF and byte 26 would break the line or end the text, so each is written as a space;
// "|edge|" loses its ends because the spaces made there are then trimmed.
TEST(CatalogText, CharactersTheFormatCannotHoldBecomeSpaces) {
    struct Case {
        std::string_view value;
        std::string_view written;
    } cases[] = {
        {"AC|DC", "AC DC"},
        {"a\rb", "a b"},
        {"a\nb", "a b"},
        {"a\x1A"
         "b",
         "a b"},
        {"|edge|", "edge"},
        {"x | y", "x   y"},
    };
    for (const auto& [value, written] : cases) {
        Catalog c;
        c.append(Record{"1", value});
        const std::string text = WriteCatalogText(c);
        // Artist is the second value, so one bar after it plus fifteen more gives the seventeen
        // bars.
        EXPECT_EQ(text, "1|" + std::string(written) + "|" + bars(15) + "\r\n") << value;
        const auto back = ReadCatalogText(text);
        ASSERT_TRUE(back.ok());
        // Reading back gives the written form: the replacement by spaces is not undone.
        EXPECT_EQ(back.catalog[0][Field::Artist], written);
    }
}

// Value n lies between the (n-1)th and the nth bar, counting from 1; text after the last bar,
// position 0 and a line without bars give no value.
TEST(CatalogText, CatalogFieldCountsSeparatorsFromTheLineStart) {
    const std::string_view line = "a|bb||d|";
    EXPECT_EQ(CatalogField(line, 1), "a");
    EXPECT_EQ(CatalogField(line, 2), "bb");
    EXPECT_EQ(CatalogField(line, 3), "");
    EXPECT_EQ(CatalogField(line, 4), "d");
    EXPECT_FALSE(CatalogField(line, 5));
    EXPECT_FALSE(CatalogField(line, 0));
    EXPECT_FALSE(CatalogField("no bars", 1));
}

TEST(CatalogText, ReaderRoundTripsAndTrimsEveryValue) {
    Catalog c;
    Record r{"1",
             "Artist",
             "Album",
             "Title",
             "Rock",
             "1999",
             "",
             "01 - Title.mp3",
             "/music/",
             "MUSIC",
             "     123 KB",
             "00:03:45",
             "        0",
             "0",
             "",
             "1A2B-3C4D",
             "Party\xC2\xA7"
             "Chill\xC2\xA7"};
    c.append(r);
    // A record with only two values, whose empty rest must read back equal to the original.
    c.append(Record{"-1", "Other"});
    const auto back = ReadCatalogText(WriteCatalogText(c));
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.catalog.count(), 2u);
    EXPECT_EQ(back.catalog[0][Field::Size], "123 KB");
    EXPECT_EQ(back.catalog[0][Field::Count], "0");
    EXPECT_EQ(back.catalog[0][Field::Playlists],
              "Party\xC2\xA7"
              "Chill\xC2\xA7");
    EXPECT_EQ(back.catalog[0][Field::Serial], "1A2B-3C4D");
    EXPECT_EQ(back.catalog[1], (Record{"-1", "Other"}));

    // The reader trims as well, so " 1 " and "  A\t" come back as "1" and "A".
    const auto spaced = ReadCatalogText(" 1 |  A\t|" + bars(15) + "\r\n");
    ASSERT_TRUE(spaced.ok());
    EXPECT_EQ(spaced.catalog[0], (Record{"1", "A"}));
}

// A lone CR ends a line, a last line without an end still counts, and byte 26 ends the text; any
// bars after the seventeenth are ignored.
TEST(CatalogText, LineSplittingAndEndOfText) {
    const std::string line1 = "1|A|" + bars(15);
    const std::string line2 = "1|B|" + bars(15);
    struct Case {
        std::string name;
        std::string text;
        std::size_t records;
    } cases[] = {
        {"CR LF", line1 + "\r\n" + line2 + "\r\n", 2},
        {"CR only", line1 + "\r" + line2 + "\r", 2},
        {"last line without end", line1 + "\r\n" + line2, 2},
        {"byte 26 ends the text", line1 + "\r\n\x1A" + "garbage", 1},
        {"byte 26 inside the first line", "1|A\x1A" + bars(15), 0},
        {"empty text", "", 0},
        {"more than 17 values", line1 + "extra|values|\r\n", 1},
    };
    for (const auto& [name, text, records] : cases) {
        const auto result = ReadCatalogText(text);
        // Byte 26 cuts the first line before its seventeen bars, so it is reported as short
        // instead of counted.
        if (name == "byte 26 inside the first line") {
            EXPECT_EQ(result.shortLine, 1u) << name;
            continue;
        }
        ASSERT_TRUE(result.ok()) << name;
        EXPECT_EQ(result.catalog.count(), records) << name;
    }
    const auto extra = ReadCatalogText(line1 + "extra|values|\r\n");
    // The extra values after the seventeenth bar do not spill into Playlists.
    EXPECT_EQ(extra.catalog[0][Field::Playlists], "");
    EXPECT_EQ(extra.catalog[0][Field::Artist], "A");
}

TEST(CatalogText, LoneLineFeedDoesNotEndALine) {
    // Lines end at CR; a file with LF-only line ends reads as one long line whose first 17
    // values make one record.
    const std::string line = "1|A|" + bars(15);
    // The LF stays inside the seventeenth value, and the B line's text falls after the seventeenth
    // bar, so it is dropped.
    const auto result = ReadCatalogText(line + "\n" + "1|B|" + bars(15) + "\n");
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.catalog.count(), 1u);
    EXPECT_EQ(result.catalog[0][Field::Artist], "A");
}

TEST(CatalogText, ShortLineIsReportedWithItsNumber) {
    const std::string good = "1|A|" + bars(15) + "\r\n";
    // The third line has only sixteen bars: the two records before it are kept and the good fourth
    // line is never read.
    const auto result = ReadCatalogText(good + good + "1|A|" + bars(14) + "\r\n" + good);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.shortLine, 3u);
    EXPECT_EQ(result.catalog.count(), 2u);
    // An empty line is a line too.
    EXPECT_EQ(ReadCatalogText(good + "\r\n" + good).shortLine, 2u);
}

TEST(CatalogText, TextOfTheWindowsProgramIsReadAsWindows1252) {
    // Three bars, thirteen empty values and the Playlists value with its own bar make seventeen;
    // the single high bytes are not valid UTF-8, so the whole text is converted.
    const std::string cp1252 = "1|Bj\xF6rk|Caf\xE9 \x80|" + bars(13) + "1\xA7|\r\n";
    const auto result = ReadCatalogText(cp1252);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.catalog[0][Field::Artist], "Bj\xC3\xB6rk");
    EXPECT_EQ(result.catalog[0][Field::Album], "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(result.catalog[0][Field::Playlists], "1\xC2\xA7");
    // Valid UTF-8 is taken as it stands.
    const auto utf8 = ReadCatalogText("1|Bj\xC3\xB6rk|" + bars(15));
    EXPECT_EQ(utf8.catalog[0][Field::Artist], "Bj\xC3\xB6rk");
}

TEST(CatalogText, SonghoardLayoutMapsPositionsAndKeepsSpaces) {
    std::string line;
    for (int p = 1; p <= 17; ++p)
        line += (p == 1 ? std::string("0") : " v" + std::to_string(p)) + "|";
    const auto result = ReadCatalogText(line + "\r\n5|" + bars(16) + "\r\n", LineLayout::Songhoard);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.catalog.count(), 2u);
    const Record& r = result.catalog[0];
    // A first value of "0" becomes Available "-1"; "5" and the untrimmed " 0 " both become "1".
    EXPECT_EQ(r[Field::Available], "-1");
    const std::pair<Field, std::string_view> expected[] = {
        {Field::Artist, " v2"},    {Field::Album, " v3"},     {Field::Title, " v4"},
        {Field::Genre, " v5"},     {Field::Year, " v6"},      {Field::Comment, " v7"},
        {Field::Filename, " v8"},  {Field::Size, " v9"},      {Field::Path, " v10"},
        {Field::Disk, " v11"},     {Field::RecordNo, " v12"}, {Field::Count, " v13"},
        {Field::Cover, " v14"},    {Field::Time, " v15"},     {Field::Serial, " v16"},
        {Field::Playlists, " v17"}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(r[field], value) << fieldName(field);
    EXPECT_EQ(result.catalog[1][Field::Available], "1");
    EXPECT_EQ(
        ReadCatalogText(" 0 |" + bars(16), LineLayout::Songhoard).catalog[0][Field::Available],
        "1");
    // Sixteen bars are short in the old layout as well.
    EXPECT_EQ(ReadCatalogText("0|" + bars(15), LineLayout::Songhoard).shortLine, 1u);
}

TEST(CatalogText, TextGivenInPiecesReadsAsTheWholeText) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "0|Artist " + std::to_string(i) + "|" + bars(15) + (i % 3 ? "\r\n" : "\r");
    text += "0|last line without end|" + bars(15);
    // The old layout keeps values untrimmed: a line end misread would show in the first value.
    for (const LineLayout layout : {LineLayout::Tunarium, LineLayout::Songhoard}) {
        const CatalogTextResult whole = ReadCatalogText(text, layout);
        ASSERT_TRUE(whole.ok());
        ASSERT_EQ(whole.catalog.count(), 41u);
        // Every piece size from one byte up: cuts fall between CR and LF, in values, at bars.
        for (std::size_t size = 1; size <= 64; ++size) {
            CatalogTextReader reader(layout);
            for (std::size_t at = 0; at < text.size(); at += size)
                ASSERT_TRUE(reader.feed(std::string_view(text).substr(at, size)));
            const CatalogTextResult pieces = reader.finish();
            ASSERT_TRUE(pieces.ok()) << size;
            // Pieces of any size must give exactly the records of the whole text.
            EXPECT_EQ(pieces.catalog.records(), whole.catalog.records()) << size;
        }
    }
}

TEST(CatalogText, AShortLineStopsTheReadingAsSoonAsItIsMet) {
    // Carriage returns only: nothing is kept for the lines to come.
    CatalogTextReader reader;
    // The first CR ends an empty line, which is short, so feed returns false at once.
    EXPECT_FALSE(reader.feed(std::string(1 << 20, '\r')));
    // After a short line further pieces are refused and add no records.
    EXPECT_FALSE(reader.feed("1|A|" + bars(15) + "\r\n"));
    const CatalogTextResult result = reader.finish();
    EXPECT_EQ(result.shortLine, 1u);
    EXPECT_EQ(result.catalog.count(), 0u);

    // A line that never ends is refused before it fills the memory.
    CatalogTextReader endless;
    const std::string noLineEnd(1 << 20, 'x');
    bool reading = true;
    // Feeds 1 MiB at a time until past kMaxLineLength; the loop stops as soon as feed refuses.
    for (std::size_t fed = 0; reading && fed <= kMaxLineLength; fed += noLineEnd.size())
        reading = endless.feed(noLineEnd);
    EXPECT_FALSE(reading);
    EXPECT_EQ(endless.finish().shortLine, 1u);

    // The end mark in a later piece ends the text there; what follows is not read.
    CatalogTextReader marked;
    EXPECT_TRUE(marked.feed("1|A|" + bars(15) + "\r"));
    // The CR at the end of the first piece and this LF form one line end; the short "1|C|" after
    // byte 26 would fail the read if it were parsed.
    EXPECT_TRUE(marked.feed("\n1|B|" + bars(15) + "\x1A" + "1|C|\r"));
    // Feeding after the end mark still returns true: the text is over, which is not a failure.
    EXPECT_TRUE(marked.feed("garbage"));
    const CatalogTextResult ended = marked.finish();
    ASSERT_TRUE(ended.ok());
    ASSERT_EQ(ended.catalog.count(), 2u);
    EXPECT_EQ(ended.catalog[1][Field::Artist], "B");
}

}  // namespace
}  // namespace tunarium::catalog
