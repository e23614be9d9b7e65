/*
 * Drives the config subcommand with XDG_CONFIG_HOME pointed into a temporary folder, so every run
 * reads and writes conf/tunarium/Tunarium.ini there and never the user's own file. The tests check
 * the defaults listed without a file, that --set writes lines ending in CR LF which --get reads
 * back, how a hand-written file is read, that usage errors exit with 2 and leave no file behind,
 * and how links, special files and an unwritable folder are met.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace {

using tunarium::testing::CliRun;
using tunarium::testing::readFile;
using tunarium::testing::TempDir;

// tunarium-cli with its configuration folder inside `dir`.
CliRun runConfigCli(const TempDir& dir, const std::string& arguments) {
    return tunarium::testing::runCli(dir, arguments,
                                     "XDG_CONFIG_HOME='" + (dir / "conf").string() + "'");
}

std::filesystem::path configFile(const TempDir& dir) {
    return dir / "conf/tunarium/Tunarium.ini";
}

TEST(ConfigCli, WithoutFileListsTheDefaultsAndWritesNothing) {
    TempDir dir;
    const auto run = runConfigCli(dir, "config");
    EXPECT_EQ(run.status, 0);
    // rfind at position 0 checks that the listing starts with these lines; further lines are only
    // looked for with find, and the last ones with ends_with.
    EXPECT_EQ(run.out.rfind("WinampPath=\nKjofolPath=\nSoniquePath=\nDefaultDatabase=\n"
                            "DefaultPlayer=plWinamp\nAutoCd=True\n",
                            0),
              0u);
    EXPECT_NE(run.out.find("\nArtist=150\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nvCount=1\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nWindowState=Normal\nMainWindowLeft=\n"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("\nPanelTree=120\nPanelMainLeft=257\n"));
    // Listing the defaults must not create the file.
    EXPECT_FALSE(std::filesystem::exists(configFile(dir)));
}

TEST(ConfigCli, SetWritesTheFileAndGetReadsItBack) {
    TempDir dir;
    // The value holds an '=' of its own, so only the first '=' ends the key; the file stores the
    // key as Defaultdatabase, and --get finds it again through the lower-case defaultdatabase.
    EXPECT_EQ(runConfigCli(dir, "config --set 'DefaultDatabase=/music/a=b.tdb'").status, 0);
    EXPECT_EQ(runConfigCli(dir, "config --set vTitle=0").status, 0);
    const auto text = readFile(configFile(dir));
    EXPECT_NE(text.find("\r\nDefaultdatabase=/music/a=b.tdb\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nvTitle=0\r\n"), std::string::npos);

    const auto get = runConfigCli(dir, "config --get defaultdatabase");
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "/music/a=b.tdb\n");
    EXPECT_EQ(runConfigCli(dir, "config --get vTitle").out, "0\n");
    // Artist was never set, so --get gives its default, 150.
    EXPECT_EQ(runConfigCli(dir, "config --get Artist").out, "150\n");
}

TEST(ConfigCli, ReadsAHandWrittenFileTheWayTheProgramDoes) {
    TempDir dir;
    // A lower-case autocd is still read as True, but ShowDetails=true with a lower-case value
    // reads as False, and the missing WindowState reads as Maximized rather than the Normal listed
    // when there is no file.
    dir.write("conf/tunarium/Tunarium.ini", "autocd=True\r\nShowDetails=true\r\n");
    EXPECT_EQ(runConfigCli(dir, "config --get AutoCd").out, "True\n");
    EXPECT_EQ(runConfigCli(dir, "config --get ShowDetails").out, "False\n");
    EXPECT_EQ(runConfigCli(dir, "config --get WindowState").out, "Maximized\n");
}

TEST(ConfigCli, BadRequestsAreUsageErrorsAndLeaveTheFileAlone) {
    TempDir dir;
    const struct {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"config --get Volume", "Unknown setting: Volume\n"},
        {"config --set Volume=3", "Unknown setting: Volume\n"},
        {"config --set AutoCd=true", "Invalid value for AutoCd: true\n"},
        {"config --set SortColumn", "Expected KEY=VALUE: SortColumn\n"},
    };
    for (const auto& c : cases) {
        const auto run = runConfigCli(dir, c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, c.error) << c.arguments;
    }
    // Asking for --get and --set in one run is a usage error too.
    EXPECT_EQ(runConfigCli(dir, "config --get AutoCd --set AutoCd=False").status, 2);
    EXPECT_FALSE(std::filesystem::exists(configFile(dir)));
}

TEST(ConfigCli, ALineBreakInAValueIsAUsageErrorAndNeverWritten) {
    TempDir dir;
    dir.write("conf/tunarium/Tunarium.ini", "AutoCd=True\r\n");
    const auto run = runConfigCli(
        dir, "config --set \"$(printf 'DefaultDatabase=/x.tdb\\r\\nOpenDefault=True')\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "The value of DefaultDatabase cannot hold a line break.\n");
    EXPECT_EQ(readFile(configFile(dir)), "AutoCd=True\r\n");
}

TEST(ConfigCli, ASymbolicLinkStaysALinkAndSpecialFilesAreRefused) {
    TempDir dir;
    const auto real = dir.write("dotfiles/Tunarium.ini", "AutoCd=True\r\n");
    // The link takes the place of the file, so the write must go through it into the target and
    // leave the link standing.
    std::filesystem::create_directories(configFile(dir).parent_path());
    std::filesystem::create_symlink(real, configFile(dir));
    EXPECT_EQ(runConfigCli(dir, "config --set AutoCd=False").status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(configFile(dir)));
    EXPECT_NE(readFile(real).find("\r\nAutoCd=False\r\n"), std::string::npos);

    std::filesystem::remove(configFile(dir));
    std::filesystem::create_symlink("/dev/zero", configFile(dir));
    const auto zero = runConfigCli(dir, "config --get AutoCd");
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.err, "Cannot read the configuration file: " + configFile(dir).string() +
                            " is not a regular file\n");
}

TEST(ConfigCli, UnwritableFolderFails) {
    TempDir dir;
    // A plain file where the folder belongs makes creating the folder fail.
    dir.write("conf/tunarium", "a file where the folder should be");
    const auto run = runConfigCli(dir, "config --set AutoCd=False");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("Cannot write ", 0), 0u);
}

}  // namespace
