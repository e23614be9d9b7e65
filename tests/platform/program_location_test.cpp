#include "platform/program_location.h"

#include <gtest/gtest.h>

namespace tunarium::platform {
namespace {

TEST(ProgramLocation, RunningProgramIsThisTestAndItsBuildFolderHoldsTheData) {
    const auto program = RunningProgramFile();
    ASSERT_TRUE(program.is_absolute()) << program;
    EXPECT_EQ(program.filename(), "platform_tests");
    // A build tree has no installed share folder, so the data files sit beside the program.
    EXPECT_EQ(DataFolder(), program.parent_path());
}

}  // namespace
}  // namespace tunarium::platform
