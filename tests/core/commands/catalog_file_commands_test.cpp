/*
 * Tests SaveCatalog and LoadCatalog through a CatalogFileContext, which joins the session, a
 * ScriptedInteraction giving the user's answers and a refresher that records pipeline runs. A save
 * writes the catalog text in a compressed container through a side file that then replaces the
 * target. It is guarded by a file lock and by a check that the file has not changed since the last
 * load or save. Each failing case shown puts out one message and leaves the file, the folder and
 * the session as they were. A load replaces the session's catalog and runs the refresher with all
 * switches before clearing the modified flag; a file without a container offers a Songhoard
 * import, which leaves the flag set.
 */
#include "core/commands/catalog_file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/catalog/catalog_text.h"
#include "core/container/container_memory.h"
#include "core/fileio/file_lock.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::commands {
namespace {

using catalog::Field;
using catalog::Record;
using testing::ScriptedInteraction;
using testing::TempDir;

// Compared word for word with the warning shown for a file without a container.
const std::string kNotATunariumFile =
    "This is not a Tunarium file.\nDo you want to try to load it as an old Songhoard file ?\n\n"
    "(Warning! If you are loading an old Songhoard file remember\nthat this version has a "
    "different Cd-Check routine.\nSo file check will not be performed on CD files\nSorry for "
    "that... if you can, make a new DataBase.)";

// The catalog file of a one-record catalog: Available 1, Artist A, Title T.
const std::string kOneRecordFile(
    "\x57\x52\x5A\x4C\x16\x00\x00\x00\x0E\x00\x40\x01\x00\x31\x7C\x41\x7C\x7C\x54\x7C\x00\x1A\x0D"
    "\x0A",
    24);

// Records every pipeline run with the modified flag as it stood at that moment.
class RecordingRefresher : public app::Refresher {
public:
    explicit RecordingRefresher(const app::Session& session) : session_(session) {}
    void refresh(app::RefreshSwitches switches) override {
        runs.push_back(switches);
        // Taking the flag during the run lets tests check whether the flag is cleared before or
        // after the pipeline.
        modifiedDuringRefresh.push_back(session_.modified);
    }
    // A successful save is counted here once; the failing cases check that it stays at zero.
    void updateEnabling() override { ++enablings; }

    std::vector<app::RefreshSwitches> runs;
    std::vector<bool> modifiedDuringRefresh;
    int enablings = 0;

private:
    // A reference, so the refresher sees the live session and must not outlive it.
    const app::Session& session_;
};

class CatalogFileTest : public ::testing::Test {
protected:
    // Gives the session one record, a file name, the modified flag and a playlist name, so that
    // expectUnchanged can detect a change to any of them.
    void SetUp() override {
        session.catalog.append(Record{"1", "Previous"});
        session.currentFileName = "previous.tdb";
        session.modified = true;
        session.playlistNames.add("Party\xC2\xA7");
    }
    std::string file(std::string_view name) const { return (dir / name).string(); }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        return names;
    }
    void expectUnchanged() const {
        ASSERT_EQ(session.catalog.count(), 1u);
        EXPECT_EQ(session.catalog[0][Field::Artist], "Previous");
        EXPECT_EQ(session.currentFileName, "previous.tdb");
        EXPECT_TRUE(session.modified);
        EXPECT_EQ(session.playlistNames.size(), 1u);
        EXPECT_TRUE(refresher.runs.empty());
        // Every busy section that was opened must also have been closed.
        EXPECT_EQ(ui.busyDepth, 0);
    }

    // Members are built in declaration order, so session and ui exist before refresher and context
    // bind to them.
    TempDir dir;
    app::Session session;
    ScriptedInteraction ui;
    RecordingRefresher refresher{session};
    CatalogFileContext context{session, ui, refresher};
};

