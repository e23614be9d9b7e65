/*
 * Tests how medium changes and availability checks reach the refresh pipeline. connectMediaWatcher
 * wires a watcher's callback to a refresher and asks an auto-CD predicate at each change; each
 * change it lets through is refreshed with kRefreshAll. MainView runs the check built by
 * availabilityCheck, which sets each record's Available field to "1" or "-1". It reads the
 * fixture's settings at each run, so changing AutoNetwork or AutoCd takes effect on the next
 * check.
 */
#include "core/commands/media_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "core/views/main_view.h"
#include "support/fake_volumes.h"

namespace tunarium::commands {
namespace {

using catalog::Field;

// A watcher the test fires by hand; like the real one it calls nothing while disabled.
class HandFiredWatcher : public media::MediaWatcher {
public:
    // The callback is stored and called only by fire.
    void setCallback(Callback callback) override { callback_ = std::move(callback); }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    // fire passes a default MediaChange, and only while the watcher is enabled and has a callback.
    void fire() {
        if (enabled_ && callback_)
            callback_(media::MediaChange{});
    }

private:
    Callback callback_;
    bool enabled_ = true;
};

// The predicate is asked at each fire, so the middle fire adds no run and two kRefreshAll runs
// remain.
TEST(CDEventsMediaChanged, RefreshesWithEverySwitchOnlyWhileAutoCdIsOn) {
    app::Session session;
    RecordingRefresher refresher(session);
    HandFiredWatcher watcher;
    bool autoCd = true;
    connectMediaWatcher(watcher, refresher, [&] { return autoCd; });

    watcher.fire();
    autoCd = false;  // switched off in the preferences; the watcher may still be enabled
    watcher.fire();
    autoCd = true;
    watcher.fire();

    EXPECT_EQ(refresher.runs,
              (std::vector<app::RefreshSwitches>{app::kRefreshAll, app::kRefreshAll}));
}

class AvailabilityCommandsTest : public CommandsTest {
protected:
    void SetUp() override {
        // The check reads these same settings and volumes, so the tests can change them after
        // SetUp.
        view.setAvailabilityCheck(availabilityCheck(session, volumes, settings));
        // The Path field ends in "/", as the scan stores folders.
        const std::string local = (dir / "music").string() + "/";
        localFile = dir.write("music/song.mp3", "mp3");
        session.catalog.append(
            catalog::Record{"1", "Local", "", "", "", "", "", "song.mp3", local});
        // A share that is not there: only AutoNetwork makes the check look for it.
        volumes.mount("/net/share", media::VolumeKind::Network, "", "", "server:/share");
        session.catalog.append(
            catalog::Record{"1", "Shared", "", "", "", "", "", "gone.mp3", "/net/share/"});
    }
    std::string availableOf(std::size_t record) const {
        return std::string(session.catalog[record][Field::Available]);
    }

    testing::FakeVolumes volumes;
    settings::Settings settings;
    views::MainView view{session, ui};
    std::filesystem::path localFile;
};

TEST_F(AvailabilityCommandsTest, RefreshFilesAvailabilityFollowsFilesComingAndGoing) {
    // A file moved away is marked "-1", and the check sets the modified flag.
    std::filesystem::rename(localFile, dir / "aside.mp3");
    view.MainRefreshAvailableClick();
    EXPECT_EQ(availableOf(0), "-1");
    EXPECT_TRUE(session.modified);

    std::filesystem::rename(dir / "aside.mp3", localFile);
    session.modified = false;
    view.MainRefreshAvailableClick();
    EXPECT_EQ(availableOf(0), "1");
    // Every check marks the catalog modified, changed or not.
    EXPECT_TRUE(session.modified);

    // Refresh Windows leaves availability alone.
    std::filesystem::remove(localFile);
    // A plain refresh does not run the check, so the removed file keeps "1".
    view.MainRefreshClick();
    EXPECT_EQ(availableOf(0), "1");
}

// The share is mounted in the fake volumes but has no files; only with AutoNetwork does the check
// look for the file and mark it "-1".
TEST_F(AvailabilityCommandsTest, AutoNetworkCountsFromTheNextCheckOn) {
    view.MainRefreshAvailableClick();
    EXPECT_EQ(availableOf(1), "1");

    settings.AutoNetwork = true;
    view.MainRefreshAvailableClick();
    EXPECT_EQ(availableOf(1), "-1");
}

TEST_F(AvailabilityCommandsTest, ADiscChangeRechecksThroughTheViewOnlyWithAutoCd) {
    HandFiredWatcher watcher;
    // Here the view is the refresher; with AutoCd off, fire does nothing, so the record is neither
    // rechecked nor marked modified.
    connectMediaWatcher(watcher, view, [this] { return settings.AutoCd; });
    std::filesystem::remove(localFile);

    settings.AutoCd = false;
    watcher.fire();
    EXPECT_EQ(availableOf(0), "1");
    EXPECT_FALSE(session.modified);

    settings.AutoCd = true;
    watcher.fire();
    EXPECT_EQ(availableOf(0), "-1");
}

}  // namespace
}  // namespace tunarium::commands
