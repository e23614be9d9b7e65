/*
 * Runs the command-line program's check and volume commands on catalogs and folders made in a
 * temporary directory. Each check test builds records in a Session, writes them with saveCatalog,
 * runs check on the file, and reads the rewritten file back with loadCatalog, so the printed
 * counts and the stored availability are checked together. NoViews fills the refresher slot of
 * CatalogFileContext with a call that does nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/commands/catalog_file_commands.h"
#include "support/cli_run.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium {
namespace {

using catalog::Field;
using testing::runCli;
using testing::TempDir;

// A Refresher with an empty refresh, so catalog file commands can run with no views to update.
class NoViews : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

// A record with only Available, Path and Filename set; every other field stays empty.
catalog::Record track(const std::string& path, const std::string& filename,
                      const std::string& available) {
    catalog::Record r;
    r.set(Field::Available, available);
    r.set(Field::Path, path);
    r.set(Field::Filename, filename);
    return r;
}

// Saves or loads `session` through the catalog file operations the program uses.
bool saveCatalog(app::Session& session, const std::string& path) {
    testing::ScriptedInteraction ui;
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    return commands::SaveCatalog(context, path);
}
bool loadCatalog(app::Session& session, const std::string& path) {
    testing::ScriptedInteraction ui;
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    return commands::LoadCatalog(context, path);
}

TEST(CheckCli, MarksRecordsAndSavesTheCatalog) {
    TempDir dir;
    dir.write("music/here.mp3", "x");
    const std::string folder = (dir / "music").string() + "/";
    const std::string file = (dir / "c.tdb").string();
    {
        app::Session session;
        // Each record starts with the opposite of what check should find: here.mp3 exists,
        // gone.mp3 does not, the network record counts as available without --network, and an
        // empty path is never found.
        session.catalog.append(track(folder, "here.mp3", "-1"));
        session.catalog.append(track(folder, "gone.mp3", "1"));
        session.catalog.append(track("\\\\server\\share\\", "net.mp3", "-1"));
        session.catalog.append(track("", "nopath.mp3", "1"));
        ASSERT_TRUE(saveCatalog(session, file));
    }
    const auto run = runCli(dir, "check '" + file + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    // here.mp3 and the network record give Available=2; gone.mp3 and the empty path give
    // Unavailable=2.
    EXPECT_EQ(run.out, "Available=2\nUnavailable=2\nMoved=0\n");
    EXPECT_EQ(run.err, "");

    app::Session reloaded;
    ASSERT_TRUE(loadCatalog(reloaded, file));
    // Reloading shows that check saved its marks: indexes 0 and 2 are available, 1 and 3 are not.
    ASSERT_EQ(reloaded.catalog.count(), 4u);
    EXPECT_TRUE(reloaded.catalog.IsAvailable(0));
    EXPECT_FALSE(reloaded.catalog.IsAvailable(1));
    EXPECT_TRUE(reloaded.catalog.IsAvailable(2));
    EXPECT_FALSE(reloaded.catalog.IsAvailable(3));

    // With the network test the share that does not exist is unavailable too.
    const auto network = runCli(dir, "check --network '" + file + "'");
    EXPECT_EQ(network.status, 0) << network.err;
    // Only here.mp3 stays available, so the counts become 1 and 3.
    EXPECT_EQ(network.out, "Available=1\nUnavailable=3\nMoved=0\n");
}

TEST(CheckCli, FailuresAndUsage) {
    TempDir dir;
    const std::string missing = (dir / "none.tdb").string();
    const auto run = runCli(dir, "check '" + missing + "'");
    // A missing catalog is a failure with status 1 and the path in the message, while a command
    // missing its path argument is a usage error with status 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "No such file: " + missing + "\n");
    EXPECT_EQ(runCli(dir, "check").status, 2);
    EXPECT_EQ(runCli(dir, "volume").status, 2);
}

TEST(VolumeCli, KeyValueLinesForAPath) {
    TempDir dir;
    const auto local = runCli(dir, "volume '" + dir.path().string() + "'");
    EXPECT_EQ(local.status, 0) << local.err;
    // Only the leading mount point and the presence of each key are checked, because the label,
    // serial and kind of the temporary folder's volume vary by machine.
    EXPECT_TRUE(local.out.starts_with("MountPoint=/")) << local.out;
    for (const char* key : {"\nLabel=", "\nSerial=", "\nKind="})
        EXPECT_NE(local.out.find(key), std::string::npos) << key << " in " << local.out;

    const auto network = runCli(dir, "volume '\\\\server\\share\\dir\\'");
    EXPECT_EQ(network.status, 0) << network.err;
    // For a network path the mount point is empty and the server name fills both Label and Serial.
    EXPECT_EQ(network.out, "MountPoint=\nLabel=server\nSerial=server\nKind=network\n");
}

}  // namespace
}  // namespace tunarium