TEST_F(CatalogFileTest, SavingTheExampleRecordWritesTheKnownBytes) {
    session.catalog.clear();
    session.catalog.append(Record{"1", "A", "", "T"});
    EXPECT_TRUE(SaveCatalog(context, file("one.tdb")));
    EXPECT_EQ(testing::readFile(dir / "one.tdb"), kOneRecordFile);
    EXPECT_EQ(session.currentFileName, file("one.tdb"));
    EXPECT_FALSE(session.modified);
    EXPECT_EQ(refresher.enablings, 1);
    EXPECT_TRUE(refresher.runs.empty());
    // The status shows "Saving..." and is then cleared.
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{"Saving...", ""}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.busyDepth, 0);
    // Only the target remains: the side file was renamed into place.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"one.tdb"});
}

TEST_F(CatalogFileTest, SavedThenLoadedRecordLosesItsPadding) {
    Record r{"1", "Artist", "Album", "Title"};
    r.set(Field::Size, "     123 KB");
    r.set(Field::Count, "        0");
    r.set(Field::Playlists, "Party\xC2\xA7");
    session.catalog.append(r);
    ASSERT_TRUE(SaveCatalog(context, file("c.tdb")));
    // Set again so that the load must be the one to clear it.
    session.modified = true;

    EXPECT_TRUE(LoadCatalog(context, file("c.tdb")));
    ASSERT_EQ(session.catalog.count(), 2u);
    EXPECT_EQ(session.catalog[1][Field::Size], "123 KB");
    EXPECT_EQ(session.catalog[1][Field::Count], "0");
    EXPECT_EQ(session.catalog[1][Field::Playlists], "Party\xC2\xA7");
    EXPECT_EQ(session.catalog[0][Field::Artist], "Previous");
    EXPECT_EQ(session.currentFileName, file("c.tdb"));
    // Loading also empties the playlist names set up by SetUp.
    EXPECT_TRUE(session.playlistNames.empty());
    // The flag is cleared after the pipeline ran with all switches on.
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshAll});
    // The flag was still set while the pipeline ran.
    EXPECT_EQ(refresher.modifiedDuringRefresh, std::vector<bool>{true});
    EXPECT_FALSE(session.modified);
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{"Saving...", "", "Loading...", ""}));
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CatalogFileTest, EmptyCatalogRoundTrips) {
    session.catalog.clear();
    ASSERT_TRUE(SaveCatalog(context, file("empty.tdb")));
    EXPECT_EQ(testing::readFile(dir / "empty.tdb"),
              std::string("WRZL\x00\x00\x00\x00\x01\x00\x80", 11));
    session.catalog.append(Record{"1"});
    session.modified = true;
    EXPECT_TRUE(LoadCatalog(context, file("empty.tdb")));
    EXPECT_TRUE(session.catalog.empty());
    EXPECT_FALSE(session.modified);
}

TEST_F(CatalogFileTest, LoadingAMissingFileSaysNothingAndChangesNothing) {
    // A missing file gives no message and no status.
    EXPECT_FALSE(LoadCatalog(context, file("missing.tdb")));
    expectUnchanged();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.statuses.empty());
}

TEST_F(CatalogFileTest, NoContainerAsksAndCancelKeepsTheCatalog) {
    const std::string text = "1|A|" + std::string(15, '|') + "\r\n";
    // Plain text, a container cut to its first 20 of 24 bytes and an empty file all lack a valid
    // container, so each one asks.
    for (const std::string& content : {text, kOneRecordFile.substr(0, 20), std::string()}) {
        dir.write("old.txt", content);
        ui.answers = {app::Answer::Cancel};
        ui.messages.clear();
        EXPECT_FALSE(LoadCatalog(context, file("old.txt")));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Warning);
        EXPECT_EQ(ui.messages[0].buttons, app::Buttons::OkCancel);
        EXPECT_EQ(ui.messages[0].text, kNotATunariumFile);
        expectUnchanged();
        // The status is cleared even when the user cancels.
        EXPECT_EQ(ui.statuses.back(), "");
    }
}

