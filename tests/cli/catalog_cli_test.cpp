/*
 * Runs the command-line tool's dump subcommand on files in a temporary folder and checks its exit
 * status, standard output and standard error exactly. Each test writes its input through TempDir
 * and passes the path in single quotes, so the shell keeps it as one argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/cli_run.h"

namespace {

using tunarium::testing::CliRun;
using tunarium::testing::TempDir;

// Puts the dump subcommand first; the rest of the line reaches the shell as written, so each
// caller quotes its own paths.
CliRun runDump(const TempDir& dir, const std::string& arguments) {
    return tunarium::testing::runCli(dir, "dump " + arguments);
}

// The run of empty fields shared by the old-format lines and the text expected back from them.
const std::string kBars15(15, '|');

TEST(DumpCli, PrintsTheCatalogTextOfACatalogFile) {
    TempDir dir;
    // Available 1, Artist A, Title T in a container.
    const auto file = dir.write(
        "one.tdb",
        std::string(
            "WRZL\x16\x00\x00\x00\x0E\x00\x40\x01\x00\x31\x7C\x41\x7C\x7C\x54\x7C\x00\x1A\x0D\x0A",
            24));
    const auto run = runDump(dir, "'" + file.string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1|A||T" + std::string(14, '|') + "\r\n");
    EXPECT_EQ(run.err, "");
}

TEST(DumpCli, OldFormatNeedsTheSwitch) {
    TempDir dir;
    const auto file = dir.write("old.txt", "0| Artist |" + kBars15 + "\r\n7|B|" + kBars15 + "\r\n");
    const auto refused = runDump(dir, "'" + file.string() + "'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "This is not a Tunarium file.\n");

    // The same file is refused without --import-old and read with it: " Artist " comes back
    // trimmed, and the leading 0 and 7 come back as -1 and 1, as the expected output shows.
    const auto imported = runDump(dir, "--import-old '" + file.string() + "'");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "-1|Artist|" + kBars15 + "\r\n1|B|" + kBars15 + "\r\n");
    EXPECT_EQ(imported.err, "");
}

TEST(DumpCli, FailuresGoToStandardError) {
    TempDir dir;
    const auto shortLines = dir.write("short.txt", "1|A|\r\n");
    struct Case {
        std::string arguments;
        int status;
        std::string err;
    } cases[] = {
        {"--import-old '" + shortLines.string() + "'", 1,
         "Unable to open file. It's invalid or it's corrupted.\r\n" + shortLines.string() + "\n"},
        {"'" + (dir / "missing.tdb").string() + "'", 1,
         "No such file: " + (dir / "missing.tdb").string() + "\n"},
    };
    for (const auto& c : cases) {
        const auto run = runDump(dir, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "");
    }
    // No file at all is a usage error, which exits with 2 and not with the 1 of the failures
    // above.
    EXPECT_EQ(runDump(dir, "").status, 2);
}

}  // namespace
