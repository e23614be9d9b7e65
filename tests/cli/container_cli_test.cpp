/*
 * Checks the pack and unpack subcommands, which turn catalog text into a container file and back,
 * run through the shell with quoted paths. One test packs some 120 KB of record lines in each
 * --mode and unpacks them to the same bytes; the other checks that each failure exits with 1,
 * prints its message and leaves no output file, and that bad options exit with 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using tunarium::testing::readFile;
using tunarium::testing::runCli;
using tunarium::testing::TempDir;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(ContainerCli, PackAndUnpackRoundTripInEveryMode) {
    std::string text;
    // Each line carries its own index, so the text is not a single line repeated.
    for (int i = 0; text.size() < 120000; ++i) {
        text += "1|Artist " + std::to_string(i % 7) + "|Album|Title " + std::to_string(i) +
                "|Rock|1999||t.mp3|/music/|MUSIC|  123456|3:21|        0|" + std::to_string(i) +
                "||||\r\n";
    }
    for (const std::string mode : {"", "--mode fast ", "--mode good ", "--mode auto "}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        const auto input = dir.write("catalog.txt", text);
        const auto run = runCli(dir, "pack " + mode + quoted(input) + " " + quoted(dir / "c.tdb"));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string packed = readFile(dir / "c.tdb");
        // Only --mode good gives the !HZL header; the default, fast and auto all give WRZL for
        // this text.
        EXPECT_EQ(packed.substr(0, 4), mode == "--mode good " ? "!HZL" : "WRZL");
        EXPECT_EQ(
            runCli(dir, "unpack " + quoted(dir / "c.tdb") + " " + quoted(dir / "back.txt")).status,
            0);
        EXPECT_EQ(readFile(dir / "back.txt"), text);
    }
}

TEST(ContainerCli, FailuresPrintTheTextExitOneAndLeaveNoOutput) {
    TempDir dir;
    const auto notContainer = dir.write("plain.txt", "just text, no container");
    const auto run = runCli(dir, "unpack " + quoted(notContainer) + " " + quoted(dir / "out.txt"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              notContainer.string() + " : Lzrw1 decompression : this file has no valid header !\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));

    const auto truncated =
        dir.write("cut.tdb", std::string("WRZL\x10\x00\x00\x00\x05\x00\x80", 11));
    const auto cut = runCli(dir, "unpack " + quoted(truncated) + " " + quoted(dir / "out.txt"));
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err, "Lzrw1 : Error reading from input file : " + truncated.string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));

    const auto missing = runCli(dir, "pack " + quoted(dir / "none") + " " + quoted(dir / "o.tdb"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Lzrw1 compression : Failed to obtain the size of : " +
                               (dir / "none").string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "o.tdb"));

    // quick is not one of the modes, and unpack without an output path lacks an argument: both are
    // usage errors.
    EXPECT_EQ(runCli(dir, "pack --mode quick " + quoted(notContainer) + " x").status, 2);
    EXPECT_EQ(runCli(dir, "unpack " + quoted(notContainer)).status, 2);
}

}  // namespace