TEST_F(CatalogFileTest, OkImportsSonghoardAndLeavesTheCatalogModified) {
    // The Songhoard values keep their spaces: "  123 KB" and "  3" stay padded, and the twelfth
    // value lands in RecordNo.
    std::string line1 =
        "0|Artist|Album|Title|Rock|1999|Comment|f.mp3|  123 KB|/music/|DISK|7|"
        "  3|cover.jpg|00:03:45|1A2B-3C4D|Party\xC2\xA7|\r\n";
    std::string line2 = "x|B|" + std::string(15, '|') + "\r\n";
    dir.write("old.txt", line1 + line2);
    session.modified = false;
    ui.answers = {app::Answer::Ok};
    EXPECT_TRUE(LoadCatalog(context, file("old.txt")));
    ASSERT_EQ(session.catalog.count(), 2u);
    const Record& r = session.catalog[0];
    EXPECT_EQ(r[Field::Available], "-1");
    EXPECT_EQ(r[Field::Size], "  123 KB");
    EXPECT_EQ(r[Field::Path], "/music/");
    EXPECT_EQ(r[Field::RecordNo], "7");
    EXPECT_EQ(r[Field::Count], "  3");
    EXPECT_EQ(r[Field::Time], "00:03:45");
    // A first value of "x" is not "0", so it becomes Available "1".
    EXPECT_EQ(session.catalog[1][Field::Available], "1");
    EXPECT_EQ(session.currentFileName, file("old.txt"));
    EXPECT_TRUE(session.playlistNames.empty());
    EXPECT_EQ(refresher.runs, std::vector<app::RefreshSwitches>{app::kRefreshAll});
    // The flag was false during the run and is set only afterwards.
    EXPECT_EQ(refresher.modifiedDuringRefresh, std::vector<bool>{false});
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(refresher.enablings, 1);
    // The import question is the only message.
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{"Loading...", ""}));
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(CatalogFileTest, FailedImportReportsAndKeepsTheCatalog) {
    const std::string good = "1|A|" + std::string(15, '|') + "\r\n";
    // The second line has two bars, so the import stops short.
    dir.write("bad.txt", good + "1|short|\r\n");
    ui.answers = {app::Answer::Ok};
    EXPECT_FALSE(LoadCatalog(context, file("bad.txt")));
    ASSERT_EQ(ui.messages.size(), 2u);
    // The first message is the import question and the second is the error, which holds CR LF and
    // the path.
    EXPECT_EQ(ui.messages[1].kind, app::MessageKind::Error);
    EXPECT_EQ(ui.messages[1].text,
              "Unable to open file. It's invalid or it's corrupted.\r\n" + file("bad.txt"));
    expectUnchanged();
}

TEST_F(CatalogFileTest, ShortLineInsideACatalogFileKeepsThePreviousCatalog) {
    const std::string text = "1|A|" + std::string(15, '|') + "\r\n1|B|\r\n";
    // A short line inside a valid container is reported as corruption, not with the import
    // question.
    dir.write("bad.tdb", container::CompressToContainer(text));
    EXPECT_FALSE(LoadCatalog(context, file("bad.tdb")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
    EXPECT_EQ(ui.messages[0].text, "File Corrupted!");
    expectUnchanged();
}

TEST_F(CatalogFileTest, ReadOnlyTargetIsLeftAlone) {
    const auto target = dir.write("ro.tdb", kOneRecordFile);
    std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(SaveCatalog(context, target.string()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
    // The target is not replaced, and no side file is left in the folder.
    EXPECT_EQ(ui.messages[0].text, "Please remove Read Only attribute from : " + target.string());
    EXPECT_EQ(testing::readFile(target), kOneRecordFile);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"ro.tdb"});
    expectUnchanged();
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{"Saving...", ""}));
}

