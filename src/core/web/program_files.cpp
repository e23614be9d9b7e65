#include "core/web/program_files.h"

#include "core/app/program_identity.h"
#include "core/catalog/file_access.h"

#ifndef TUNARIUM_INSTALLED_DATA_DIR
#define TUNARIUM_INSTALLED_DATA_DIR "/usr/local/share/tunarium"
#endif

namespace tunarium::web {

std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder) {
    std::error_code ec;
    const auto holdsHelp = [&ec](const std::filesystem::path& folder) {
        return std::filesystem::is_regular_file(folder / kHelpFileName, ec);
    };
    if (!executableFolder.empty()) {
        if (holdsHelp(executableFolder))
            return executableFolder;
        const auto installed = executableFolder.parent_path() / "share" / "tunarium";
        if (holdsHelp(installed))
            return installed;
    }
    return TUNARIUM_INSTALLED_DATA_DIR;
}

std::vector<std::string> AboutTextLines(const std::filesystem::path& file) {
    const auto bytes = catalog::readFileBytes(file);
    if (!bytes) {
        return {
            "Unable to find file.", "The program packet is corrupted!",
            "Please download the program again from " + std::string(app::kDownloadServer) + "."};
    }
    std::vector<std::string> lines;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

}  // namespace tunarium::web
