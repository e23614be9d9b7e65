#include "core/catalog/file_name_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/catalog/catalog_text.h"
#include "core/text/encoding.h"

namespace tunarium::catalog {
namespace {

std::string bars(int n) {
    return std::string(static_cast<std::size_t>(n), '|');
}

TEST(FileNameText, EveryByteStringComesBackExactlyAsValidUtf8) {
    const std::string names[] = {
        "",
        "01 - Intro.mp3",
        "Bj\xC3\xB6rk - J\xC3\xB3ga.mp3",               // UTF-8 stays as it is
        std::string("caf\xE9.mp3"),                     // Latin-1
        std::string("\xFF\xFE\x80"),                    // no sequence at all
        std::string("a\xC3"),                           // cut sequence at the end
        std::string("\xC0\xAF"),                        // overlong "/"
        std::string("\xED\xA0\x80"),                    // a surrogate
        std::string("\xF4\x90\x80\x80"),                // past U+10FFFF
        std::string("\xEF\x9E\x80 held \xEF\x9F\xBF"),  // the escape characters themselves
        std::string("mixed \xEF\x9E\x80\xE9 \xC3\xA9"),
    };
    for (const std::string& bytes : names) {
        const std::string text = fileNameText(bytes);
        EXPECT_TRUE(text::isValidUtf8(text)) << bytes;
        EXPECT_EQ(fileNameBytes(text), bytes);
    }
    EXPECT_EQ(fileNameText("Bj\xC3\xB6rk.mp3"), "Bj\xC3\xB6rk.mp3");
    EXPECT_EQ(fileNameText("caf\xE9.mp3"), "caf\xEF\x9F\xA9.mp3");  // U+F7E9
}

TEST(FileNameText, AnOddNameSurvivesTheCatalogTextAndTouchesNoOtherRecord) {
    Catalog c;
    c.append(Record{"1", "Bj\xC3\xB6rk", "", "", "", "", "", fileNameText("caf\xE9.mp3"),
                    fileNameText("/music/\xE9t\xE9/")});
    c.append(Record{"1", "Sigur R\xC3\xB3s", "", "", "", "", "", "\xC3\xA1gaetis.mp3", "/music/"});
    // A value that is not UTF-8 even so is written as a name is held.
    c.append(Record{"1", "raw \xE9"});
    const std::string written = WriteCatalogText(c);
    EXPECT_TRUE(text::isValidUtf8(written));

    const CatalogTextResult read = ReadCatalogText(written);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(filePathOf(read.catalog[0]), "/music/\xE9t\xE9/caf\xE9.mp3");
    EXPECT_EQ(read.catalog[0][Field::Artist], "Bj\xC3\xB6rk");
    EXPECT_EQ(read.catalog[1], c[1]);
    EXPECT_EQ(fileNameBytes(read.catalog[2][Field::Artist]), "raw \xE9");
    EXPECT_EQ(WriteCatalogText(read.catalog), written);
}

TEST(FileNameText, RawNamesOfAnEarlierTunariumAreKeptWhileWindowsTextIsConverted) {
    // Line 1: an earlier Tunarium stored the name's Latin-1 bytes raw on a Linux path.
    // Line 2: the Windows program's Windows-1252 text and path.
    const std::string text = "1|Bj\xC3\xB6rk||||||caf\xE9.mp3|/m\xFAsica/|" + bars(8) +
                             "\r\n1|Bj\xF6rk||||||caf\xE9.mp3|C:\\M\xFAsica\\|" + bars(8) + "\r\n";
    const CatalogTextResult read = ReadCatalogText(text);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.catalog.count(), 2u);
    EXPECT_EQ(read.catalog[0][Field::Artist], "Bj\xC3\xB6rk");
    EXPECT_EQ(filePathOf(read.catalog[0]), "/m\xFAsica/caf\xE9.mp3");
    EXPECT_EQ(read.catalog[1][Field::Artist], "Bj\xC3\xB6rk");
    EXPECT_EQ(read.catalog[1][Field::Filename], "caf\xC3\xA9.mp3");
    EXPECT_EQ(read.catalog[1][Field::Path], "C:\\M\xC3\xBAsica\\");
}

}  // namespace
}  // namespace tunarium::catalog
