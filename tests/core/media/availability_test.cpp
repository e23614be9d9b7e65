/*
 * Checks CheckAvailability, which sets each record's Available field to "1" or "-1" and returns
 * counts of available, unavailable and moved records. A record under an optical drive's mount
 * point is found by disc serial in whichever drive holds that disc, and its path is rewritten when
 * the disc has moved. Network records are trusted unless autoNetwork is set, and all others are
 * looked up through the given exists function. The fixture supplies the volumes and a set of
 * existing names, and logs every name looked up.
 */
#include "core/media/availability.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/fake_volumes.h"
#include "support/temp_dir.h"

namespace tunarium::media {
namespace {

using catalog::Field;
using catalog::Record;
using testing::FakeVolumes;

// Builds a record with just the four fields the check uses. It starts out available unless told
// otherwise.
Record track(std::string_view path, std::string_view filename, std::string_view serial,
             std::string_view available = "1") {
    Record r;
    r.set(Field::Available, available);
    r.set(Field::Path, path);
    r.set(Field::Filename, filename);
    r.set(Field::Serial, serial);
    return r;
}

// Two optical drives, a fixed root and a network mount; files live in a set of names.
class CheckAvailabilityTest : public ::testing::Test {
protected:
    // The root is a fixed volume with serial ROOT-UUID, /mnt/nas is a network mount, and both
    // optical drives start empty.
    void SetUp() override {
        volumes.mount("/", VolumeKind::Fixed, "", "ROOT-UUID");
        volumes.mount("/mnt/nas", VolumeKind::Network, "", "", "nas:/export");
        volumes.addOpticalDrive("/dev/sr0", "/media/cdrom0");
        volumes.addOpticalDrive("/dev/sr1", "/media/cdrom1");
    }

    AvailabilitySummary check(bool autoNetwork = false) {
        return CheckAvailability(session, volumes, autoNetwork, exists);
    }
    std::string available(std::size_t i) const {
        return std::string(session.catalog[i][Field::Available]);
    }
    std::string path(std::size_t i) const { return std::string(session.catalog[i][Field::Path]); }

