#include "core/app/data_folder.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace tunarium::app {
namespace {

using tunarium::testing::TempDir;

TEST(DataFolderOf, InstalledProgramUsesItsPrefixShareFolder) {
    TempDir root;
    root.write("usr/bin/tunarium", "");
    root.write("usr/share/tunarium/Readme.txt", "");
    EXPECT_EQ(DataFolderOf(root / "usr/bin/tunarium"), root / "usr/share/tunarium");
    EXPECT_EQ(DataFolderOf(root / "usr/bin/tunarium-cli"), root / "usr/share/tunarium");
}

TEST(DataFolderOf, ProgramWithoutAnInstalledShareFolderUsesItsOwnFolder) {
    TempDir root;
    // A build tree: the data files are copied beside the executable.
    root.write("build/src/gui/tunarium", "");
    root.write("build/src/gui/Readme.txt", "");
    EXPECT_EQ(DataFolderOf(root / "build/src/gui/tunarium"), root / "build/src/gui");
    // An installed program whose data files are missing: its own folder, never a made-up one.
    root.write("opt/bin/tunarium", "");
    EXPECT_EQ(DataFolderOf(root / "opt/bin/tunarium"), root / "opt/bin");
    // A file named like the share folder is no data folder.
    root.write("odd/bin/tunarium", "");
    root.write("odd/share/tunarium", "not a folder");
    EXPECT_EQ(DataFolderOf(root / "odd/bin/tunarium"), root / "odd/bin");
}

TEST(DataFolderOf, UnknownProgramFileGivesTheCurrentFolder) {
    EXPECT_EQ(DataFolderOf({}), std::filesystem::path());
    EXPECT_EQ(DataFolderOf("tunarium"), std::filesystem::path());
}

}  // namespace
}  // namespace tunarium::app