TEST_F(CatalogFileTest, FailingSystemCallLeavesTheOldFileAndNoSideFile) {
    using FileSystemCalls = fileio::SystemCalls;
    // Each set of calls starts from the real POSIX calls and replaces just one of them.
    FileSystemCalls failOpen = FileSystemCalls::posix();
    failOpen.open = [](const char*, int, mode_t) -> int {
        errno = EACCES;
        return -1;
    };
    FileSystemCalls diskFull = FileSystemCalls::posix();
    diskFull.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
        // Half of the data goes out, then the disk is full.
        static bool first = true;
        // The first multi-byte write puts out half the data; the next call fails with ENOSPC and
        // resets first, so the same pattern would start again.
        if (first && size > 1) {
            first = false;
            return ::write(fd, data, size / 2);
        }
        first = true;
        errno = ENOSPC;
        return -1;
    };
    FileSystemCalls failSync = FileSystemCalls::posix();
    failSync.fsync = [](int) -> int {
        errno = EIO;
        return -1;
    };
    FileSystemCalls failRename = FileSystemCalls::posix();
    failRename.rename = [](const char*, const char*) -> int {
        errno = EXDEV;
        return -1;
    };
    const auto target = dir.write("keep.tdb", kOneRecordFile);
    // Only a refused rename blames the target; the other failures are reported as a disk write
    // error.
    const std::string cannotWriteTarget = "Unable to open output file " + target.string() +
                                          "\nIf it has Read Only attribute please remove it.";
    struct Case {
        const char* name;
        const FileSystemCalls& calls;
        std::string message;
    } cases[] = {
        {"side file not creatable", failOpen, "Unable to write to disk."},
        {"disk full", diskFull, "Unable to write to disk."},
        {"flush fails", failSync, "Unable to write to disk."},
        {"rename refused", failRename, cannotWriteTarget},
    };
    for (const Case& c : cases) {
        ScriptedInteraction caseUi;
        // The fourth argument makes the save use the replaced calls; each case gets its own ui so
        // that its messages start empty.
        CatalogFileContext failing{session, caseUi, refresher, c.calls};
        EXPECT_FALSE(SaveCatalog(failing, target.string())) << c.name;
        ASSERT_EQ(caseUi.messages.size(), 1u) << c.name;
        EXPECT_EQ(caseUi.messages[0].kind, app::MessageKind::Error);
        EXPECT_EQ(caseUi.messages[0].text, c.message) << c.name;
        EXPECT_EQ(caseUi.statuses, (std::vector<std::string>{"Saving...", ""})) << c.name;
        EXPECT_EQ(caseUi.busyDepth, 0);
        EXPECT_EQ(testing::readFile(target), kOneRecordFile) << c.name;
        // After each failure the old bytes are still in place and the side file is gone.
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"keep.tdb"}) << c.name;
        // No save has succeeded, so enabling was never updated.
        EXPECT_EQ(refresher.enablings, 0);
        expectUnchanged();
    }
}

TEST_F(CatalogFileTest, SaveReplacesAnExistingFileKeepingItsPermissions) {
    const auto target = dir.write("c.tdb", "old content");
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    const auto link = dir / "link.tdb";
    std::filesystem::create_symlink(target, link);
    // Saving through a symlink writes to the file it points at: the link stays a link and the
    // target keeps its 0640 mode.
    ASSERT_TRUE(SaveCatalog(context, link.string()));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(container::DecompressContainer(testing::readFile(target), "c.tdb"),
              catalog::WriteCatalogText(session.catalog));
    // The session remembers the path it was given, which is the link and not the target.
    EXPECT_EQ(session.currentFileName, link.string());
}

