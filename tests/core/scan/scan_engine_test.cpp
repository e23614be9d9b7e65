/*
 * Checks AddFoundFiles, which turns the selected FoundFile entries into catalog records through a
 * ScanContext bundling the session, a scripted user interaction, the TMP3Info tag reader and the
 * mounted volumes. ScanBench mounts a temporary folder as a fake volume so each test can write
 * files, search and add them. The tests cover field values, duplicate policies within one scan and
 * against the catalog, which files are opened (seen through inotify), error prompts with Ok or
 * Abort, and where disk identity comes from. They also check that reading ahead over many files
 * gives what a one-by-one reading built from MakeScanRecord and EstimatePlayingTime gives.
 */
#include "core/scan/scan_engine.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/scan/playing_time.h"
#include "core/tags/tag_io_error.h"
#include "support/fake_volumes.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::scan {
namespace {

namespace fs = std::filesystem;
using app::Answer;
using catalog::Field;
using testing::FakeVolumes;
using testing::ScriptedInteraction;
using testing::TempDir;

std::string fixture(const char* name) {
    return testing::readFile(std::string(TUNARIUM_SOURCE_DIR) + "/tests/fixtures/mp3/" + name);
}

// Indexes 0 … n-1, selecting every found file.
std::vector<std::size_t> all(const std::vector<FoundFile>& found) {
    std::vector<std::size_t> indexes(found.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

// A scan over a temporary folder mounted as the volume "MUSIC".
struct ScanBench {
    TempDir dir;
    FakeVolumes volumes;
    ScriptedInteraction ui;
    app::Session session;
    tags::TMP3Info info;
    // Holds references to the members above; members are constructed in declaration order, so it
    // must stay declared after them.
    ScanContext context{session, ui, info, volumes};

    ScanBench() {
        // The whole folder is the volume "MUSIC", so each record's disk and serial fields take
        // these values unless a nested mount covers the file.
        volumes.mount(dir.path().string(), media::VolumeKind::Fixed, "MUSIC", "1A2B-3C4D");
    }

    // Ends with '/', the same form SearchFolders gives FoundFile folders, so duplicate keys
    // compare equal.
    std::string folder(std::string_view sub = "") const {
        return dir.path().string() + "/" + std::string(sub);
    }
    ScanOutcome scanAll(DuplicatePolicy policy = DuplicatePolicy::CheckNormal) {
        const auto found = SearchFolders(dir.path().string());
        return AddFoundFiles(context, found, all(found), policy);
    }
    std::vector<std::string> column(Field f) const {
        std::vector<std::string> out;
        for (const auto& r : session.catalog.records())
            out.emplace_back(r[f]);
        return out;
    }
};

TEST(ScanEngine, EachFileBecomesOneRecordFieldByField) {
    ScanBench s;
    // With a record already present, the new one lands at index 1.
    s.session.catalog.append(catalog::Record{"1", "Old"});
    const std::string tagged = fixture("tagged_v1.mp3");
    s.dir.write("album/track.mp3", tagged);
    const std::string folder = s.folder("album/");
    // The size comes from the entry, not the file on disk: 1,572,864 bytes is 1536 KB, shown
    // right-aligned in the Size field.
    const std::vector<FoundFile> found = {{"track.mp3", folder, 1'572'864}};

    const auto outcome = AddFoundFiles(s.context, found, {0}, DuplicatePolicy::CheckNormal);
    EXPECT_EQ(outcome.added, std::vector<std::size_t>{0});
    ASSERT_EQ(s.session.catalog.count(), 2u);
    const std::vector<std::string_view> expected = {"1",
                                                    "The Artist",
                                                    "An Album",
                                                    "Caf\xC3\xA9 Song",
                                                    "Rock",
                                                    "1999",
                                                    "A comment",
                                                    "track.mp3",
                                                    folder,
                                                    "MUSIC",
                                                    "    1536 KB",
                                                    "00:00:03",
                                                    "        0",
                                                    "1",
                                                    "",
                                                    "1A2B-3C4D",
                                                    ""};
    for (int f = 0; f < catalog::kFieldCount; ++f)
        EXPECT_EQ(s.session.catalog[1].get(f), expected[f]) << catalog::kFieldNames[f];
    // One status line per file read, naming only the file.
    EXPECT_EQ(s.ui.statuses, std::vector<std::string>{"Retrieving informations from track.mp3"});
    // Every busy state the scan entered was left again.
    EXPECT_EQ(s.ui.busyDepth, 0);
    EXPECT_FALSE(s.session.modified);  // the availability check of the refresh sets it
}

// A search that took no sizes leaves each file's to its reading.
TEST(ScanEngine, ASizeTheSearchDidNotTakeComesFromTheReading) {
    ScanBench s;
    const std::string audio = fixture("mpeg1_cbr32_plain.mp3");
    // 3000 bytes show as 3 KB and the padded file as 1536 KB, both taken from the files since the
    // search gave no sizes.
    s.dir.write("small.mp3", audio.substr(0, 3000));
    // Zero-padded to exactly 1,572,864 bytes.
    s.dir.write("large.mp3", audio + std::string(1'572'864 - audio.size(), '\0'));
    SearchOptions options;
    options.fileSizes = false;
    const auto found = SearchFolders(s.dir.path().string(), options);
    AddFoundFiles(s.context, found, all(found), DuplicatePolicy::CheckNormal);
    ASSERT_EQ(s.session.catalog.count(), 2u);
    for (const auto& record : s.session.catalog.records()) {
        EXPECT_EQ(record[Field::Size],
                  record[Field::Filename] == "small.mp3" ? "       3 KB" : "    1536 KB");
    }
}

TEST(ScanEngine, FileWithoutTagGetsEmptyTextsAndGenreOther) {
    ScanBench s;
    s.dir.write("a.mp3", fixture("tagged_v1.mp3"));
    s.dir.write("b.mp3", fixture("mpeg1_cbr32_plain.mp3"));
    s.scanAll();
    ASSERT_EQ(s.session.catalog.count(), 2u);
    // Record order follows the walk, which is not fixed, so the untagged record is picked by name.
    const auto& plain = s.session.catalog[0][Field::Filename] == "b.mp3" ? s.session.catalog[0]
                                                                         : s.session.catalog[1];
    for (Field f : {Field::Artist, Field::Album, Field::Title, Field::Year, Field::Comment})
        EXPECT_EQ(plain[f], "");
    EXPECT_EQ(plain[Field::Genre], "Other");
    EXPECT_EQ(plain[Field::Time], "00:00:03");
    // Record numbers run from 0 in the order records are added.
    EXPECT_EQ(s.column(Field::RecordNo), (std::vector<std::string>{"0", "1"}));
}

TEST(ScanEngine, DuplicatePolicies) {
    struct Case {
        const char* what;
        DuplicatePolicy policy;
        std::size_t afterFirst;
        std::size_t afterSecond;
    } cases[] = {
        // a/Song.mp3 and b/song.MP3 share a name but not a folder: both stay, once each.
        {"same path and name", DuplicatePolicy::CheckNormal, 3, 3},
        {"no check", DuplicatePolicy::CheckNone, 3, 6},
        // a/Song.mp3 and b/song.MP3 have one name without regard to case: one record.
        {"same name", DuplicatePolicy::CheckAll, 2, 2},
    };
    for (const auto& c : cases) {
        ScanBench s;
        const std::string audio = fixture("mpeg1_cbr32_plain.mp3");
        s.dir.write("a/Song.mp3", audio);
        s.dir.write("b/song.MP3", audio);
        s.dir.write("b/other.mp3", audio);
        const auto first = s.scanAll(c.policy);
        EXPECT_EQ(s.session.catalog.count(), c.afterFirst) << c.what;
        // Each file not added on the first scan is counted as skipped: none under CheckNone, one
        // under CheckAll.
        EXPECT_EQ(first.skipped.size(), 3 - c.afterFirst) << c.what;
        s.scanAll(c.policy);
        EXPECT_EQ(s.session.catalog.count(), c.afterSecond) << c.what;
    }
}

TEST(ScanEngine, SamePathRuleLooksAtEveryRecordOfThatName) {
    ScanBench s;
    s.dir.write("x/a.mp3", fixture("mpeg1_cbr32_plain.mp3"));
    const std::vector<FoundFile> found = {{"a.mp3", s.folder("x/"), 100}};
    // The first record of that name lives elsewhere; a later one has the very folder.
    s.session.catalog.append(catalog::Record{"1", "", "", "", "", "", "", "A.MP3", "/other/"});
    s.session.catalog.append(catalog::Record{"1", "", "", "", "", "", "", "a.mp3", "/more/"});
    s.session.catalog.append(catalog::Record{"1", "", "", "", "", "", "", "A.mp3", s.folder("x/")});
    const auto outcome = AddFoundFiles(s.context, found, {0}, DuplicatePolicy::CheckNormal);
    EXPECT_EQ(outcome.skipped, std::vector<std::size_t>{0});
    EXPECT_EQ(s.session.catalog.count(), 3u);

    // A folder differing only in letter case is no duplicate.
    ScanBench t;
    t.dir.write("x/a.mp3", fixture("mpeg1_cbr32_plain.mp3"));
    // The stored folder differs only in letter case, and the folder is compared exactly, so the
    // file is added.
    std::string upper = t.folder("X/");
    t.session.catalog.append(catalog::Record{"1", "", "", "", "", "", "", "a.mp3", upper});
    const std::vector<FoundFile> again = {{"a.mp3", t.folder("x/"), 100}};
    EXPECT_EQ(AddFoundFiles(t.context, again, {0}, DuplicatePolicy::CheckNormal).added.size(), 1u);
    t.session.catalog[0].set(Field::Path, t.folder("x/"));
    // The file is now known in its very folder and is skipped.
    EXPECT_EQ(AddFoundFiles(t.context, again, {0}, DuplicatePolicy::CheckNormal).skipped.size(),
              1u);
}

// For the closing availability check: the records whose file the search has just found where
// they say, the added ones and those that made a file a duplicate by its very name and folder.
TEST(ScanEngine, TellsWhichRecordsFilesWereFoundWhereTheySay) {
    ScanBench s;
    const std::string audio = fixture("mpeg1_cbr32_plain.mp3");
    for (const char* name : {"x/a.mp3", "x/b.mp3", "x/new.mp3"})
        s.dir.write(name, audio);
    const std::string x = s.folder("x/");
    for (const auto& [name, folder] : std::vector<std::pair<std::string, std::string>>{
             {"a.mp3", x}, {"B.mp3", x}, {"c.mp3", x}, {"a.mp3", s.folder("y/")}}) {
        s.session.catalog.append(catalog::Record{"1", "", "", "", "", "", "", name, folder});
    }
    const auto outcome = s.scanAll();
    // a.mp3 matches the first record exactly; b.mp3 matches "B.mp3" without regard to case;
    // new.mp3 is added.
    EXPECT_EQ(outcome.skipped.size(), 2u);  // a.mp3, and b.mp3 by B.mp3
    // One flag per record, the four old ones then the added one: only the exact x/a.mp3 record and
    // the added record are true. "B.mp3" made b.mp3 a duplicate only by ignoring case, c.mp3 has
    // no file, and y/ holds nothing.
    EXPECT_EQ(outcome.foundOnDisk, (std::vector<bool>{true, false, false, false, true}));
}

// The names of the files opened in the watched folders while it is alive (folders themselves
// not counted), as the system reports them.
class OpenWatch {
public:
    // Non-blocking, so opened() can drain the events that are queued without waiting for more.
    explicit OpenWatch(const std::vector<std::string>& folders)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        for (const std::string& folder : folders)
            EXPECT_GE(::inotify_add_watch(fd_, folder.c_str(), IN_OPEN), 0) << folder;
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    std::vector<std::string> opened() {
        std::vector<std::string> names;
        // Aligned so the bytes can be read as inotify_event records.
        alignas(inotify_event) char buffer[64 * 1024];
        // Reads until the queue is empty; with IN_NONBLOCK an empty queue makes read return -1
        // instead of waiting.
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                // Opening a watched folder to list it reports IN_ISDIR, and an event on the folder
                // itself has no name; both are left out.
                if ((e->mask & IN_ISDIR) == 0 && e->len > 0)
                    names.emplace_back(e->name);
                // Each event is its header followed by len bytes of name, padding included.
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return names;
    }

private:
    int fd_;
};

// The same names in many folders, as albums have them ("01 - Intro.mp3"): a rescan adds
// nothing and opens no file; with "Dont insert files with same filename" only one of a name is
// ever read.
TEST(ScanEngine, RescansOfRepeatedNamesAddNothingAndOpenNoFile) {
    const std::string audio = fixture("mpeg1_cbr32_plain.mp3");
    const std::vector<std::string> albums = {"a/", "b/", "c/", "c/d/"};
    const auto foldersOf = [&](const ScanBench& bench) {
        std::vector<std::string> folders;
        for (const std::string& album : albums)
            folders.push_back(bench.folder(album));
        return folders;
    };
    ScanBench s;
    for (const std::string& album : albums) {
        for (const char* track : {"01 - Intro.mp3", "02 - Song.MP3", "Track 1.mp3"})
            s.dir.write(album + track, audio);
    }
    // Four albums of three tracks, twelve files, all new.
    EXPECT_EQ(s.scanAll().added.size(), 12u);

    // Watching starts after the first scan, so only the rescan's opens are counted.
    OpenWatch watch(foldersOf(s));
    const auto again = s.scanAll();
    EXPECT_TRUE(again.added.empty());
    EXPECT_EQ(again.skipped.size(), 12u);
    EXPECT_EQ(s.session.catalog.count(), 12u);
    // The rescan decides from the catalog alone and opens none of the twelve files.
    EXPECT_EQ(watch.opened(), std::vector<std::string>{});

    ScanBench byName;
    for (const std::string& album : albums)
        byName.dir.write(album + "Track 1.mp3", audio);
    OpenWatch nameWatch(foldersOf(byName));
    // Under CheckAll the four same-named files give one record, and only one of them is ever
    // opened; inotify reports names within their folders, so one name appears.
    EXPECT_EQ(byName.scanAll(DuplicatePolicy::CheckAll).added.size(), 1u);
    EXPECT_EQ(nameWatch.opened(), std::vector<std::string>{"Track 1.mp3"});
}

TEST(ScanEngine, UnreadableFilesAreReportedAndAbortKeepsWhatWasAdded) {
    const std::string audio = fixture("mpeg1_cbr32_plain.mp3");
    const std::string message =
        "Unable to retrieve informations from : broken.mp3.\nIs it a broken download ?";
    struct Case {
        Answer answer;
        std::size_t added;
        bool aborted;
    } cases[] = {{Answer::Ok, 2, false}, {Answer::Abort, 1, true}};
    for (const auto& c : cases) {
        ScanBench s;
        s.dir.write("good1.mp3", audio);
        // Five bytes: the tag reader fails on it.
        s.dir.write("broken.mp3", "short");  // shorter than a tag: an input/output failure
        s.dir.write("good2.mp3", audio);
        const std::vector<FoundFile> found = {{"good1.mp3", s.folder(), audio.size()},
                                              {"broken.mp3", s.folder(), 5},
                                              {"good2.mp3", s.folder(), audio.size()}};
        // One scripted answer per message shown, taken in order.
        s.ui.answers = {c.answer};
        const auto outcome =
            AddFoundFiles(s.context, found, all(found), DuplicatePolicy::CheckNone);
        EXPECT_EQ(s.session.catalog.count(), c.added);
        EXPECT_EQ(outcome.failed, std::vector<std::size_t>{1});
        EXPECT_EQ(outcome.aborted, c.aborted);
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].text, message);
        EXPECT_EQ(s.ui.messages[0].kind, app::MessageKind::Error);
        EXPECT_EQ(s.ui.messages[0].buttons, app::Buttons::OkAbort);
        EXPECT_EQ(s.session.catalog[0][Field::Filename], "good1.mp3");
        EXPECT_EQ(s.ui.busyDepth, 0);
    }
}

// The file is deleted after the search, so its entry is still listed but cannot be read.
TEST(ScanEngine, FileThatVanishedAddsNothing) {
    ScanBench s;
    s.dir.write("a.mp3", fixture("tagged_v1.mp3"));
    s.dir.write("b.mp3", fixture("tagged_v1.mp3"));
    const auto found = SearchFolders(s.dir.path().string());
    fs::remove(s.dir / "b.mp3");
    // The answer used once the scripted answers run out.
    s.ui.otherwise = app::Answer::Ok;
    const auto outcome = AddFoundFiles(s.context, found, all(found), DuplicatePolicy::CheckNone);
    EXPECT_EQ(s.column(Field::Filename), std::vector<std::string>{"a.mp3"});
    EXPECT_EQ(outcome.failed.size(), 1u);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text,
              "Unable to retrieve informations from : b.mp3.\nIs it a broken download ?");
}

