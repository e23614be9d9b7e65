/*
 * Finds the running program's file by reading the /proc/self/exe link, and derives the data folder
 * from that file through app::DataFolderOf.
 */
#include "platform/program_location.h"

#include <system_error>

#include "core/app/data_folder.h"

namespace tunarium::platform {

std::filesystem::path RunningProgramFile() {
    std::error_code ec;
    auto file = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return file;
}

std::filesystem::path DataFolder() {
    return app::DataFolderOf(RunningProgramFile());
}

}  // namespace tunarium::platform
