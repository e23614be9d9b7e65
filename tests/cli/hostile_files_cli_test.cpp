// Catalog files the command-line tool must refuse quickly, in little memory, saying why; and two
// commands on one catalog that must not lose each other's work.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/container/container_memory.h"
#include "core/fileio/file_descriptor.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using tunarium::testing::readFile;
using tunarium::testing::runCli;
using tunarium::testing::TempDir;

// Sanitizers reserve far more address space than any limit below allows.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang reports its sanitizers through __has_feature; GCC defines the __SANITIZE_ macros checked
// above.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
// A compiler with neither __has_feature nor the GCC macros is taken as unsanitized.
constexpr bool kSanitized = false;
#endif

std::string quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// One record line as dump prints it, and also the catalog text packed into the containers below.
const std::string kRecordLine = "1|A||T" + std::string(14, '|') + "\r\n";

// Each special file is tried with dump, list and check; the two links pointing at each other make
// opening fail with the system's loop error, printed after the path.
TEST(HostileFilesCli, SpecialFilesAreRefusedAtOnceSayingWhatIsWrong) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.tdb").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.tdb");
    std::filesystem::create_directory(dir / "folder.tdb");
    std::filesystem::create_symlink("loop2.tdb", dir / "loop1.tdb");
    std::filesystem::create_symlink("loop1.tdb", dir / "loop2.tdb");
    const std::pair<const char*, std::string> files[] = {
        {"fifo.tdb", " is not a regular file"},
        {"zero.tdb", " is not a regular file"},
        {"folder.tdb", " is not a regular file"},
        {"loop1.tdb", ": Too many levels of symbolic links"},
    };
    for (const auto& [name, problem] : files) {
        for (const char* command : {"dump ", "list ", "check "}) {
            const auto run = runCli(dir, command + quoted(dir / name));
            EXPECT_EQ(run.status, 1) << command << name;
            EXPECT_EQ(run.err, (dir / name).string() + problem + "\n") << command << name;
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(HostileFilesCli, AmplifyingContainersFailInLittleMemory) {
    if (kSanitized)
        GTEST_SKIP() << "the sanitizers' shadow memory does not fit the address-space limit";
    TempDir dir;
    // 40 MB of line ends in a container of some 40 KB: a record per line end was 3 GB.
    const auto lineEnds =
        dir.write("crs.tdb", tunarium::container::CompressToContainer(std::string(40 << 20, '\r')));
    // The container must stay under 64 KB, so the test really feeds the tool a small file that
    // expands about a thousand times.
    ASSERT_LT(std::filesystem::file_size(lineEnds), 64u << 10);
    // Real blocks under a size field claiming 2 GB.
    std::string text;
    // Some 3 MB of record text, each line made different by the size reached so far.
    while (text.size() < (3 << 20))
        text += "1|Artist " + std::to_string(text.size()) + "|Album|Title" + std::string(14, '|') +
                "\r\n";
    std::string claiming = tunarium::container::CompressToContainer(text);
    // Only bytes 4 to 7, the size field, are overwritten, so the compressed blocks behind it stay
    // valid.
    claiming.replace(4, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    const auto twoGigabytes = dir.write("claim.tdb", claiming);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {lineEnds, "File Corrupted!\n"},
        {twoGigabytes, "This is not a Tunarium file.\n"},
    };
    for (const auto& [file, message] : cases) {
        // 300 MB of address space: the tool itself needs a small part of it.
        const auto run = runCli(dir, "dump " + quoted(file), "ulimit -v 300000;");
        EXPECT_EQ(run.status, 1) << file;
        EXPECT_EQ(run.err, message) << file;
    }
}

TEST(HostileFilesCli, ACommandWaitsForAnotherTunariumThenFailsWithoutSaving) {
    TempDir dir;
    const auto catalog =
        dir.write("music.tdb", tunarium::container::CompressToContainer(kRecordLine));
    const std::string before = readFile(catalog);
    // Another Tunarium has loaded it and is working on it.
    const tunarium::fileio::FileDescriptor other(::open(catalog.c_str(), O_RDONLY | O_CLOEXEC));
    // LOCK_NB makes the test fail at once rather than wait if the lock is not free; the lock lasts
    // as long as this descriptor stays open.
    ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
    dir.write("songs/a.mp3", std::string(4096, '\0'));
    for (const std::string& command :
         {"check " + quoted(catalog),
          "scan " + quoted(dir / "songs") + " --catalog " + quoted(catalog)}) {
        // check and scan both take the catalog's lock, so each must meet the lock held above, say
        // so, exit with 1 and leave the file's bytes as they were.
        const auto run = runCli(dir, command);
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_EQ(run.err, catalog.string() + " is in use by another Tunarium\n") << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_EQ(readFile(catalog), before);
    }
    // Reading alone needs no lock.
    EXPECT_EQ(runCli(dir, "dump " + quoted(catalog)).out, kRecordLine);
}

// Status 2 marks a usage error found in the arguments, status 1 a failure while doing the work; a
// missing file for volume counts as a failure.
TEST(HostileFilesCli, UsageErrorsAndFailuresAreToldApart) {
    TempDir dir;
    const auto mp3 = dir.write("a.mp3", std::string(4096, '\0'));
    struct Case {
        std::string arguments;
        int status;
        std::string err;
    } cases[] = {
        {"--nosuch", 2,
         "The following argument was not expected: --nosuch\nRun with --help for more "
         "information.\n"},
        {"", 2, "A subcommand is required\nRun with --help for more information.\n"},
        {"pack --mode 0 a b", 2,
         "--mode: 0 not in {fast,good,auto}\nRun with --help for more information.\n"},
        {"volume " + quoted(dir / "nonexistent"), 1,
         (dir / "nonexistent").string() + ": No such file or directory\n"},
        {"tag " + quoted(mp3) + " --genre-id 0x11", 2,
         "--genre-id takes a decimal number from 0 to 255: 0x11\n"},
        {"tag " + quoted(mp3) + " --genre-id 256", 2,
         "--genre-id takes a decimal number from 0 to 255: 256\n"},
        {"tag " + quoted(mp3) + " --set Title=x --remove", 2,
         "--remove cannot be combined with --set or --genre-id\n"},
    };
    for (const Case& c : cases) {
        const auto run = runCli(dir, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
    }
    // None of the refused tag commands changed the file.
    EXPECT_EQ(readFile(mp3), std::string(4096, '\0'));
}

TEST(HostileFilesCli, TagOutputCannotBeFakedAndAShortFileLosesItsTag) {
    TempDir dir;
    // 100 bytes of audio, then a tag whose title holds a line end and a terminal command.
    std::string tag = "TAG" + std::string("Evil\nValid=false\x1B[2J\x9D");
    // An ID3v1 tag is 128 bytes: TAG and the text fields padded with zero bytes to 127, then one
    // genre byte.
    tag.resize(127, '\0');
    tag += '\x11';
    const auto file = dir.write("short.mp3", std::string(100, '\0') + tag);
    const auto shown = runCli(dir, "tag " + quoted(file));
    EXPECT_EQ(shown.status, 0) << shown.err;
    // Only the Title line is compared: the line end, ESC and the 0x9D byte come out as escapes, so
    // no separate Valid=false line can be forged and the terminal receives no command.
    EXPECT_EQ(shown.out.substr(0, shown.out.find('\n') + 1),
              "Title=Evil\\x0AValid=false\\x1B[2J\\u009D\n");
    const auto removed = runCli(dir, "tag " + quoted(file) + " --remove");
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(removed.out,
              "Title=\nArtist=\nAlbum=\nYear=\nComment=\nGenreID=12\nGenre=Other\nValid=false\n");
    // Removing the tag cut the file back to its 100 bytes of audio.
    EXPECT_EQ(std::filesystem::file_size(file), 100u);
}

TEST(HostileFilesCli, ListRowsKeepTheirColumnsWhateverTheValuesHold) {
    TempDir dir;
    const auto catalog =
        dir.write("music.tdb", tunarium::container::CompressToContainer(
                                   "1|Tab\tInside|Be\x07ll|T" + std::string(14, '|') + "\r\n"));
    const auto run = runCli(dir, "list " + quoted(catalog));
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string row = run.out.substr(run.out.find('\n') + 1);
    // list separates columns with tabs, so the tab inside a value comes out as \x09 and the bell
    // as \x07, and every row keeps the same number of columns.
    EXPECT_EQ(row, "Tab\\x09Inside\tBe\\x07ll\tT" + std::string(9, '\t') + "\n");
}

}  // namespace