TEST(ScanEngine, OnlySelectedFilesAreAdded) {
    ScanBench s;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        s.dir.write(name, fixture("mpeg1_cbr32_plain.mp3"));
    const auto found = SearchFolders(s.dir.path().string());
    EXPECT_TRUE(AddFoundFiles(s.context, found, {}, DuplicatePolicy::CheckNone).added.empty());
    EXPECT_EQ(s.session.catalog.count(), 0u);
    // Index 7 lies past the three found files and adds nothing; 0 and 2 are added in that order.
    AddFoundFiles(s.context, found, {0, 2, 7}, DuplicatePolicy::CheckNone);
    EXPECT_EQ(s.column(Field::Filename), (std::vector<std::string>{found[0].name, found[2].name}));
}

TEST(ScanEngine, DiskIdentityComesFromTheLastFoundEntry) {
    ScanBench s;
    s.dir.write("one/a.mp3", fixture("mpeg1_cbr32_plain.mp3"));
    s.dir.write("two/b.mp3", fixture("mpeg1_cbr32_plain.mp3"));
    // A second mount nested inside the first covers two/ only.
    s.volumes.mount(s.folder("two"), media::VolumeKind::Removable, "STICK", "99AA-0001");
    const std::vector<FoundFile> found = {{"a.mp3", s.folder("one/"), 1},
                                          {"b.mp3", s.folder("two/"), 1}};
    // The last entry, b.mp3 on "STICK", decides disk and serial for both records, a.mp3 on "MUSIC"
    // included.
    AddFoundFiles(s.context, found, all(found), DuplicatePolicy::CheckNone);
    EXPECT_EQ(s.column(Field::Disk), (std::vector<std::string>{"STICK", "STICK"}));
    EXPECT_EQ(s.column(Field::Serial), (std::vector<std::string>{"99AA-0001", "99AA-0001"}));
}

