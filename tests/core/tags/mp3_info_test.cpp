/*
 * Tests TMP3Info, an object that holds one file's ID3v1 fields. setFilename reads the tag found at
 * the end of the named file, the setters fit text into the tag's byte limits, Save overwrites or
 * appends the 128-byte block, and RemoveID3 cuts that block off. Results show through Valid, Saved
 * and Error and through the onChangeFile, onChange and onError callbacks, which EventLog counts.
 * Every file is built in a temporary folder as 1000 audio bytes followed by an optional block from
 * renderId3v1. The cases cover missing, short, untagged, read-only and immutable files.
 */
#include "core/tags/mp3_info.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/tags/id3v1_block.h"
#include "core/tags/tag_io_error.h"
#include "support/temp_dir.h"

namespace tunarium::tags {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;

// The 1000 bytes hold no TAG marker, so any tag a test finds is the block appended after them.
const std::string kAudio(1000, '\x55');

std::string tagBytes(const Id3v1Tag& tag) {
    const Id3v1Block b = renderId3v1(tag);
    return std::string(b.data(), b.size());
}

// Overwrites the last byte after rendering, so any genre byte, including one past the genre list,
// can be placed in the file.
std::string rawTag(unsigned char genre) {
    std::string b = tagBytes({"Title", "Artist", "Album", "2001", "Comment", 0});
    b[127] = static_cast<char>(genre);
    return b;
}

// Counts the events the component fires.
struct EventLog {
    int changeFile = 0, change = 0, error = 0;
    // It must be attached before the calls whose events are counted.
    void attach(TMP3Info& info) {
        info.onChangeFile = [this](TMP3Info&) { ++changeFile; };
        info.onChange = [this](TMP3Info&) { ++change; };
        info.onError = [this](TMP3Info&) { ++error; };
    }
};

TEST(TMP3Info, StartsWithGenreOtherAndNothingValid) {
    TMP3Info info;
    // A new object starts on genre 12, Other, not on genre 0.
    EXPECT_EQ(info.GenreID(), 12);
    EXPECT_EQ(info.Genre(), "Other");
    EXPECT_FALSE(info.Valid());
    EXPECT_FALSE(info.Saved());
    EXPECT_EQ(info.Title(), "");
    // The list holds 126 names, indexes 0 to 125; the spellings at 67, 85 and 123 are checked just
    // as the list holds them.
    ASSERT_EQ(TMP3Info::Genres().size(), 126u);
    EXPECT_EQ(TMP3Info::Genres()[0], "Blues");
    EXPECT_EQ(TMP3Info::Genres()[67], "Psychadelic");
    EXPECT_EQ(TMP3Info::Genres()[85], "Bebob");
    EXPECT_EQ(TMP3Info::Genres()[123], "A capella");
    EXPECT_EQ(TMP3Info::Genres()[125], "Dance Hall");
}

TEST(TMP3Info, ReadsATaggedFile) {
    TempDir dir;
    const auto path = dir.write(
        "a.mp3", kAudio + tagBytes({"Caf\xC3\xA9", "Artist", "Album", "1999", "Note", 17}));
    TMP3Info info;
    EventLog log;
    log.attach(info);
    // Reading fires onChangeFile once and, for a good tag, no onError; the Windows-1252 é in the
    // file comes back as UTF-8.
    info.setFilename(path.string());
    EXPECT_TRUE(info.Valid());
    EXPECT_EQ(info.Title(), "Caf\xC3\xA9");
    EXPECT_EQ(info.Artist(), "Artist");
    EXPECT_EQ(info.Album(), "Album");
    EXPECT_EQ(info.Year(), "1999");
    EXPECT_EQ(info.Comment(), "Note");
    EXPECT_EQ(info.GenreID(), 17);
    EXPECT_EQ(info.Genre(), "Rock");
    EXPECT_EQ(log.changeFile, 1);
    EXPECT_EQ(log.error, 0);
}

TEST(TMP3Info, GenreBytesPastTheListReadAsOther) {
    TempDir dir;
    // Bytes from 126 up fall back to id 12 and its name, while 125 and 0 map to the list's last
    // and first entries.
    struct Case {
        unsigned char byte;
        int id;
        const char* name;
    } cases[] = {{125, 125, "Dance Hall"},
                 {126, 12, "Other"},
                 {200, 12, "Other"},
                 {255, 12, "Other"},
                 {0, 0, "Blues"}};
    // One object is reused, so each case also checks that a new read replaces the genre of the one
    // before.
    TMP3Info info;
    for (const auto& c : cases) {
        const auto path = dir.write("g.mp3", kAudio + rawTag(c.byte));
        info.setFilename(path.string());
        EXPECT_EQ(info.GenreID(), c.id) << int(c.byte);
        EXPECT_EQ(info.Genre(), c.name) << int(c.byte);
    }
}

TEST(TMP3Info, FileWithoutTagEmptiesTheTextsAndReportsIt) {
    TempDir dir;
    const auto tagged = dir.write("t.mp3", kAudio + rawTag(17));
    std::string lower = rawTag(17);
    // A lower-case marker is not recognised, so the file counts as untagged.
    lower.replace(0, 3, "tag");
    const auto untagged = dir.write("u.mp3", kAudio + lower);
    TMP3Info info;
    EventLog log;
    log.attach(info);
    info.setFilename(tagged.string());
    info.setFilename(untagged.string());
    EXPECT_FALSE(info.Valid());
    EXPECT_EQ(info.Error(), "Wrong file format or no ID3 Tag !");
    EXPECT_EQ(log.error, 1);
    // onChangeFile fired only for the tagged read; the untagged read fired onError instead and
    // cleared the texts and the genre.
    EXPECT_EQ(log.changeFile, 1);
    EXPECT_EQ(info.Title(), "");
    EXPECT_EQ(info.Artist(), "");
    EXPECT_EQ(info.Year(), "");
    EXPECT_EQ(info.GenreID(), 12);
    EXPECT_EQ(info.Genre(), "Other");
}

TEST(TMP3Info, MissingFileKeepsThePreviousValues) {
    TempDir dir;
    const auto tagged = dir.write("t.mp3", kAudio + rawTag(17));
    TMP3Info info;
    info.setFilename(tagged.string());
    // A missing file records the new name and the error but keeps the fields read from the
    // previous file.
    info.setFilename((dir / "gone.mp3").string());
    EXPECT_FALSE(info.Valid());
    EXPECT_EQ(info.Error(), "File doesn`t exist !");
    EXPECT_EQ(info.Title(), "Title");
    EXPECT_EQ(info.Genre(), "Rock");
    EXPECT_EQ(info.Filename(), (dir / "gone.mp3").string());
}

TEST(TMP3Info, InputOutputFailuresReachTheCaller) {
    TempDir dir;
    const auto tagged = dir.write("t.mp3", kAudio + rawTag(17));
    const auto tiny = dir.write("tiny.mp3", "short");
    fs::create_directory(dir / "folder.mp3");
    TMP3Info info;
    // Each round first saves an edit to a good file so that Saved is true, then reads a bad path.
    for (const auto& bad : {tiny, dir / "folder.mp3"}) {
        info.setFilename(tagged.string());
        info.setTitle("Edited");
        info.Save();
        ASSERT_TRUE(info.Saved());
        if (bad == dir / "folder.mp3") {
            // A folder is no file at all: reported as missing, not as an I/O failure.
            info.setFilename(bad.string());
            EXPECT_EQ(info.Error(), "File doesn`t exist !");
            continue;
        }
        // A five-byte file is too short for a tag block, so the read throws instead of reporting
        // through Error; Saved is cleared, but Valid and the edited title remain.
        EXPECT_THROW(info.setFilename(bad.string()), TagIoError);
        EXPECT_FALSE(info.Saved());
        EXPECT_TRUE(info.Valid());
        EXPECT_EQ(info.Title(), "Edited");
    }
}

TEST(TMP3Info, SettersKeepWhatFitsAndFireOnChange) {
    TMP3Info info;
    EventLog log;
    log.attach(info);
    info.setTitle(std::string(40, 'x'));
    info.setArtist("  spaced  ");
    info.setYear("19999");
    info.setComment("\xE6\x97\xA5 kanji");
    info.setAlbum("Album");
    info.setGenreID(255);
    // The title is cut to 30 bytes, the setter does not trim the artist's spaces, the year is cut
    // to 4 bytes, the kanji becomes '?', and genre 255 becomes 12.
    EXPECT_EQ(info.Title(), std::string(30, 'x'));
    EXPECT_EQ(info.Artist(), "  spaced  ");
    EXPECT_EQ(info.Year(), "1999");
    EXPECT_EQ(info.Comment(), "? kanji");
    EXPECT_EQ(info.GenreID(), 12);
    EXPECT_EQ(info.Genre(), "Other");
    info.setGenreID(9);
    EXPECT_EQ(info.Genre(), "Metal");
    // Seven setter calls fire seven onChange events, the out-of-range genre included.
    EXPECT_EQ(log.change, 7);
}

TEST(TMP3Info, SaveOverwritesATagAndAppendsOtherwise) {
    TempDir dir;
    const auto tagged = dir.write("t.mp3", kAudio + rawTag(17));
    const auto plain = dir.write("p.mp3", kAudio);
    TMP3Info info;

    info.setFilename(tagged.string());
    info.setTitle("New");
    info.Save();
    EXPECT_TRUE(info.Saved());
    EXPECT_TRUE(info.Valid());
    // Overwriting an existing tag leaves the file size unchanged.
    EXPECT_EQ(fs::file_size(tagged), kAudio.size() + 128);

    info.setFilename(plain.string());
    info.setTitle("T");
    info.setYear("12");
    info.setGenreID(3);
    info.Save();
    EXPECT_TRUE(info.Saved());
    EXPECT_FALSE(info.Valid());  // a save changes no flag but Saved
    const std::string bytes = readFile(plain);
    ASSERT_EQ(bytes.size(), kAudio.size() + 128);
    EXPECT_EQ(bytes.substr(0, kAudio.size()), kAudio);
    const std::string_view tag = std::string_view(bytes).substr(kAudio.size());
    EXPECT_EQ(tag.substr(0, 3), "TAG");
    // Unset fields are filled with spaces, so the artist is 30 spaces and year 12 is padded to
    // four bytes.
    EXPECT_EQ(tag.substr(3, 30), "T" + std::string(29, ' '));
    EXPECT_EQ(tag.substr(33, 30), std::string(30, ' '));
    EXPECT_EQ(tag.substr(93, 4), "12  ");
    // The genre byte holds the raw id 3.
    EXPECT_EQ(tag[127], '\x03');

    // A second save without a new read replaces the block it wrote instead of adding another.
    info.Save();
    EXPECT_EQ(fs::file_size(plain), kAudio.size() + 128);
}

TEST(TMP3Info, SaveNeverOverwritesAudioWhenTheTagHasGone) {
    TempDir dir;
    const auto path = dir.write("t.mp3", kAudio + rawTag(17));
    TMP3Info info;
    info.setFilename(path.string());
    fs::resize_file(path, kAudio.size());  // another program strips the tag
    info.Save();
    const std::string bytes = readFile(path);
    EXPECT_EQ(bytes.substr(0, kAudio.size()), kAudio);
    // The save found no tag at the end and appended one instead of writing over the last 128 audio
    // bytes.
    EXPECT_EQ(bytes.size(), kAudio.size() + 128);

    fs::resize_file(path, kAudio.size());
    info.RemoveID3();
    // RemoveID3 looks at the file itself rather than at the earlier read, and leaves the file
    // unchanged.
    EXPECT_EQ(info.Error(), "File is already untagged !");
    EXPECT_EQ(fs::file_size(path), kAudio.size());
}

TEST(TMP3Info, SaveMakesAReadOnlyFileWritable) {
    TempDir dir;
    const auto path = dir.write("ro.mp3", kAudio);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TMP3Info info;
    info.setFilename(path.string());
    info.Save();
    EXPECT_TRUE(info.Saved());
    EXPECT_EQ(fs::file_size(path), kAudio.size() + 128);
    // The save adds the owner write bit, and the bit is still set afterwards.
    EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

// An immutable file stays unwritable whatever its permissions (even for the superuser).
class ImmutableFile {
public:
    // ok_ records whether the flag was set, so the destructor clears it only in that case.
    explicit ImmutableFile(const fs::path& p) : path_(p) { ok_ = setFlag(true); }
    ~ImmutableFile() {
        if (ok_)
            setFlag(false);
    }
    bool ok() const { return ok_; }

private:
    bool setFlag(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        // The current flags are read first so that only the immutable bit changes; the result is
        // true only if both ioctl calls succeed.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    fs::path path_;
    bool ok_ = false;
};

TEST(TMP3Info, UnwritableFileIsReported) {
    TempDir dir;
    const auto path = dir.write("locked.mp3", kAudio + rawTag(17));
    fs::permissions(path, fs::perms::owner_read);
    // The immutable flag keeps a file unwritable even for its owner and the superuser; without
    // the right to set it there is no such file to test with.
    ImmutableFile lock(path);
    if (!lock.ok())
        GTEST_SKIP() << "cannot make an unwritable file here";
    TMP3Info info;
    EventLog log;
    info.setFilename(path.string());
    ASSERT_TRUE(info.Valid());
    // The log is attached after the read, so only the failures that follow are counted.
    log.attach(info);
    info.Save();
    EXPECT_FALSE(info.Saved());
    EXPECT_EQ(info.Error(), "Can\xC2\xB4t write ID3 tag information !");
    EXPECT_EQ(log.error, 1);
    // RemoveID3 fails with the same message and leaves Valid as it was.
    info.RemoveID3();
    EXPECT_EQ(info.Error(), "Can\xC2\xB4t write ID3 tag information !");
    EXPECT_TRUE(info.Valid());
}

TEST(TMP3Info, SaveOfAMissingFile) {
    TempDir dir;
    const auto path = dir.write("t.mp3", kAudio + rawTag(17));
    TMP3Info info;
    info.setFilename(path.string());
    fs::remove(path);
    // Save does not recreate a removed file; it clears both Valid and Saved and uses a message
    // different from setFilename's.
    info.Save();
    EXPECT_FALSE(info.Saved());
    EXPECT_FALSE(info.Valid());
    EXPECT_EQ(info.Error(), "File doesn`t exist or is not valid !");
    EXPECT_FALSE(fs::exists(path));
}

TEST(TMP3Info, RemoveCutsTheTagOnce) {
    TempDir dir;
    const auto path = dir.write("t.mp3", kAudio + rawTag(17));
    TMP3Info info;
    info.setFilename(path.string());
    // Removing the tag truncates the file back to the audio bytes and clears Valid.
    info.RemoveID3();
    EXPECT_FALSE(info.Valid());
    EXPECT_EQ(readFile(path), kAudio);
    info.RemoveID3();
    EXPECT_EQ(info.Error(), "File is already untagged !");
    EXPECT_EQ(fs::file_size(path), kAudio.size());

    // A missing file gives the missing-file message rather than the untagged one.
    fs::remove(path);
    info.RemoveID3();
    EXPECT_EQ(info.Error(), "File doesn`t exist !");
}

}  // namespace
}  // namespace tunarium::tags
