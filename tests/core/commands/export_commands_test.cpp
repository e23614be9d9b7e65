// The window's export commands: dialogs, the refill around the export, the files written and
// the disk report's choices.
#include "core/commands/export_commands.h"

#include <gtest/gtest.h>

#include "core/export/disk_report.h"
#include "core/views/main_view.h"
#include "core/views/view_fixture.h"
#include "support/recording_refresher.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::commands {
namespace {

namespace fs = std::filesystem;
using exporting::ExportForm;
using testing::readFile;
using views::testing::fill;
using views::testing::fillGrid;
using views::testing::Track;

// The fixed clock string is passed both to the context and to the expected-page builders, so the
// written bytes can be compared exactly.
std::string fixedDateTime() {
    return "24/12/2024 18:30:00";
}

// Muse's track has an empty disk, which the CSV in the pipeline test writes as a quoted empty
// field.
std::vector<Track> threeTracks() {
    return {{.artist = "ABBA", .album = "Gold", .title = "SOS", .disk = "CD01"},
            {.artist = "Queen", .album = "Jazz", .title = "Mustapha", .disk = "CD02"},
            {.artist = "Muse", .album = "Origin", .title = "Bliss", .disk = ""}};
}

// Commands over a plain grid and a refresher that records its runs.
class ExportCommandsTest : public ::testing::Test {
protected:
    // The catalog and the grid are filled before each test, so every command starts with three
    // visible rows.
    ExportCommandsTest() { fillGrid(session.catalog, grid, threeTracks()); }
    std::string file(std::string_view name) const { return (dir / name).string(); }

    testing::TempDir dir;
    app::Session session;
    testing::ScriptedInteraction ui;
    testing::RecordingRefresher refresher{session};
    views::Grid grid{session.catalog};
    views::ColumnLayout columns;
    // The same colour argument "B7B7B7" is given to exportBytes in the HTML test, so the expected
    // bytes match what the command writes.
    ExportContext context{session, ui, refresher, grid, columns, fixedDateTime, "B7B7B7"};
};

// The export refreshes twice with kRefreshForExport, once before writing and once after, and the
// page is built from the grid as it is after those runs.
TEST_F(ExportCommandsTest, HtmlExportIsRefilledBeforeAndAfterWriting) {
    ui.files.push_back(file("page.html"));
    EXPECT_EQ(ActionExportToHtmlExecute(context), ExportEnd::Written);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].title, "Export Grid to HTML file");
    EXPECT_EQ(ui.dialogs[0].proposedName, "Mp3List.html");
    EXPECT_EQ(refresher.runs,
              (std::vector<app::RefreshSwitches>{kRefreshForExport, kRefreshForExport}));
    EXPECT_EQ(kRefreshForExport,
              (app::RefreshSwitches{
                  .rebuildTree = false, .forceGridRefill = true, .checkAvailability = true}));
    EXPECT_EQ(readFile(file("page.html")),
              exportBytes(ExportForm::Html, grid, columns, {"B7B7B7", fixedDateTime()}));
}

// The two exports write the same bytes under their own dialogs; four refresher runs means two per
// export.
TEST_F(ExportCommandsTest, CsvAndTextWriteTheSameBytesUnderTheirOwnDialogs) {
    ui.files = {file("list.csv"), file("list.txt")};
    EXPECT_EQ(ActionExportToCsvExecute(context), ExportEnd::Written);
    EXPECT_EQ(ActionExportToTextExecute(context), ExportEnd::Written);
    EXPECT_EQ(ui.dialogs[0].filter, "CSV Files (*.csv)|*.CSV");
    EXPECT_EQ(ui.dialogs[1].proposedName, "Mp3List.txt");
    EXPECT_EQ(ui.dialogs[1].defaultExtension, "txt");
    EXPECT_EQ(readFile(file("list.csv")), readFile(file("list.txt")));
    EXPECT_EQ(readFile(file("list.csv")).substr(0, 8), "Artist,A");
    EXPECT_EQ(refresher.runs.size(), 4u);
}