// What adding `found` one file after another gives, each file opened by its full name, with
// the component's events in order: the records, the failures and the component's story.
struct OneByOne {
    std::vector<catalog::Record> records;
    std::vector<std::size_t> failed;
    std::vector<std::string> events;
};

// Opens each file by its full name, reads the tag, then times it with the tag's validity. A
// TagIoError from opening or reading leaves no time and marks the file failed. Each record gets
// the count of records made so far as its number.
OneByOne readOneByOne(const std::vector<FoundFile>& found, std::string_view disk,
                      std::string_view serial) {
    OneByOne out;
    tags::TMP3Info info;
    info.onChangeFile = [&](tags::TMP3Info& i) { out.events.push_back("read " + i.Filename()); };
    info.onError = [&](tags::TMP3Info& i) { out.events.push_back(i.Error() + i.Filename()); };
    for (std::size_t i = 0; i < found.size(); ++i) {
        std::optional<std::string> time;
        try {
            const tags::Mp3File file(found[i].fullName(), tags::Mp3File::Mode::Read);
            info.readFrom(file);
            // Reached only if opening and reading both succeeded, so a set time marks a file that
            // can be added.
            time = EstimatePlayingTime(file, ":", info.Valid());
        } catch (const tags::TagIoError&) {
        }
        if (!time) {
            out.failed.push_back(i);
            continue;
        }
        out.records.push_back(
            MakeScanRecord(info, found[i], found[i].size, *time, disk, serial, out.records.size()));
    }
    return out;
}

