// Catalog texts of a few megabytes, which are read and written in parts on several threads:
// records, line numbers and bytes must not depend on where the parts meet.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/catalog/catalog_text.h"

namespace tunarium::catalog {
namespace {

constexpr std::size_t kRecords = 30000;  // about 3 MB of text

// Each record differs from every other in artist, title, filename and record number, so a record
// read into the wrong place or shifted by one would not compare equal.
Record numbered(std::size_t i) {
    const std::string n = std::to_string(i);
    return Record{"1",
                  "Artist " + n,
                  "Album",
                  "Title " + n + " of a long name",
                  "Rock",
                  "1999",
                  "",
                  "track" + n + ".mp3",
                  "/music/some/folder/",
                  "MUSIC",
                  "123 KB",
                  "00:03:00",
                  "0",
                  n};
}

Catalog numberedCatalog() {
    Catalog c;
    for (std::size_t i = 0; i < kRecords; ++i)
        c.append(numbered(i));
    return c;
}

// One record's line as appendCatalogLine writes it; the whole text must equal these lines joined
// in record order.
std::string lineOf(const Record& r) {
    std::string line;
    appendCatalogLine(line, r);
    return line;
}

TEST(CatalogTextParts, LargeTextsRoundTripInRecordOrder) {
    const Catalog c = numberedCatalog();
    const std::string text = WriteCatalogText(c);
    std::string expected;
    for (const Record& r : c.records())
        expected += lineOf(r);
    EXPECT_EQ(text, expected);

    // Lines are written ending in CR LF. Removing every LF leaves CR alone, and noLastEnd drops
    // the final CR LF.
    std::string crOnly = text;  // lines ended by CR alone
    std::erase(crOnly, '\n');
    const std::string noLastEnd = text.substr(0, text.size() - 2);
    // std::as_const gives all three pointers the type const std::string*, so the initializer list
    // deduces one element type.
    for (const std::string* t : {&text, &std::as_const(crOnly), &noLastEnd}) {
        const CatalogTextResult read = ReadCatalogText(*t);
        ASSERT_TRUE(read.ok());
        ASSERT_EQ(read.catalog.count(), kRecords);
        EXPECT_TRUE(read.catalog.records() == c.records());
    }
}

TEST(CatalogTextParts, TheFirstShortLineDecidesWhereverItLies) {
    const std::string text = WriteCatalogText(numberedCatalog());
    // The text with line `n` (from 1) cut to two values.
    auto shortened = [&](std::string t, std::size_t n) {
        std::size_t at = 0;
        for (std::size_t line = 1; line < n; ++line)
            at = t.find('\r', at) + 2;
        const std::size_t secondBar = t.find('|', t.find('|', at) + 1);
        t.erase(secondBar, t.find('\r', at) - secondBar);
        return t;
    };
    struct Case {
        std::vector<std::size_t> shortLines;
        std::size_t reported;
    } cases[] = {
        {{3}, 3},
        {{kRecords - 5}, kRecords - 5},
        {{kRecords}, kRecords},
        {{kRecords - 100, 7}, 7},
        {{kRecords / 2 - 1, kRecords / 2 + 1, kRecords / 2}, kRecords / 2 - 1},
    };
    for (const Case& c : cases) {
        std::string t = text;
        for (std::size_t line : c.shortLines)
            t = shortened(t, line);
        SCOPED_TRACE(c.reported);
        const CatalogTextResult read = ReadCatalogText(t);
        EXPECT_EQ(read.shortLine, c.reported);
        // Only the records before the short line are kept, so the last one read is number
        // reported-2.
        ASSERT_EQ(read.catalog.count(), c.reported - 1);
        EXPECT_EQ(read.catalog[c.reported - 2], numbered(c.reported - 2));
    }
}

TEST(CatalogTextParts, OneWindowsByteLateInTheTextChangesOnlyItsOwnValue) {
    Catalog c = numberedCatalog();
    c[0].set(Field::Title, "Caf\xC3\xA9");      // UTF-8 early on
    c[kRecords - 3].set(Field::Title, "Caf#");  // one Windows-1252 byte near the end
    std::string text = WriteCatalogText(c);
    // Only the # is swapped for the single Windows-1252 byte. The reader turns it into the same
    // UTF-8 as record 0's title, and the last record still reads intact.
    text.replace(text.rfind("Caf#"), 4, "Caf\xE9");
    const CatalogTextResult read = ReadCatalogText(text);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.catalog.count(), kRecords);
    EXPECT_EQ(read.catalog[0][Field::Title], "Caf\xC3\xA9");
    EXPECT_EQ(read.catalog[kRecords - 3][Field::Title], "Caf\xC3\xA9");
    EXPECT_EQ(read.catalog[kRecords - 1], numbered(kRecords - 1));
}

TEST(CatalogTextParts, ShortenedLinesInEveryPartCloseUp) {
    Catalog c = numberedCatalog();
    // i runs 0, 997, ... up to 29910, so 31 records spread through the whole text have bars in
    // their album.
    for (std::size_t i = 0; i < kRecords; i += 997)
        c[i].set(Field::Album, "|edge|");  // written as " edge " and trimmed to "edge"
    std::string expected;
    for (const Record& r : c.records())
        expected += lineOf(r);
    const std::string text = WriteCatalogText(c);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(ReadCatalogText(text).catalog[997][Field::Album], "edge");
}

}  // namespace
}  // namespace tunarium::catalog
