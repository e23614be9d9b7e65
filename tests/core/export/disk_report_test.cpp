// The disk report: its text sums, the choices offered and the page.
#include "core/export/disk_report.h"

#include <gtest/gtest.h>

#include "core/export/page_pieces.h"
#include "core/views/view_fixture.h"

namespace tunarium::exporting {
namespace {

using views::testing::fill;
using views::testing::Track;

// The empty string counts as zero, and a carry can lengthen the count, as "99" becoming "100"
// shows.
TEST(DiskReportSums, CountUp) {
    EXPECT_EQ(CountUp(""), "1");
    EXPECT_EQ(CountUp("1"), "2");
    EXPECT_EQ(CountUp("99"), "100");
}

// The number in front of each unit is added and the sum is written with "Kb". The first operand is
// a running total, and the second is a padded scan field in "KB".
TEST(DiskReportSums, AddSizesDropsEachUnitAndWritesKb) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
    };
    // The last case passes 2^32, so the sum must not wrap at 32 bits.
    const Case cases[] = {
        {"", "    4123 KB", "4123 Kb"},
        {"4123 Kb", "     877 KB", "5000 Kb"},
        {"", "", "0 Kb"},
        {"12 Kb", "garbage KB", "12 Kb"},  // a size that is no number counts as 0
        {"9999999999 Kb", "       1 KB", "10000000000 Kb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddSizes(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// The parts are added with carries. 00:03:30 plus 00:04:45 gives 75 seconds, written as 15 with
// one minute carried, so 3+4+1 = 8 minutes and the sum is 00:08:15. Hours never wrap at a day and
// may pass two digits, and each part is padded to two digits.
TEST(DiskReportSums, AddTimesCarriesAndGrowsPastADay) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
    };
    const Case cases[] = {
        {"", "00:03:30", "00:03:30"},
        {"00:03:30", "00:04:45", "00:08:15"},
        {"23:59:59", "00:00:01", "24:00:00"},
        {"99:59:30", "00:00:45", "100:00:15"},
        {"00.03.30", "00:01:00", "00:04:30"},  // a locale writing "." between the parts
        {"00:03:30", "-----", "00:03:30"},     // the scan's "no playing time" counts as 0
        {"00:03:30", "03:30", "00:03:30"},     // not three numbers: 0
        {"", "", "00:00:00"},
        {"1:2:3", "", "01:02:03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddTimes(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// The parts are named as they stand, without padding. An empty total leaves them empty, as the
// empty catalog's totals line shows.
TEST(DiskReportSums, FormatTotalTimeNamesTheThreeParts) {
    EXPECT_EQ(FormatTotalTime("00:08:15"), "00 Hours 08 Mins 15 Secs");
    EXPECT_EQ(FormatTotalTime("125:00:01"), "125 Hours 00 Mins 01 Secs");
    EXPECT_EQ(FormatTotalTime(""), " Hours  Mins  Secs");
}

// Up to and including 1000 Kb the size stays in Kb. Above that, the number is divided by 1000 and
// the remainder dropped, so 1999 Kb gives 1 Mb.
TEST(DiskReportSums, FormatSizeSwitchesToMbAbove1000Kb) {
    struct Case {
        const char* size;
        const char* text;
    };
    const Case cases[] = {
        {"", "0 Kb"},        {"0 Kb", "0 Kb"},    {"999 Kb", "999 Kb"}, {"1000 Kb", "1000 Kb"},
        {"1001 Kb", "1 Mb"}, {"1999 Kb", "1 Mb"}, {"2500 Kb", "2 Mb"},  {"123456 Kb", "123 Mb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSize(c.size), c.text) << c.size;
}

// No list comes back when the disk information is empty or holds only an empty entry. A leading
// empty entry is dropped and the rest are kept in order.
TEST(DiskReportChoicesTest, AnEmptyFirstEntryIsDroppedAndNoDiskInformationIsNone) {
    EXPECT_FALSE(DiskReportChoices({}));
    EXPECT_FALSE(DiskReportChoices({""}));
    EXPECT_EQ(DiskReportChoices({"", "All"}), (std::vector<std::string>{"All"}));
    EXPECT_EQ(DiskReportChoices({"All", "CD01"}), (std::vector<std::string>{"All", "CD01"}));
}

// The cut counts characters, not bytes, so a multi-byte name is never split inside a character.
TEST(DiskReportChoicesTest, BaseNameIsTheFirstEightCharacters) {
    EXPECT_EQ(DiskReportBaseName("All"), "All");
    EXPECT_EQ(DiskReportBaseName("Summer Party 2024"), "Summer P");
    EXPECT_EQ(DiskReportBaseName("Ünïcödé-Disk"), "Ünïcödé-");  // characters, not bytes
}

// The album lines of a page, in order.
std::vector<std::string> albumLines(const std::string& page) {
    // Collects each "<br>" line after the para6 opening line. The closing rule does not start with
    // "<br>", so it ends the list, and a page without a para6 block gives no lines.
    std::vector<std::string> lines;
    std::size_t start = page.find("<div CLASS=\"para6\" align=\"center\">\r\n");
    if (start == std::string::npos)
        return lines;
    // Moves past the CRLF that ends the div line, onto the first album line.
    start = page.find("\r\n", start) + 2;
    while (page.compare(start, 4, "<br>") == 0) {
        const std::size_t end = page.find("\r\n", start);
        lines.push_back(page.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string totalsLine(const std::string& page) {
    const std::size_t start = page.find("<br><b>Tracks ");
    return page.substr(start, page.find("\r\n", start) - start);
}

// The same album sits on two disks, spelled in capitals on CD-B, and a second album lives on CD-B
// only.
TEST(DiskReportPageTest, AnAlbumOnTwoDisksIsCountedWhole) {
    catalog::Catalog catalog;
    std::vector<Track> tracks;
    for (int i = 0; i < 10; ++i)
        tracks.push_back({.artist = "Muse", .album = "Origin", .disk = "CD-A"});
    for (int i = 0; i < 5; ++i)
        tracks.push_back({.artist = "Muse", .album = "ORIGIN", .disk = "CD-B", .time = "-----"});
    tracks.push_back({.artist = "Keane", .album = "Hopes", .disk = "CD-B"});
    fill(catalog, tracks);

    const std::string page = DiskReportPage(catalog, "CD-A", text::compareIgnoringCase, "now");
    // The CD-A page lists the album once with all 15 tracks and leaves out the CD-B-only album.
    // Ten tracks at the 00:03:00 shown for records given no time make 00:30:00, and the five
    // "-----" add nothing. For size, 15 × 123 Kb = 1845 Kb, which shows as 1 Mb.
    EXPECT_EQ(albumLines(page),
              std::vector<std::string>{"<br>Muse(ORIGIN), Tracks 15, Time 00:30:00, Size 1 Mb"});
    EXPECT_EQ(totalsLine(page),
              "<br><b>Tracks 15, Albums 1, Total Time 00 Hours 30 Mins 00 Secs, Total Size 1 "
              "Mb</b>");
}

// Disk names are matched with letter case, so "cd01" and "CD01" each pick only their own record.
TEST(DiskReportPageTest, DiskNamesDifferingInCaseAreDifferentChoices) {
    catalog::Catalog catalog;
    fill(catalog, {{.artist = "A", .album = "One", .disk = "cd01"},
                   {.artist = "B", .album = "Two", .disk = "CD01"}});
    EXPECT_EQ(albumLines(DiskReportPage(catalog, "CD01", text::compareIgnoringCase, "now")),
              std::vector<std::string>{"<br>B(Two), Tracks 1, Time 00:03:00, Size 123 Kb"});
    EXPECT_EQ(albumLines(DiskReportPage(catalog, "cd01", text::compareIgnoringCase, "now")),
              std::vector<std::string>{"<br>A(One), Tracks 1, Time 00:03:00, Size 123 Kb"});
}

// "All" takes every record, even ones with an empty disk or empty names; empty names show as "()"
// and sort first. Same-artist records that differ only in case count as two albums. The totals are
// 3:30 + 4:45 + 3:00 + 3:00 = 14:15, and 4 × 123 Kb = 492 Kb, which stays in Kb.
TEST(DiskReportPageTest, AllCountsEveryRecordAndSortsTheLinesIgnoringCase) {
    catalog::Catalog catalog;
    fill(catalog, {{.artist = "queen", .album = "Jazz", .disk = "X", .time = "00:03:30"},
                   {.artist = "ABBA", .album = "Gold", .disk = "", .time = "00:04:45"},
                   {.artist = "Queen", .album = "A Kind of Magic", .disk = "Y"},
                   {.artist = "", .album = "", .disk = "Y"}});
    const std::string page = DiskReportPage(catalog, "All", text::compareIgnoringCase, "now");
    EXPECT_EQ(albumLines(page),
              (std::vector<std::string>{"<br>(), Tracks 1, Time 00:03:00, Size 123 Kb",
                                        "<br>ABBA(Gold), Tracks 1, Time 00:04:45, Size 123 Kb",
                                        "<br>Queen(A Kind of Magic), Tracks 1, Time 00:03:00, "
                                        "Size 123 Kb",
                                        "<br>queen(Jazz), Tracks 1, Time 00:03:30, Size 123 Kb"}));
    EXPECT_EQ(totalsLine(page),
              "<br><b>Tracks 4, Albums 4, Total Time 00 Hours 14 Mins 15 Secs, Total Size 492 "
              "Kb</b>");
}

// With no records the track count is never counted up, so "Tracks ," stays blank and the time
// parts stay empty. The album block holds no "<br>" line, and the footer carries the given time
// text unchanged.
TEST(DiskReportPageTest, WholePageOfAnEmptyCatalog) {
    const catalog::Catalog catalog;
    const std::string page =
        DiskReportPage(catalog, "All", text::compareIgnoringCase, "24/12/2024 18:30:00");
    const std::string expected =
        PageHead() + "\r\n" +
        "\r\n<div CLASS=\"para3\" align=\"center\">\r\n"
        "<b>All</b>\r\n"
        "\r\n<div CLASS=\"para5\" align=\"center\">\r\n"
        "<br><b>Tracks , Albums 0, Total Time  Hours  Mins  Secs, Total Size 0 Kb</b>\r\n"
        "<hr align=\"left\" width=\"90%\" noshade size=\"2\">\r\n"
        "\r\n<div CLASS=\"para4\" align=\"center\">\r\n"
        "<br><b>Albums:</b>\r\n"
        "\r\n"
        "\r\n<div CLASS=\"para6\" align=\"center\">\r\n"
        "<hr align=\"left\" width=\"100%\" noshade size=\"2\">\r\n"
        "\r\n<div CLASS=\"para7\" align=\"center\">\r\n"
        "<br>Generated By <a href=\"https://tunarium.example.org\">Tunarium v0.7.4</a> on "
        "24/12/2024 18:30:00\r\n"
        "<br><Font ></Font>\r\n"
        "<br><Font ></Font>\r\n"
        "<br><Font ></Font>\r\n"
        "</html>\r\n";
    EXPECT_EQ(page, expected);
}

// Names are HTML-escaped in the disk heading and the album line alike, so no raw tag from a name
// reaches the page.
TEST(DiskReportPageTest, NamesAreEscaped) {
    catalog::Catalog catalog;
    fill(catalog, {{.artist = "<script>x</script>", .album = "R&B \"Hits\"", .disk = "<i>"}});
    const std::string page = DiskReportPage(catalog, "<i>", text::compareIgnoringCase, "now");
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("<b>&lt;i&gt;</b>"), std::string::npos);
    EXPECT_EQ(albumLines(page),
              std::vector<std::string>{"<br>&lt;script&gt;x&lt;/script&gt;(R&amp;B "
                                       "&quot;Hits&quot;), Tracks 1, Time 00:03:00, Size 123 Kb"});
}

}  // namespace
}  // namespace tunarium::exporting
