/*
 * Exercises reading and writing the configuration file inside a temporary folder.
 * ReadConfiguration returns a ReadStatus and can report why it failed through an optional string.
 * WriteConfiguration returns nullopt on success or an error text. Across the failure cases, the
 * Settings passed in and any existing file on disk stay as they were.
 */
#include "core/settings/configuration_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/settings/configuration_text.h"
#include "support/temp_dir.h"

namespace tunarium::settings {
namespace {

using testing::readFile;
using testing::TempDir;

// An absolute XDG value wins, while a null or relative one falls back to home plus ".config". With
// neither usable, the result is an empty path.
TEST(ConfigurationFilePath, XdgConfigHomeWhenAbsoluteElseHome) {
    EXPECT_EQ(configurationFilePath("/x/conf", "/home/me"), "/x/conf/tunarium/Tunarium.ini");
    EXPECT_EQ(configurationFilePath(nullptr, "/home/me"), "/home/me/.config/tunarium/Tunarium.ini");
    EXPECT_EQ(configurationFilePath("relative", "/home/me"),
              "/home/me/.config/tunarium/Tunarium.ini");
    EXPECT_EQ(configurationFilePath("", nullptr), "");
}

// A missing file yields Missing without touching the fields. Writing then creates the absent
// "conf/tunarium" folders and leaves no ".new" file behind.
TEST(ConfigurationFile, MissingFileKeepsTheSettingsAndWritingCreatesTheFolder) {
    TempDir dir;
    const auto file = dir / "conf/tunarium/Tunarium.ini";
    Settings s;
    s.AutoSort = true;
    EXPECT_EQ(ReadConfiguration(file, s), ReadStatus::Missing);
    EXPECT_TRUE(s.AutoSort);

    EXPECT_EQ(WriteConfiguration(file, s), std::nullopt);
    EXPECT_EQ(readFile(file), configurationText(s));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));

    Settings back;
    EXPECT_EQ(ReadConfiguration(file, back), ReadStatus::Read);
    EXPECT_TRUE(back.AutoSort);
}

// The 5000-byte old file is longer than the new text, so exact equality shows that no old tail
// survives the rewrite.
TEST(ConfigurationFile, RewritingReplacesTheWholeFile) {
    TempDir dir;
    const auto file = dir.write("Tunarium.ini", std::string(5000, 'x'));
    Settings s;
    s.WindowState = WindowMode::Maximized;
    ASSERT_EQ(WriteConfiguration(file, s), std::nullopt);
    EXPECT_EQ(readFile(file), configurationText(s));
}

// Byte 0xFC is not valid UTF-8 on its own, so the reader takes the file as Windows-1252 and stores
// the character as its UTF-8 form.
TEST(ConfigurationFile, Windows1252FileIsReadAsSuch) {
    TempDir dir;
    const auto file = dir.write("Tunarium.ini", "Defaultdatabase=C:\\M\xFCsik.tdb\r\n");
    Settings s;
    ASSERT_EQ(ReadConfiguration(file, s), ReadStatus::Read);
    EXPECT_EQ(s.DefaultDatabase, "C:\\M\xC3\xBCsik.tdb");
}

TEST(ConfigurationFile, UnreadableFileKeepsTheSettings) {
    TempDir dir;
    const auto file = dir / "Tunarium.ini";
    // The directory makes the read fail, so the status is Unreadable and PanelTree keeps 7.
    std::filesystem::create_directory(file);  // a folder in the file's place cannot be read
    Settings s;
    s.PanelTree = 7;
    EXPECT_EQ(ReadConfiguration(file, s), ReadStatus::Unreadable);
    EXPECT_EQ(s.PanelTree, 7);
}

// A parent that is a regular file makes the write fail with a message containing "Cannot write".
TEST(ConfigurationFile, WriteFailureIsReportedAndLeavesTheOldFile) {
    TempDir dir;
    const auto blocker = dir.write("blocker", "not a folder");
    const auto error = WriteConfiguration(blocker / "Tunarium.ini", Settings{});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Cannot write"), std::string::npos);

    // When the target path is a folder, the write fails without replacing it. A count of two
    // entries ("blocker" and "Taken.ini") shows no temporary file is left behind.
    const auto folderInTheWay = dir / "Taken.ini";
    std::filesystem::create_directories(folderInTheWay / "inner");
    EXPECT_TRUE(WriteConfiguration(folderInTheWay, Settings{}).has_value());
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay / "inner"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// Each of these files is refused as Unreadable, with the message "<path>" plus the reason written
// to told and the Settings left at their defaults.
TEST(ConfigurationFile, SpecialAndOversizedFilesAreRefusedAtOnceSayingWhy) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.ini");
    // The content is the 14-byte line plus kMaxConfigurationSize '#' characters, so it is just
    // over the limit even though its first line is valid.
    dir.write("huge.ini", "AutoCd=False\r\n" + std::string(kMaxConfigurationSize, '#'));
    const std::pair<const char*, std::string> cases[] = {
        {"fifo.ini", " is not a regular file"},
        {"zero.ini", " is not a regular file"},
        {"huge.ini", " is too large"},
    };
    for (const auto& [name, problem] : cases) {
        Settings s;
        std::string told;
        EXPECT_EQ(ReadConfiguration(dir / name, s, &told), ReadStatus::Unreadable) << name;
        EXPECT_EQ(told, (dir / name).string() + problem);
        EXPECT_EQ(s, Settings{}) << name;
    }
}

// Writing through a link replaces the target's content but keeps the link itself. The link's
// folder still holds one entry, so no side file is created there.
TEST(ConfigurationFile, ASymbolicLinkIsFollowedAndStaysALink) {
    TempDir dir;
    const auto real = dir.write("dotfiles/Tunarium.ini", "AutoCd=False\r\n");
    const auto link = dir / "conf/Tunarium.ini";
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(real, link);
    Settings s;
    s.DefaultDatabase = "/music/all.tdb";
    ASSERT_FALSE(WriteConfiguration(link, s).has_value());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(real), configurationText(s));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(link.parent_path()), {}), 1);
}

// A CR, an LF or a CRLF inside a value could inject another key, so each form is refused. The
// error names the key, and the old file stays byte for byte.
TEST(ConfigurationFile, AValueWithALineBreakIsNeverWritten) {
    TempDir dir;
    const auto file = dir.write("Tunarium.ini", "AutoCd=False\r\n");
    for (const char* injected :
         {"/x.tdb\r\nOpenDefault=True", "/x.tdb\nOpenDefault=True", "/x.tdb\rOpenDefault=True"}) {
        Settings s;
        s.DefaultDatabase = injected;
        const auto error = WriteConfiguration(file, s);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, "Cannot write " + file.string() +
                              ": The value of DefaultDatabase cannot hold a line break.");
        EXPECT_EQ(readFile(file), "AutoCd=False\r\n");
    }
}

}  // namespace
}  // namespace tunarium::settings
