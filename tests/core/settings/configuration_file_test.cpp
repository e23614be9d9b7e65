#include "core/settings/configuration_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/configuration_text.h"
#include "support/temp_dir.h"

namespace tunarium::settings {
namespace {

using testing::readFile;
using testing::TempDir;

TEST(ConfigurationFilePath, XdgConfigHomeWhenAbsoluteElseHome) {
    EXPECT_EQ(configurationFilePath("/x/conf", "/home/me"), "/x/conf/tunarium/Tunarium.ini");
    EXPECT_EQ(configurationFilePath(nullptr, "/home/me"), "/home/me/.config/tunarium/Tunarium.ini");
    EXPECT_EQ(configurationFilePath("relative", "/home/me"),
              "/home/me/.config/tunarium/Tunarium.ini");
    EXPECT_EQ(configurationFilePath("", nullptr), "");
}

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

TEST(ConfigurationFile, RewritingReplacesTheWholeFile) {
    TempDir dir;
    const auto file = dir.write("Tunarium.ini", std::string(5000, 'x'));
    Settings s;
    s.WindowState = WindowMode::Maximized;
    ASSERT_EQ(WriteConfiguration(file, s), std::nullopt);
    EXPECT_EQ(readFile(file), configurationText(s));
}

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
    std::filesystem::create_directory(file);  // a folder in the file's place cannot be read
    Settings s;
    s.PanelTree = 7;
    EXPECT_EQ(ReadConfiguration(file, s), ReadStatus::Unreadable);
    EXPECT_EQ(s.PanelTree, 7);
}

TEST(ConfigurationFile, WriteFailureIsReportedAndLeavesTheOldFile) {
    TempDir dir;
    const auto blocker = dir.write("blocker", "not a folder");
    const auto error = WriteConfiguration(blocker / "Tunarium.ini", Settings{});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Cannot write"), std::string::npos);

    const auto folderInTheWay = dir / "Taken.ini";
    std::filesystem::create_directories(folderInTheWay / "inner");
    EXPECT_TRUE(WriteConfiguration(folderInTheWay, Settings{}).has_value());
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay / "inner"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Taken.ini.new"));
}

}  // namespace
}  // namespace tunarium::settings
