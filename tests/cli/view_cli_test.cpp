/*
 * Checks the list command, which prints a tab-separated header and one row per record chosen by a
 * tree node, a --find filter, --only-available and a --sort order. writeCatalog saves four records
 * through SaveCatalog. titles reduces each output to the third column of every row, so a single
 * string compares both which rows were chosen and their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/commands/catalog_file_commands.h"
#include "support/cli_run.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace {

using tunarium::testing::runCli;
using tunarium::testing::TempDir;
namespace commands = tunarium::commands;
namespace app = tunarium::app;

class NoViews : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

// A catalog file of four records: artists ABBA (two albums), AC/DC, and none.
std::string writeCatalog(const TempDir& dir) {
    app::Session session;
    auto add = [&](std::string_view available, std::string_view artist, std::string_view album,
                   std::string_view title, std::string_view genre, std::string_view count,
                   std::string_view playlists) {
        const std::string no = std::to_string(session.catalog.count());
        session.catalog.append(tunarium::catalog::Record{
            available, artist, album, title, genre, "1980", "", std::string(title) + ".mp3", "/m/",
            "DISK", "123 KB", "00:03:00", count, no, "", "1234-ABCD", playlists});
    };
    // Waterloo is available with count 3 and is in Party. Dancing Queen is unavailable with count
    // 12. Hells Bells is in Party. Untitled has no artist, album or genre.
    add("1", "ABBA", "Gold", "Waterloo", "Pop", "3", "Party\xC2\xA7");
    add("-1", "ABBA", "Arrival", "Dancing Queen", "Pop", "12", "");
    add("1", "AC/DC", "Back in Black", "Hells Bells", "Rock", "0", "Party\xC2\xA7");
    add("1", "", "", "Untitled", "", "0", "");
    tunarium::testing::ScriptedInteraction ui;
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    const std::string path = (dir / "music.tdb").string();
    EXPECT_TRUE(commands::SaveCatalog(context, path));
    return path;
}

const std::string kHeader =
    "Artist\tAlbum\tTitle\tGenre\tYear\tComment\tFilename\tPath\tDisk\tSize\tTime\tCount\n";

std::string titles(const std::string& out) {
    // The third column of every row after the header, joined with ",".
    std::string result;
    // Starts after the header's newline; output that is only the header leaves line at the end, so
    // the result is empty.
    std::size_t line = out.find('\n') + 1;
    while (line < out.size()) {
        // a, b and c are the first three tabs of the row, and the title lies between b and c: in
        // ABBA, Gold, Waterloo, Pop the slice after Gold gives Waterloo.
        const std::size_t a = out.find('\t', line);
        const std::size_t b = out.find('\t', a + 1);
        const std::size_t c = out.find('\t', b + 1);
        if (!result.empty())
            result += ",";
        result += out.substr(b + 1, c - b - 1);
        line = out.find('\n', line) + 1;
    }
    return result;
}

TEST(ListCli, PrintsTheHeaderAndTheRowsOfANode) {
    TempDir dir;
    const std::string file = writeCatalog(dir);
    struct Case {
        std::string arguments;
        std::string titles;
    };
    const std::vector<Case> cases = {
        {"", "Waterloo,Dancing Queen,Hells Bells,Untitled"},
        {"--node Artists", "Waterloo,Dancing Queen,Hells Bells"},
        {"--node Artists/ABBA/Gold", "Waterloo"},
        {"--node 'Artists/AC/DC'", "Hells Bells"},
        {"--node Genres/Rock", "Hells Bells"},
        {"--node Playlists/Party", "Waterloo,Hells Bells"},
        {"--node 'Most Played'", "Waterloo,Dancing Queen"},  // trimmed counts sort as text
        {"--find title=queen", "Dancing Queen"},
        {"--find 3=BELL --only-available", "Hells Bells"},
        {"--only-available --sort Title:desc", "Waterloo,Untitled,Hells Bells"},
        {"--sort title", "Dancing Queen,Hells Bells,Untitled,Waterloo"},
        {"--find Artist=nobody", ""},
    };
    for (const auto& c : cases) {
        const auto run = runCli(dir, "list '" + file + "' " + c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with(kHeader)) << c.arguments;
        EXPECT_EQ(titles(run.out), c.titles) << c.arguments;
    }
    const auto one = runCli(dir, "list '" + file + "' --node Artists/ABBA/Gold");
    // The full row: the empty Comment gives two tabs in a row, and Count prints 3.
    EXPECT_EQ(one.out, kHeader +
                           "ABBA\tGold\tWaterloo\tPop\t1980\t\tWaterloo.mp3\t/m/\tDISK\t123 "
                           "KB\t00:03:00\t3\n");
}

TEST(ListCli, ReportsUnknownNodesAndBadOptions) {
    TempDir dir;
    const std::string file = writeCatalog(dir);
    struct Case {
        std::string arguments;
        int status;
        std::string err;
    };
    // An unknown node fails with status 1. Size lies past Disk, so --find rejects it, as it
    // rejects a term with no '='. Cover is no sort column. None of these cases prints anything to
    // standard output.
    const std::vector<Case> cases = {
        {"--node Artists/Nobody", 1, "No such tree node: Artists/Nobody\n"},
        {"--find Size=1", 2, "--find takes COLUMN=TEXT with a column from Artist to Disk\n"},
        {"--find Artist", 2, "--find takes COLUMN=TEXT with a column from Artist to Disk\n"},
        {"--sort Cover", 2, "--sort takes COLUMN[:desc] with a column from Artist to Count\n"},
    };
    for (const auto& c : cases) {
        const auto run = runCli(dir, "list '" + file + "' " + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    const auto missing = runCli(dir, "list '" + (dir / "none.tdb").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("No such file"), std::string::npos);
}

}  // namespace
