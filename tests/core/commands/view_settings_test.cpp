/*
 * Checks how settings and the main view map onto each other: applySettingsToView pushes a settings
 * record into the view, storeViewInSettings reads the view back into one, and OptionsConfirmed
 * applies chosen preferences, writes the configuration file and reports any write error. Stored
 * column index i lands on grid column i + 1, so grid column 0 and the hidden last column stay
 * outside the stored arrays. Each test gets a fresh session, a scripted interaction that records
 * messages, and a view built over both.
 */
#include "core/commands/view_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::commands {
namespace {

using settings::FileCheckMode;

// Members are initialised in declaration order, so session and ui must stay above view, which is
// built from them.
class ViewSettingsTest : public ::testing::Test {
protected:
    app::Session session;
    testing::ScriptedInteraction ui;
    views::MainView view{session, ui};
};

TEST_F(ViewSettingsTest, TheFileCheckPairTicksWhatTheConfigurationSays) {
    struct Case {
        FileCheckMode mode;
        bool onlyAvailable;
        bool differentIcons;
    };
    // Each mode ticks at most one of the pair, and None clears both.
    const Case cases[] = {
        {FileCheckMode::None, false, false},
        {FileCheckMode::ShowOnlyAvailable, true, false},
        {FileCheckMode::DifferentIcons, false, true},
    };
    for (const Case& c : cases) {
        // Tags a failure with the mode being checked, since one loop covers all three cases.
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The same view is reused across iterations, so each apply must also clear the tick left
        // by the previous case.
        settings::Settings in;
        in.ShowOnlyAvailable = c.mode;
        applySettingsToView(in, view);
        EXPECT_EQ(view.options().showOnlyAvailable, c.onlyAvailable);
        EXPECT_EQ(view.options().differentIcons, c.differentIcons);

        // A default record, so the mode checked below can only have come from the view.
        settings::Settings out;
        storeViewInSettings(view, out);
        EXPECT_EQ(out.ShowOnlyAvailable, c.mode);
    }
}

// Stored index 0 becomes grid column 1 and stored index 11 becomes grid column 12.
TEST_F(ViewSettingsTest, StoredColumnsAreGridColumnsOneToTwelveAndSurviveTheRoundTrip) {
    settings::Settings in;
    in.ColumnWidth[0] = 111;      // Artist
    in.ColumnWidth[11] = 33;      // Count
    in.ColumnVisible[2] = false;  // Title
    in.AutoSort = true;
    in.ShowDetails = false;
    in.AutoCd = false;
    in.SortColumn = 7;

    applySettingsToView(in, view);

    const views::ColumnLayout& columns = view.columns();
    EXPECT_EQ(columns.widths[1], 111);
    EXPECT_EQ(columns.widths[12], 33);
    EXPECT_FALSE(columns.visible[3]);
    // The availability icon and the hidden record number are not stored.
    EXPECT_EQ(columns.widths[0], 20);
    EXPECT_TRUE(columns.visible[0]);
    // Grid column 13 holds the hidden record number and stays invisible.
    EXPECT_FALSE(columns.visible[13]);
    // Unlike the widths, the sort column passes through without the offset of one.
    EXPECT_EQ(view.grid().sortColumn(), 7);

    settings::Settings out;
    out.WinampPath = in.WinampPath = "/usr/bin/player";  // not the view's: left as it was
    storeViewInSettings(view, out);
    // Whole-record equality holds only because every field the view owns round-trips unchanged and
    // the one it does not own was set equal on both sides.
    EXPECT_EQ(out, in);
}

TEST_F(ViewSettingsTest, ConfirmedPreferencesAreWrittenAtOnceWithWhatTheViewHolds) {
    testing::TempDir dir;
    const std::filesystem::path file = dir / "Tunarium.ini";
    settings::Settings current;
    // Grid column 1 is stored as ColumnWidth[0], so the file must show 99 for Artist even though
    // `current` still holds the old width.
    ASSERT_TRUE(view.GridMainColumnSize(1, 99));  // Artist dragged wider
    settings::Preferences chosen = settings::preferencesOf(current);
    chosen.ColumnVisible[2] = false;  // "Title" unticked
    chosen.AutoCd = false;

    const auto applied = OptionsConfirmed(chosen, current, view, ui, file);

    EXPECT_FALSE(applied.writeError);
    const std::string text = testing::readFile(file);
    // Surrounding each key with CR LF matches a whole line, so a key that merely ends in
    // "Artist=99" cannot pass.
    EXPECT_NE(text.find("\r\nArtist=99\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nvTitle=0\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nAutoCd=False\r\n"), std::string::npos);
    // Stored visibility index 2 is grid column 3.
    EXPECT_FALSE(view.columns().visible[3]);
    EXPECT_FALSE(view.enabling().cdNotifications);
    // A successful write shows no message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ViewSettingsTest, AConfigurationThatCannotBeWrittenIsShownAndTheChoiceStillApplies) {
    testing::TempDir dir;
    // A plain file named "blocked" stands where a folder is needed, so the write below cannot
    // succeed.
    dir.write("blocked", "a file, not a folder");
    settings::Settings current;
    settings::Preferences chosen = settings::preferencesOf(current);
    chosen.ColumnVisible[0] = false;

    const auto applied = OptionsConfirmed(chosen, current, view, ui, dir / "blocked" / "x.ini");

    ASSERT_TRUE(applied.writeError);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
    // The shown text and the returned error are the same string.
    EXPECT_EQ(ui.messages[0].text, *applied.writeError);
    // Stored index 0 is grid column 1: the choice is applied even though nothing was written.
    EXPECT_FALSE(view.columns().visible[1]);
}

}  // namespace
}  // namespace tunarium::commands
