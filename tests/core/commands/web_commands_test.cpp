// The web searches, help, site and mail commands, through a fake desktop opener.
#include "core/commands/web_commands.h"

#include <gtest/gtest.h>

#include "core/views/view_fixture.h"
#include "core/web/web_addresses.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::commands {
namespace {

using views::testing::fillGrid;

// Records every target instead of opening it, so tests can compare exact addresses in call order.
class RecordingOpener : public web::ShellOpener {
public:
    void OpenWithShell(const std::string& target) override { opened.push_back(target); }
    std::vector<std::string> opened;
};

class WebCommandsTest : public ::testing::Test {
protected:
    WebCommandsTest() {
        // Grid row 1 shows the first record and row 2 the second.
        fillGrid(catalog, grid,
                 {{.artist = "Pink Floyd", .album = "The Wall"},
                  {.artist = "Simon & Garfunkel", .album = "Bookends"}});
    }
    catalog::Catalog catalog;
    views::Grid grid{catalog};
    RecordingOpener shell;
};

TEST_F(WebCommandsTest, TheThreeSearchesForTheCurrentTrack) {
    grid.setCurrentRow(1);
    EXPECT_TRUE(ActionAlbumAtAmazonExecute(grid, shell));
    EXPECT_TRUE(ActionAlbumInfoExecute(grid, shell));
    EXPECT_TRUE(ActionAlbumLyrichsExecute(grid, shell));
    // The store and guide addresses join words with '+', while the lyrics address uses %20 and
    // keeps artist and album in separate parameters. The guide search sends only the artist.
    EXPECT_EQ(shell.opened,
              (std::vector<std::string>{
                  std::string(web::kStoreAddress) +
                      "/exec/obidos/external-search?keyword=Pink+Floyd+The+Wall&mode=music",
                  std::string(web::kGuideAddress) +
                      "/guide/search_frame.jhtml?query=Pink+Floyd&search=&Submit=Go&engine=hotbot",
                  std::string(web::kLyricsAddress) +
                      "/query/normal?artist=Pink%20Floyd&album=The%20Wall&song=Scout"}));
}

TEST_F(WebCommandsTest, AnAmpersandStaysInsideItsValue) {
    grid.setCurrentRow(2);
    ActionAlbumAtAmazonExecute(grid, shell);
    // The ampersand is sent as %26, so it cannot end the keyword parameter.
    EXPECT_EQ(shell.opened.at(0),
              std::string(web::kStoreAddress) +
                  "/exec/obidos/external-search?keyword=Simon+%26+Garfunkel+Bookends&mode=music");
}

TEST_F(WebCommandsTest, ACursorOnARowWithoutARecordSearchesTheFirstRow) {
    // Grid row 1 maps to record 9, which does not exist, and the first row is that same row, so no
    // track is found.
    grid.assignRows({9, 1, 0});  // row 1 names a record that is gone
    grid.setCurrentRow(1);
    EXPECT_EQ(CurrentTrack(grid), std::nullopt);
    // Now only row 2 is dangling, so the lookup falls back to row 1's record, record 1, which is
    // the second filled record.
    grid.assignRows({1, 9, 0});
    grid.setCurrentRow(2);
    EXPECT_EQ(CurrentTrack(grid), 1u);
    ActionAlbumInfoExecute(grid, shell);
    EXPECT_EQ(shell.opened.at(0), web::GuideSearchAddress("Simon & Garfunkel"));
}

// A hidden grid and a grid without records both return false and open nothing.
TEST_F(WebCommandsTest, AnEmptyGridSearchesNothing) {
    grid.setVisible(false);
    EXPECT_FALSE(ActionAlbumAtAmazonExecute(grid, shell));
    catalog::Catalog empty;
    views::Grid emptyGrid(empty);
    EXPECT_FALSE(ActionAlbumLyrichsExecute(emptyGrid, shell));
    EXPECT_FALSE(ActionAlbumInfoExecute(emptyGrid, shell));
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(WebCommandsTest, HelpOpensThePageOrSaysItIsMissing) {
    testing::TempDir dir;
    testing::ScriptedInteraction ui;
    // The folder holds no TunariumHlp.Htm, so one Ok-only error message is shown and false is
    // returned.
    EXPECT_FALSE(ActionHelpExecute(dir.path(), shell, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
    EXPECT_EQ(ui.messages[0].buttons, app::Buttons::Ok);
    EXPECT_EQ(ui.messages[0].text,
              "Unable to find help file\nIf you downloaded the program please download it again");
    EXPECT_TRUE(shell.opened.empty());

    // Once the page exists, its full path is handed to the opener.
    const auto page = dir.write("TunariumHlp.Htm", "<html></html>");
    EXPECT_TRUE(ActionHelpExecute(dir.path(), shell, ui));
    EXPECT_EQ(shell.opened, std::vector<std::string>{page.string()});
}

TEST_F(WebCommandsTest, SiteAndMail) {
    // Neither command needs the grid: both open fixed targets.
    ActionHelpSiteExecute(shell);
    ActionHelpMailExecute(shell);
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"https://tunarium.example.org/index.htm",
                                                      "mailto:authors@tunarium.example.org"}));
}

}  // namespace
}  // namespace tunarium::commands
