/*
 * Exercises the main window's start and close paths. FormCloseQuery writes the configuration
 * before it decides whether the window may close. readStartupConfiguration loads the configuration
 * and reports Read, Missing or Unreadable, StartupOpening opens the default catalog that was read,
 * and fitFirstStartLayout sizes columns from font measures only when nothing was read. A write
 * error is both returned and shown to the user, and the window still follows the user's answer.
 */
#include "core/commands/window_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands_fixture.h"
#include "core/settings/configuration_text.h"
#include "support/temp_dir.h"

namespace tunarium::commands {
namespace {

using testing::readFile;

class WindowLifecycleTest : public CommandsTest {
protected:
    // Two nested folders that do not exist yet, so a successful write has to create them.
    std::filesystem::path configurationFile = dir / "config" / "tunarium" / "Tunarium.ini";
};

TEST_F(WindowLifecycleTest, CloseWritesTheCurrentSettingsEvenWhenCancelled) {
    session.catalog.append(catalog::Record{"1", "A"});
    session.modified = true;
    settings::Settings current;
    current.AutoCd = false;
    current.DefaultDatabase = "/music/rock.tdb";
    // The catalog is modified, so closing asks a question. The scripted answer cancels the close.
    ui.answers = {app::Answer::Cancel};

    const CloseQueryResult result = FormCloseQuery(context, current, configurationFile);

    EXPECT_FALSE(result.mayClose);
    // The file holds exactly the text of `current`, written even though the close was cancelled.
    EXPECT_EQ(readFile(configurationFile), settings::configurationText(current));
    // Cancelling keeps the unsaved catalog marked as modified.
    EXPECT_TRUE(session.modified);
}

TEST_F(WindowLifecycleTest, AConfigurationThatCannotBeWrittenIsShownAndDoesNotTrapTheWindow) {
    // A plain file where the configuration folder should be.
    dir.write("config", "not a folder");
    session.modified = true;

    // No lets the window close without saving, while Cancel keeps it open. In both cases the write
    // error must be shown and must not change that outcome.
    for (const app::Answer answer : {app::Answer::No, app::Answer::Cancel}) {
        SCOPED_TRACE(answer == app::Answer::No ? "No" : "Cancel");
        // ui is shared across iterations, so earlier messages are dropped first.
        ui.messages.clear();
        ui.answers = {answer};

        const CloseQueryResult result =
            FormCloseQuery(context, settings::Settings{}, configurationFile);

        EXPECT_EQ(result.mayClose, answer == app::Answer::No);
        ASSERT_TRUE(result.configurationError);
        // Two messages are recorded, and the second is the write error, whose text names the
        // configuration file.
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[1].kind, app::MessageKind::Error);
        EXPECT_EQ(ui.messages[1].text, *result.configurationError);
        EXPECT_NE(result.configurationError->find(configurationFile.string()), std::string::npos);
    }
}

TEST_F(WindowLifecycleTest, StartupReadsTheConfigurationAndOpensTheDefaultCatalogItNames) {
    const std::string catalogFile = writeCatalogFile("default.tdb", {"FromDefault"});
    settings::Settings written;
    written.OpenDefault = true;
    written.DefaultDatabase = catalogFile;
    // WriteConfiguration returns no error on success, so the read below has a real file to find.
    ASSERT_FALSE(settings::WriteConfiguration(configurationFile, written));

    settings::Settings read;
    EXPECT_EQ(readStartupConfiguration(ui, configurationFile, read), settings::ReadStatus::Read);
    // OpenDefault together with an existing DefaultDatabase makes startup open that catalog.
    EXPECT_EQ(StartupOpening(context, startupOpeningInput(read, {}, dir.path().string())),
              StartupCatalog::DefaultCatalog);

    EXPECT_EQ(session.currentFileName, catalogFile);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WindowLifecycleTest, AMissingConfigurationKeepsTheDefaultsSilently) {
    settings::Settings read;
    read.AutoNetwork = true;  // stands for whatever the window holds before reading

    EXPECT_EQ(readStartupConfiguration(ui, configurationFile, read), settings::ReadStatus::Missing);

    // A missing file leaves every field as it was before the read.
    EXPECT_TRUE(read.AutoNetwork);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WindowLifecycleTest, AnUnreadableConfigurationKeepsTheDefaultsAndSaysSo) {
    // A folder where the file should be cannot be read as one.
    std::filesystem::create_directories(configurationFile);
    settings::Settings read;

    EXPECT_EQ(readStartupConfiguration(ui, configurationFile, read),
              settings::ReadStatus::Unreadable);

    // Only the defaults are kept.
    EXPECT_EQ(read, settings::Settings{});
    ASSERT_EQ(ui.messages.size(), 1u);
    // An unreadable file is a Warning, not an Error. The text names the path twice and says the
    // defaults apply.
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].text, "Cannot read the configuration file " +
                                       configurationFile.string() + "\n" +
                                       configurationFile.string() +
                                       " is not a regular file\nThe default settings are used.");
}

TEST(FirstStartLayout, FitsTheDesignToTheFontOnlyWhenNoConfigurationWasRead) {
    // A font twice as wide as the design's: 7 pixels a character, 10 of margins.
    FirstStartMeasures measures;
    // Captions cost 7 pixels a character plus 20, cells 7 a character plus 10. For example, "Year"
    // needs 4 * 7 + 20 = 48.
    measures.captionWidth = [](std::string_view text) {
        return static_cast<int>(text.size()) * 7 + 20;
    };
    measures.cellWidth = [](std::string_view text) {
        return static_cast<int>(text.size()) * 7 + 10;
    };
    // The tree height is copied into PanelTree unchanged.
    measures.treeHeight = 190;

    for (const auto status : {settings::ReadStatus::Missing, settings::ReadStatus::Unreadable}) {
        settings::Settings s;
        fitFirstStartLayout(status, measures, s);
        // Each column takes the larger of its design width and what its caption or widest cell
        // needs.
        EXPECT_EQ(s.ColumnWidth[0], 150);          // Artist: the design width is enough
        EXPECT_EQ(s.ColumnWidth[4], 4 * 7 + 20);   // Year: its caption needs more than 40
        EXPECT_EQ(s.ColumnWidth[9], 11 * 7 + 10);  // Size: "    6234 KB"
        EXPECT_EQ(s.ColumnWidth[10], 8 * 7 + 10);  // Time: "00:06:23"
        EXPECT_EQ(s.ColumnWidth[11], 9 * 7 + 10);  // Count: nine characters, caption shorter
        EXPECT_EQ(s.PanelTree, 190);
    }

    // Values far below what the font would need, to prove a read configuration is never refitted.
    settings::Settings stored;
    stored.ColumnWidth[11] = 20;
    stored.PanelTree = 80;
    const settings::Settings before = stored;
    fitFirstStartLayout(settings::ReadStatus::Read, measures, stored);
    EXPECT_EQ(stored, before);
}

}  // namespace
}  // namespace tunarium::commands