    FakeVolumes volumes;
    std::set<std::string> files;
    std::vector<std::string> asked;
    // Logs each asked name, so a case can prove what was, or was not, looked up.
    FileExists exists = [this](const std::string& name) {
        asked.push_back(name);
        return files.contains(name);
    };
    app::Session session;
};

TEST_F(CheckAvailabilityTest, FixedDiskFileDeletedThenRestored) {
    files.insert("/home/u/Music/a.mp3");
    // Each check looks again, so the value follows the file both ways, from "-1" to "1" and back.
    session.catalog.append(track("/home/u/Music/", "a.mp3", "ROOT-UUID", "-1"));
    EXPECT_EQ(check(), (AvailabilitySummary{1, 0, 0}));
    EXPECT_EQ(available(0), "1");
    files.clear();
    EXPECT_EQ(check(), (AvailabilitySummary{0, 1, 0}));
    EXPECT_EQ(available(0), "-1");
    files.insert("/home/u/Music/a.mp3");
    check();
    EXPECT_EQ(available(0), "1");
}

TEST_F(CheckAvailabilityTest, SameDiscInAnotherDriveMovesThePath) {
    session.catalog.append(track("/media/cdrom0/Jazz/", "a.mp3", "1A2B-3C4D", "-1"));
    volumes.insertDisc("/dev/sr1", "JAZZ", "1A2B-3C4D");
    files.insert("/media/cdrom1/Jazz/a.mp3");
    // The disc with the recorded serial is in sr1. The drive part /media/cdrom0 is swapped for
    // /media/cdrom1, the rest of the path is kept, and the move is counted.
    EXPECT_EQ(check(), (AvailabilitySummary{1, 0, 1}));
    EXPECT_EQ(available(0), "1");
    EXPECT_EQ(path(0), "/media/cdrom1/Jazz/");
    // The next check starts from the new place: back in the first drive it follows again.
    volumes.ejectDisc("/dev/sr1");
    volumes.insertDisc("/dev/sr0", "JAZZ", "1A2B-3C4D");
    files = {"/media/cdrom0/Jazz/a.mp3"};
    check();
    EXPECT_EQ(available(0), "1");
    EXPECT_EQ(path(0), "/media/cdrom0/Jazz/");
}

TEST_F(CheckAvailabilityTest, DifferentDiscWithTheSameFoldersIsNotAvailable) {
    session.catalog.append(track("/media/cdrom0/Jazz/", "a.mp3", "1A2B-3C4D"));
    volumes.insertDisc("/dev/sr0", "JAZZ", "9999-0000");
    files.insert("/media/cdrom0/Jazz/a.mp3");
    // Folders alone never match a disc; only the serial does.
    EXPECT_EQ(check(), (AvailabilitySummary{0, 1, 0}));
    EXPECT_EQ(available(0), "-1");
    EXPECT_EQ(path(0), "/media/cdrom0/Jazz/");
    EXPECT_TRUE(asked.empty()) << "a disc that is not the recorded one is never searched";
}

TEST_F(CheckAvailabilityTest, DiscFoundButFileMissingKeepsThePath) {
    session.catalog.append(track("/media/cdrom0/Jazz/", "gone.mp3", "1A2B-3C4D"));
    volumes.insertDisc("/dev/sr1", "JAZZ", "1A2B-3C4D");
    check();
    EXPECT_EQ(available(0), "-1");
    EXPECT_EQ(path(0), "/media/cdrom0/Jazz/");
    // Only the disc's new place is looked up, and with the file missing there the path is not
    // rewritten.
    EXPECT_EQ(asked, std::vector<std::string>{"/media/cdrom1/Jazz/gone.mp3"});
}

TEST_F(CheckAvailabilityTest, EmptyDrivesMakeCdRecordsUnavailable) {
    session.catalog.append(track("/media/cdrom1/a/", "a.mp3", "1A2B-3C4D"));
    check();
    // With no disc in any drive, the CD record cannot be found.
    EXPECT_EQ(available(0), "-1");
}

TEST_F(CheckAvailabilityTest, SerialsCompareWithoutRegardToLetterCase) {
    session.catalog.append(
        track("/media/cdrom0/", "a.mp3", "a1b2c3d4-0000-4000-8000-00000000abcd"));
    volumes.insertDisc("/dev/sr1", "DISC", "A1B2C3D4-0000-4000-8000-00000000ABCD");
    files.insert("/media/cdrom1/a.mp3");
    check();
    EXPECT_EQ(available(0), "1");
    EXPECT_EQ(path(0), "/media/cdrom1/");
}

TEST_F(CheckAvailabilityTest, PathsCompareWithLetterCaseAsLinuxDoes) {
    // /Media/CDROM0 is a different folder from the drive's mount point: not a CD record.
    session.catalog.append(track("/Media/CDROM0/a/", "a.mp3", "1A2B-3C4D"));
    volumes.insertDisc("/dev/sr1", "DISC", "1A2B-3C4D");
    files.insert("/media/cdrom1/a/a.mp3");
    // /Media/CDROM0 matches no mount point, so the record is treated as an ordinary path and
    // looked up as recorded. The disc in sr1 is not used.
    check();
    EXPECT_EQ(available(0), "-1");
    EXPECT_EQ(path(0), "/Media/CDROM0/a/");
    EXPECT_EQ(asked, std::vector<std::string>{"/Media/CDROM0/a/a.mp3"});
}

TEST_F(CheckAvailabilityTest, CdRecordWithoutSerialIsLookedForInItsOwnPlace) {
    session.catalog.append(track("/media/cdrom0/", "a.mp3", ""));
    session.catalog.append(track("/media/cdrom0/", "b.mp3", ""));
    // Without a serial, each record is looked up at its recorded path, so a.mp3 is found and b.mp3
    // is not.
    volumes.insertDisc("/dev/sr0", "DISC", "");
    files.insert("/media/cdrom0/a.mp3");
    check();
    EXPECT_EQ(available(0), "1");
    EXPECT_EQ(available(1), "-1");
}

TEST_F(CheckAvailabilityTest, NetworkRecordsTrustedUnlessAutoNetwork) {
    session.catalog.append(track("\\\\server\\share\\", "a.mp3", "server"));
    session.catalog.append(track("/mnt/nas/Rock/", "b.mp3", "nas"));
    // Both the backslash share path and the path under the network mount count as network, and are
    // trusted without a lookup.
    EXPECT_EQ(check(false), (AvailabilitySummary{2, 0, 0}));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(available(0), "1");
    EXPECT_EQ(available(1), "1");

    // With autoNetwork set, they are looked up like any other file, and the network volume's
    // identity is never asked for.
    EXPECT_EQ(check(true), (AvailabilitySummary{0, 2, 0}));
    EXPECT_EQ(asked, (std::vector<std::string>{"\\\\server\\share\\a.mp3", "/mnt/nas/Rock/b.mp3"}));
    files.insert("/mnt/nas/Rock/b.mp3");
    check(true);
    EXPECT_EQ(available(1), "1");
    EXPECT_EQ(volumes.networkIdentityQueries, 0);
}

TEST_F(CheckAvailabilityTest, EmptyPathIsUnavailableWithoutLooking) {
    files.insert("a.mp3");
    session.catalog.append(track("", "a.mp3", ""));
    // An empty path is unavailable even though a file with the bare name exists.
    EXPECT_EQ(check(), (AvailabilitySummary{0, 1, 0}));
    EXPECT_EQ(available(0), "-1");
    EXPECT_TRUE(asked.empty());
}

TEST_F(CheckAvailabilityTest, EveryCheckSetsTheModifiedFlag) {
    session.modified = false;
    check();  // empty catalog, nothing changes
    EXPECT_TRUE(session.modified);
    files.insert("/a/x.mp3");
    session.catalog.append(track("/a/", "x.mp3", "ROOT-UUID", "1"));
    session.modified = false;
    check();  // value unchanged
    EXPECT_TRUE(session.modified);
}

TEST_F(CheckAvailabilityTest, MixedCatalogCountsEachRecordOnce) {
    volumes.insertDisc("/dev/sr0", "D", "1111-2222");
    files = {"/media/cdrom0/x.mp3", "/home/a.mp3"};
    session.catalog.append(track("/media/cdrom0/", "x.mp3", "1111-2222"));
    session.catalog.append(track("/media/cdrom1/", "y.mp3", "3333-4444"));
    session.catalog.append(track("/home/", "a.mp3", "ROOT-UUID"));
    session.catalog.append(track("/home/", "b.mp3", "ROOT-UUID"));
    session.catalog.append(track("\\\\srv\\s\\", "c.mp3", "srv"));
    // x is on its disc, y's disc is in no drive, a exists, b is missing and the share record is
    // trusted. That gives 3 available, 2 unavailable and 0 moved.
    EXPECT_EQ(check(), (AvailabilitySummary{3, 2, 0}));
    EXPECT_EQ(session.catalog.IsAvailable(0), true);
    EXPECT_EQ(session.catalog.IsAvailable(1), false);
}

// What a scan has just found on disk is present without a second look, once: the list is
// emptied by the check, and one that does not fit the catalog is not used. A disc that moved to
// another drive is still looked for there, and a different disc is still told apart.
TEST_F(CheckAvailabilityTest, FilesAScanHasJustFoundAreNotLookedUpAgain) {
    // found.mp3 is flagged and taken without a lookup, while other.mp3 is unflagged and missing.
    // moved.mp3's disc is now in sr1, so it is looked up there despite its flag and counted as
    // moved. here.mp3 is flagged and on the right disc, and wrongdisc.mp3's serial is in no drive,
    // so its flag is ignored. That gives 3 available, 2 unavailable and 1 moved.
    volumes.insertDisc("/dev/sr1", "D", "1111-2222");
    volumes.insertDisc("/dev/sr0", "E", "5555-6666");
    files = {"/media/cdrom1/moved.mp3"};
    session.catalog.append(track("/home/", "found.mp3", "ROOT-UUID", "-1"));
    session.catalog.append(track("/home/", "other.mp3", "ROOT-UUID"));
    session.catalog.append(track("/media/cdrom0/", "moved.mp3", "1111-2222"));
    session.catalog.append(track("/media/cdrom0/", "here.mp3", "5555-6666"));
    session.catalog.append(track("/media/cdrom0/", "wrongdisc.mp3", "7777-8888"));
    session.justFoundOnDisk = {true, false, true, true, true};

    EXPECT_EQ(check(), (AvailabilitySummary{3, 2, 1}));
    EXPECT_EQ(asked, (std::vector<std::string>{"/home/other.mp3", "/media/cdrom1/moved.mp3"}));
    EXPECT_EQ(available(0), "1");
    EXPECT_EQ(available(3), "1");
    EXPECT_EQ(available(4), "-1");
    EXPECT_TRUE(session.justFoundOnDisk.empty());

    // The next check looks again; so does one given a list for another catalog.
    asked.clear();
    check();
    // With the flags used up, found, other, moved and here are all looked up, and wrongdisc is
    // not.
    EXPECT_EQ(asked.size(), 4u);
    // Two flags for five records do not fit, so they are ignored, and found.mp3, which is not on
    // disk, turns "-1".
    session.justFoundOnDisk = {true, true};
    asked.clear();
    check();
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(available(0), "-1");
}

TEST(FileExistsOnDisk, FilesYesFoldersAndMissingNo) {
    testing::TempDir dir;
    const auto file = dir.write("a.mp3", "x");
    // Only an existing regular file counts; a folder, a missing name and the empty string do not.
    EXPECT_TRUE(fileExistsOnDisk(file.string()));
    EXPECT_FALSE(fileExistsOnDisk(dir.path().string()));
    EXPECT_FALSE(fileExistsOnDisk((dir / "b.mp3").string()));
    EXPECT_FALSE(fileExistsOnDisk(""));
}

}  // namespace
}  // namespace tunarium::media