// Files of every size around the bytes taken at opening, with and without a tag, short ones
// and one that vanishes after the search; more of them than the reading thread may hold.
TEST(ScanEngine, FilesReadAheadGiveWhatReadingOneByOneGives) {
    ScanBench s;
    s.ui.otherwise = app::Answer::Ok;
    const std::string tagged = fixture("tagged_v1.mp3");
    // The last 128 bytes, the size of an ID3v1 tag, appended to cut copies so each still ends in a
    // tag.
    const std::string tag = tagged.substr(tagged.size() - 128);
    const std::string plain = fixture("mpeg1_cbr32_plain.mp3");
    const std::string picture = fixture("id3v2_picture.mp3");
    // Eleven contents whose lengths fall just below, at and just above 4096 bytes, and far from
    // it.
    const std::vector<std::string> contents = {
        tagged.substr(0, 4095 - 128) + tag,
        tagged.substr(0, 4096 - 128) + tag,
        tagged.substr(0, 4097 - 128) + tag,
        tagged,
        plain.substr(0, 4096),
        plain.substr(0, 4097),
        plain,
        picture,
        tag,
        "short",  // shorter than a tag: cannot be read
        "",
    };
    // 1300 files, with i % 3 picking folder f0, f1 or f2, every fourth file nested under
    // f1/deeper/, and i % 11 picking the contents.
    for (std::size_t i = 0; i < 1300; ++i) {
        // Folders side by side and one inside another, so that each is reached differently.
        const std::string folder =
            std::string(i % 4 == 3 ? "f1/deeper/" : "") + "f" + std::to_string(i % 3) + "/";
        s.dir.write(folder + std::to_string(i) + ".mp3", contents[i % contents.size()]);
    }
    const auto found = SearchFolders(s.dir.path().string());
    ASSERT_EQ(found.size(), 1300u);
    // File 700 vanishes after the search, so its entry stays in found.
    fs::remove(found[700].fullName());
    // The expectation uses its own TMP3Info and the bench's volume label and serial.
    const OneByOne expected = readOneByOne(found, "MUSIC", "1A2B-3C4D");

    std::vector<std::string> events;
    s.info.onChangeFile = [&](tags::TMP3Info& i) { events.push_back("read " + i.Filename()); };
    s.info.onError = [&](tags::TMP3Info& i) { events.push_back(i.Error() + i.Filename()); };
    const auto outcome = AddFoundFiles(s.context, found, all(found), DuplicatePolicy::CheckNone);

    // Records, failures and tag-reader events must match the one-by-one reading exactly, order
    // included, however far the scan reads ahead.
    EXPECT_EQ(s.session.catalog.records(), expected.records);
    EXPECT_EQ(outcome.failed, expected.failed);
    EXPECT_EQ(outcome.added.size(), expected.records.size());
    EXPECT_EQ(events, expected.events);
    ASSERT_EQ(s.ui.messages.size(), expected.failed.size());
    for (std::size_t k = 0; k < expected.failed.size(); ++k) {
        EXPECT_EQ(s.ui.messages[k].text,
                  "Unable to retrieve informations from : " + found[expected.failed[k]].name +
                      ".\nIs it a broken download ?");
    }
    // One status per found file, failed ones included.
    EXPECT_EQ(s.ui.statuses.size(), found.size());
    EXPECT_EQ(s.ui.statuses.back(), "Retrieving informations from " + found.back().name);
    // The scan's reader is left on the last file.
    EXPECT_EQ(s.info.Filename(), found.back().fullName());
}

