/*
 * Runs the tag, time and scan commands of the command-line program on MP3 fixtures copied into a
 * temporary folder. tag prints key=value lines for a file's tag and can set or remove values. time
 * prints the playing time. scan walks a folder into a catalog file and prints Found, Added,
 * Skipped and Failed counts. The scan tests run the same command several times against one catalog
 * file, so each step depends on what the run before it saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using tunarium::testing::runCli;
using tunarium::testing::TempDir;

// Reads a fixture from the source tree named by TUNARIUM_SOURCE_DIR, which the build must define.
std::string fixture(const char* name) {
    return tunarium::testing::readFile(std::string(TUNARIUM_SOURCE_DIR) + "/tests/fixtures/mp3/" +
                                       name);
}

// Wraps a path in single quotes so it stays one argument of the command line.
std::string quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

TEST(TagCli, ReadsWritesAndRemovesATag) {
    TempDir dir;
    const auto file = dir.write("a.mp3", fixture("mpeg1_cbr32_plain.mp3"));
    const std::uintmax_t plainSize = std::filesystem::file_size(file);

    // A file with no tag prints empty texts, genre 12 named Other, and Valid=false.
    const std::string untagged =
        "Title=\nArtist=\nAlbum=\nYear=\nComment=\nGenreID=12\nGenre=Other\nValid=false\n";
    auto run = runCli(dir, "tag " + quoted(file));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, untagged);

    // The year 20245 is saved as 2024, kept to four characters, while the UTF-8 title comes back
    // unchanged and genre 85 is named Bebob.
    run = runCli(dir, "tag " + quoted(file) +
                          " --set 'Title=Caf\xC3\xA9' --set Artist=Band --set Year=20245 "
                          "--genre-id 85");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Title=Caf\xC3\xA9\nArtist=Band\nAlbum=\nYear=2024\nComment=\nGenreID=85\n"
              "Genre=Bebob\nValid=true\n");

    EXPECT_EQ(runCli(dir, "tag " + quoted(file) + " --remove").out, untagged);
    // Removing the tag brings the file back to its untagged size.
    EXPECT_EQ(std::filesystem::file_size(file), plainSize);
    run = runCli(dir, "tag " + quoted(file) + " --remove");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File is already untagged !\n");

    run = runCli(dir, "tag " + quoted(dir / "missing.mp3"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File doesn`t exist !\n");
    // Genre cannot be set by name through --set; doing so is a usage error with status 2, and
    // --genre-id sets it instead.
    EXPECT_EQ(runCli(dir, "tag " + quoted(file) + " --set Genre=Rock").status, 2);
}

TEST(TagCli, TimePrintsThePlayingTime) {
    TempDir dir;
    const auto file = dir.write("a.mp3", fixture("mpeg25_cbr8_plain.mp3"));
    EXPECT_EQ(runCli(dir, "time " + quoted(file)).out, "00:00:05\n");
    // A file that does not exist prints a dashed placeholder instead of a time.
    EXPECT_EQ(runCli(dir, "time " + quoted(dir / "none.mp3")).out, "-----\n");
}

TEST(ScanCli, AddsFilesSavesTheCatalogAndSkipsThemTheSecondTime) {
    TempDir dir;
    dir.write("music/a/one.mp3", fixture("tagged_v1.mp3"));
    dir.write("music/b/Two.MP3", fixture("mpeg2_cbr64_info.mp3"));
    dir.write("music/b/broken.mp3", "short");
    const std::string args =
        "scan " + quoted(dir / "music") + " --catalog " + quoted(dir / "new.tdb");

    // Two.MP3 is found despite its upper-case extension, and broken.mp3, five bytes long, is the
    // one failure: Found=3, Added=2, Failed=1.
    auto run = runCli(dir, args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Found=3\nAdded=2\nSkipped=0\nFailed=1\n");
    EXPECT_EQ(run.err,
              "Unable to retrieve informations from : broken.mp3.\nIs it a broken download ?\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "new.tdb"));

    // The second run finds both files already in the catalog and skips them. With --duplicates
    // none they are added again.
    EXPECT_EQ(runCli(dir, args).out, "Found=3\nAdded=0\nSkipped=2\nFailed=1\n");
    EXPECT_EQ(runCli(dir, args + " --duplicates none").out,
              "Found=3\nAdded=2\nSkipped=0\nFailed=1\n");

    // music holds only subfolders, so without recursion nothing is found, and the run fails with
    // status 1.
    run = runCli(dir, "scan " + quoted(dir / "music") + " --no-recursion --catalog " +
                          quoted(dir / "new.tdb"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Sorry, no files found.\nTry to uncheck recursive option.\n");
}

// A rescan that adds nothing and finds every record as it was leaves the catalog file alone; one
// that finds a file gone, or adds one, writes it. A catalog that cannot be read stops the scan.
TEST(ScanCli, AnUnchangedCatalogIsNotWrittenAgain) {
    TempDir dir;
    dir.write("music/a/one.mp3", fixture("tagged_v1.mp3"));
    dir.write("music/b/one.mp3", fixture("mpeg1_cbr32_plain.mp3"));
    const auto catalogFile = dir / "music.tdb";
    const std::string args = "scan " + quoted(dir / "music") + " --catalog " + quoted(catalogFile);
    // The two files share a name but lie in different folders, and both are added.
    ASSERT_EQ(runCli(dir, args).out, "Found=2\nAdded=2\nSkipped=0\nFailed=0\n");
    const auto written = std::filesystem::last_write_time(catalogFile);
    const std::string content = tunarium::testing::readFile(catalogFile);

    EXPECT_EQ(runCli(dir, args).out, "Found=2\nAdded=0\nSkipped=2\nFailed=0\n");
    // A rescan that adds nothing keeps the file's write time.
    EXPECT_EQ(std::filesystem::last_write_time(catalogFile), written);

    std::filesystem::remove(dir / "music/b/one.mp3");
    // The record for the removed file is kept, not dropped: its dump line starts with -1 and the
    // field bar.
    EXPECT_EQ(runCli(dir, args).out, "Found=1\nAdded=0\nSkipped=1\nFailed=0\n");
    EXPECT_NE(tunarium::testing::readFile(catalogFile), content);  // b/one.mp3 now unavailable
    const auto dump = runCli(dir, "dump " + quoted(catalogFile)).out;
    const std::size_t gone = dump.find("/music/b/");
    ASSERT_NE(gone, std::string::npos) << dump;
    // Walks back from the match to the start of its line; the first line has no newline before it,
    // so it starts at 0.
    const std::size_t lineStart = dump.rfind('\n', gone);
    EXPECT_EQ(dump.substr(lineStart == std::string::npos ? 0 : lineStart + 1, 3), "-1|") << dump;

    dir.write("music/c/two.mp3", fixture("mpeg1_cbr32_plain.mp3"));
    // The new file in c is added once, while a/one.mp3 is skipped: Found=2, Added=1, Skipped=1.
    EXPECT_EQ(runCli(dir, args).out, "Found=2\nAdded=1\nSkipped=1\nFailed=0\n");
    EXPECT_NE(runCli(dir, "dump " + quoted(catalogFile)).out.find("two.mp3"), std::string::npos);

    // A file that cannot be read as a catalog ends the scan with status 1 and no counts on
    // standard output.
    dir.write("broken.tdb", "WRZL broken");
    const auto run =
        runCli(dir, "scan " + quoted(dir / "music") + " --catalog " + quoted(dir / "broken.tdb"));
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.empty());
    EXPECT_EQ(run.out, "");
}

}  // namespace
