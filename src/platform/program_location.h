// The running program's own file and the data folder that goes with it.
#pragma once

#include <filesystem>

namespace tunarium::platform {

// The running program's file with links resolved (/proc/self/exe); empty when it cannot be read.
std::filesystem::path RunningProgramFile();

// The folder of the help page, Readme, History and Faq for the running program
// (app::DataFolderOf the running program's file).
std::filesystem::path DataFolder();

}  // namespace tunarium::platform