TEST(ScanEngine, AbortInTheMiddleOfManyFilesStopsThere) {
    ScanBench s;
    const std::string audio = fixture("tagged_v1.mp3");
    std::vector<FoundFile> found;
    for (std::size_t i = 0; i < 2000; ++i) {
        const std::string name = std::to_string(i) + ".mp3";
        // Files 10, 600 and 900 fail; the answers are Ok for 10 and Abort for 600, so 900 is never
        // reached.
        s.dir.write(name, i == 10 || i == 600 || i == 900 ? std::string("short") : audio);
        found.push_back({name, s.folder(), 1});
    }
    s.ui.answers = {Answer::Ok, Answer::Abort};
    const auto outcome = AddFoundFiles(s.context, found, all(found), DuplicatePolicy::CheckNone);
    EXPECT_TRUE(outcome.aborted);
    EXPECT_EQ(outcome.failed, (std::vector<std::size_t>{10, 600}));
    // Files 0 … 599 number 600; without the failed file 10 that leaves 599 records.
    EXPECT_EQ(s.session.catalog.count(), 599u);
    EXPECT_EQ(s.ui.messages.size(), 2u);
    EXPECT_EQ(s.ui.statuses.back(), "Retrieving informations from 600.mp3");
    // The component was last given the file that failed.
    EXPECT_EQ(s.info.Filename(), found[600].fullName());
    EXPECT_TRUE(s.info.Valid());
}