TEST_F(CatalogFileTest, SavingOverAFileChangedOnDiskAsksFirst) {
    session.catalog.append(Record{"1", "Mine"});
    const std::string path = file("shared.tdb");
    ASSERT_TRUE(SaveCatalog(context, path));
    const std::string mine = testing::readFile(path);
    // Unchanged on disk: no question.
    session.modified = true;
    // The file is as the last save left it, so nothing is asked.
    ASSERT_TRUE(SaveCatalog(context, path));
    EXPECT_TRUE(ui.messages.empty());

    // Another program saves over it (a new file in its place, or the same file rewritten).
    dir.write("other.tdb", kOneRecordFile);
    // A new file is renamed over the path, so its bytes and its identity both differ from those of
    // the last save.
    std::filesystem::rename(dir / "other.tdb", path);
    session.modified = true;
    ui.answers = {app::Answer::Cancel};
    EXPECT_FALSE(SaveCatalog(context, path));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].buttons, app::Buttons::OkCancel);
    EXPECT_EQ(ui.messages[0].text, "The file " + path +
                                       " was changed by another program after it was loaded or "
                                       "saved.\nDo you want to overwrite it ?");
    // After cancel the other program's bytes stay and the catalog stays modified.
    EXPECT_EQ(testing::readFile(path), kOneRecordFile);
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(ui.statuses.back(), "");
    EXPECT_EQ(ui.busyDepth, 0);

    ui.answers = {app::Answer::Ok};
    EXPECT_TRUE(SaveCatalog(context, path));
    // Once the user allows it, the save writes the same bytes as the first save.
    EXPECT_EQ(testing::readFile(path), mine);
    EXPECT_FALSE(session.modified);

    // A load takes the file as it is then; saving to another name asks nothing.
    ASSERT_TRUE(LoadCatalog(context, path));
    // Changes the file after the load, so only a later save to this same path would meet the
    // check.
    dir.write("shared.tdb", kOneRecordFile);
    ui.messages.clear();
    EXPECT_TRUE(SaveCatalog(context, file("elsewhere.tdb")));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CatalogFileTest, ASaveWaitsForAnotherTunariumAndNeverReplacesWhatItMadeMeanwhile) {
    const auto path = dir.write("busy.tdb", kOneRecordFile);
    {
        // Another Tunarium works on the file: after a short wait the save gives up.
        std::error_code error;
        const fileio::FileLock other =
            fileio::FileLock::acquire(path, std::chrono::milliseconds(0), error);
        ASSERT_TRUE(other.held());
        EXPECT_FALSE(SaveCatalog(context, path.string()));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
        EXPECT_EQ(ui.messages[0].text, path.string() + " is in use by another Tunarium");
        EXPECT_EQ(testing::readFile(path), kOneRecordFile);
        expectUnchanged();
    }
    // A command that found no file must not replace one another made while it worked.
    context.saveMode = fileio::ReplaceMode::CreateOnly;
    ui.messages.clear();
    EXPECT_FALSE(SaveCatalog(context, path.string()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, path.string() + " is in use by another Tunarium");
    EXPECT_EQ(testing::readFile(path), kOneRecordFile);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"busy.tdb"});
    // A name with no file behind it is still saved in CreateOnly mode.
    EXPECT_TRUE(SaveCatalog(context, file("new.tdb")));
}

TEST_F(CatalogFileTest, AFileThatIsNoRegularFileIsRefusedSayingWhy) {
    // A FIFO, a symlink to a device and a symlink to itself: none of them leads to a regular file.
    ASSERT_EQ(::mkfifo(file("fifo.tdb").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.tdb");
    std::filesystem::create_symlink("loop.tdb", dir / "loop.tdb");
    const std::pair<std::string, std::string> cases[] = {
        {file("fifo.tdb"), file("fifo.tdb") + " is not a regular file"},
        {file("zero.tdb"), file("zero.tdb") + " is not a regular file"},
        {file("loop.tdb"), file("loop.tdb") + ": Too many levels of symbolic links"},
    };
    for (const auto& [path, message] : cases) {
        ui.messages.clear();
        EXPECT_FALSE(LoadCatalog(context, path));
        ASSERT_EQ(ui.messages.size(), 1u) << path;
        EXPECT_EQ(ui.messages[0].kind, app::MessageKind::Error);
        EXPECT_EQ(ui.messages[0].text, message);
        expectUnchanged();
    }
}

TEST_F(CatalogFileTest, AContainerOfEmptyLinesIsCorruptedAtItsFirstLine) {
    // Many megabytes of line ends in a few kilobytes: refused at the first, nothing kept.
    dir.write("crs.tdb", container::CompressToContainer(std::string(8 << 20, '\r')));
    EXPECT_FALSE(LoadCatalog(context, file("crs.tdb")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "File Corrupted!");
    expectUnchanged();
}

}  // namespace
}  // namespace tunarium::commands
