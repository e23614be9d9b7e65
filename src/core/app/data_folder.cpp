#include "core/app/data_folder.h"

#include <system_error>

namespace tunarium::app {

std::filesystem::path InstalledDataFolderFromProgramFolder() {
    return TUNARIUM_DATA_FROM_BINDIR;
}

std::filesystem::path DataFolderOf(const std::filesystem::path& program) {
    const std::filesystem::path folder = program.parent_path();
    if (folder.empty())
        return {};
    // An installed program finds its prefix's share folder; a build tree has none beside it.
    const auto installed = (folder / InstalledDataFolderFromProgramFolder()).lexically_normal();
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec))
        return installed;
    return folder;
}

}  // namespace tunarium::app