// A later selected file of a key met before in the same scan (the name; with the default
// policy the name and the folder) is skipped unread, unless the earlier one could not be added.
TEST(ScanEngine, ALaterFileOfTheSameKeyIsReadOnlyWhenTheFirstFailed) {
    struct Case {
        const char* what;
        DuplicatePolicy policy;
        const char* secondFolder;
        std::string first;
        std::vector<std::string> added;
        std::size_t skipped;
    } cases[] = {
        {"same name, first added",
         DuplicatePolicy::CheckAll,
         "b/",
         fixture("tagged_v1.mp3"),
         {"Song.mp3"},
         1},
        {"same name, first failed", DuplicatePolicy::CheckAll, "b/", "short", {"song.MP3"}, 0},
        {"same folder, first added",
         DuplicatePolicy::CheckNormal,
         "a/",
         fixture("tagged_v1.mp3"),
         {"Song.mp3"},
         1},
        {"same folder, first failed", DuplicatePolicy::CheckNormal, "a/", "short", {"song.MP3"}, 0},
    };
    for (const auto& c : cases) {
        ScanBench s;
        s.ui.otherwise = app::Answer::Ok;
        // The first file is readable or five bytes long, per case.
        s.dir.write("a/Song.mp3", c.first);
        s.dir.write(std::string(c.secondFolder) + "song.MP3", fixture("mpeg1_cbr32_plain.mp3"));
        // Both sizes are 1, so the Time column comes from the files read, not from these entries.
        const std::vector<FoundFile> found = {{"Song.mp3", s.folder("a/"), 1},
                                              {"song.MP3", s.folder(c.secondFolder), 1}};
        const auto outcome = AddFoundFiles(s.context, found, all(found), c.policy);
        EXPECT_EQ(s.column(Field::Filename), c.added) << c.what;
        EXPECT_EQ(outcome.skipped.size(), c.skipped) << c.what;
        // Exactly one record, whichever file it came from, timed from the readable fixture.
        EXPECT_EQ(s.column(Field::Time), std::vector<std::string>{"00:00:03"}) << c.what;
    }
}

}  // namespace
}  // namespace tunarium::scan