// Cancelling in the dialog gives no runs at all, so the refill happens only after a file has been
// chosen.
TEST_F(ExportCommandsTest, CancelWritesNothingAndRefreshesNothing) {
    ui.files.push_back(std::nullopt);
    EXPECT_EQ(ActionExportToCsvExecute(context), ExportEnd::Cancelled);
    EXPECT_TRUE(refresher.runs.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// The "missing" folder does not exist, so opening the file fails; the message adds the system
// error text, and both refills have still run.
TEST_F(ExportCommandsTest, AFailedWriteNamesTheFileAndTheGridIsStillRefilled) {
    const std::string target = file("missing/list.html");
    ui.files.push_back(target);
    EXPECT_EQ(ActionExportToHtmlExecute(context), ExportEnd::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
    EXPECT_EQ(ui.messages[0].text,
              "Unable to open output file " + target + "\nNo such file or directory");
    EXPECT_EQ(refresher.runs.size(), 2u);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// The permutation {2, 0, 1} puts Bliss first, and the playlist follows that row order with CRLF
// line ends and no refresh.
TEST_F(ExportCommandsTest, PlaylistIsWrittenFromTheRowsWithoutARefill) {
    ui.files.push_back(file("list.m3u"));
    grid.permute({2, 0, 1});
    EXPECT_EQ(ActionExportToPlaylistExecute(context), ExportEnd::Written);
    EXPECT_EQ(ui.dialogs[0].filter, "Winamp Playlist Files (*.m3u)|*.M3U");
    EXPECT_TRUE(refresher.runs.empty());
    EXPECT_EQ(readFile(file("list.m3u")),
              "/music/Bliss.mp3\r\n/music/SOS.mp3\r\n/music/Mustapha.mp3\r\n");
}

// A hidden grid counts as empty, so both commands are refused before any dialog opens.
TEST_F(ExportCommandsTest, AnEmptyGridOffersNoExport) {
    grid.setVisible(false);
    EXPECT_EQ(ActionExportToHtmlExecute(context), ExportEnd::Refused);
    EXPECT_EQ(ActionExportToPlaylistExecute(context), ExportEnd::Refused);
    EXPECT_TRUE(ui.dialogs.empty());
}

// A disk list that holds only the empty name counts as having no disk information.
TEST_F(ExportCommandsTest, NoDiskInformationSaysSo) {
    session.diskNames.add("");
    EXPECT_EQ(ActionDiskInfoToFileExecute(context), ExportEnd::Refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
    EXPECT_EQ(ui.messages[0].text,
              "Sorry there is no Disks info on the database.\nPlease fill database disk field");
    EXPECT_TRUE(ui.diskLists.empty());
}

// The offered list drops the empty name, and the proposed file name keeps the first 8 characters
// of the choice: "Summer Party 2024" becomes "Summer P", while "All" is kept whole.
TEST_F(ExportCommandsTest, DiskReportOffersTheDisksAndProposesTheChoicesName) {
    for (const char* name : {"", "All", "CD01", "Summer Party 2024"})
        session.diskNames.add(name);
    ui.diskChoices = {"Summer Party 2024", "All", std::nullopt};
    ui.files = {file("summer.html"), file("All.html")};

    EXPECT_EQ(ActionDiskInfoToFileExecute(context), ExportEnd::Written);
    EXPECT_EQ(ui.diskLists[0], (std::vector<std::string>{"All", "CD01", "Summer Party 2024"}));
    EXPECT_EQ(ui.dialogs[0].title, "Export Disk Info to file");
    EXPECT_EQ(ui.dialogs[0].proposedName, "Summer P.html");
    EXPECT_EQ(ui.dialogs[0].filter, "HTML Files (*.html)|*.HTML");

    EXPECT_EQ(ActionDiskInfoToFileExecute(context), ExportEnd::Written);
    EXPECT_EQ(ui.dialogs[1].proposedName, "All.html");
    EXPECT_EQ(readFile(file("All.html")),
              exporting::DiskReportPage(session.catalog, "All", text::compareIgnoringCase,
                                        fixedDateTime()));

    // Cancel in the disk dialog: no save dialog, nothing written.
    EXPECT_EQ(ActionDiskInfoToFileExecute(context), ExportEnd::Cancelled);
    // The third disk choice is nullopt, so the count stays at two and no save dialog was shown for
    // it.
    EXPECT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_TRUE(refresher.runs.empty());  // the report refreshes nothing
}

// A disk is chosen, but the save dialog is cancelled, so the folder stays empty.
TEST_F(ExportCommandsTest, DiskReportSaveCancelledWritesNothing) {
    session.diskNames.add("All");
    ui.diskChoices = {"All"};
    ui.files.push_back(std::nullopt);
    EXPECT_EQ(ActionDiskInfoToFileExecute(context), ExportEnd::Cancelled);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// The export through the real refresh pipeline: the availability check runs first, so what is
// written is what the refilled grid shows.
TEST(ExportThroughTheViews, TheRefilledGridIsWrittenWithoutTheAvailabilityColumn) {
    testing::TempDir dir;
    app::Session session;
    testing::ScriptedInteraction ui;
    views::MainView view(session, ui);
    int checks = 0;
    // The check marks Queen's record as unavailable, so showOnlyAvailable hides that row once the
    // check has run.
    view.setAvailabilityCheck([&] {
        ++checks;
        session.catalog[1].set(catalog::Field::Available, "-1");  // Queen's disc was taken out
    });
    fill(session.catalog, threeTracks());
    // checks is never reset and ends at 2, which are the export's two refreshes; these refreshes
    // and applyViewSettings do not run the check.
    view.refresh(app::kRefreshViews);
    view.refresh(app::kRefreshViews);
    views::ViewSettings settings = view.viewSettings();
    settings.options.showOnlyAvailable = true;
    settings.columns.visible[2] = false;  // Album hidden
    view.applyViewSettings(settings);
    // Three rows are still shown here because the check has not run yet.
    ASSERT_EQ(view.grid().dataRowCount(), 3);

    // The view itself is the refresher, so the export's refills go through the real refresh
    // pipeline.
    ExportContext context{session, ui, view, view.grid(), view.columns(), fixedDateTime, "B7B7B7"};
    const std::string target = (dir / "list.csv").string();
    ui.files.push_back(target);
    EXPECT_EQ(ActionExportToCsvExecute(context), ExportEnd::Written);
    EXPECT_EQ(checks, 2);
    // Album is hidden and Queen's row is gone; empty fields are written as quoted empty strings,
    // and Size and Count keep their padding.
    EXPECT_EQ(
        readFile(target),
        "Artist,Title,Genre,Year,Comment,Filename,Path,Disk,Size,Time,Count\r\n"
        "ABBA,SOS,\"\",\"\",\"\",SOS.mp3,/music/,CD01,     123 KB,00:03:00,        0\r\n"
        "Muse,Bliss,\"\",\"\",\"\",Bliss.mp3,/music/,\"\",     123 KB,00:03:00,        0\r\n");
    // A depth of 0 shows that every busy state entered during the export was left again.
    EXPECT_EQ(ui.busyDepth, 0);
}

}  // namespace
}  // namespace tunarium::commands
