/*
 * Reads one shipped text file into lines for the About window. A file that cannot be read gives a
 * fixed three-line message instead.
 */
#include "core/web/program_files.h"

#include "core/app/program_identity.h"
#include "core/fileio/regular_file.h"

namespace tunarium::web {

namespace {
// Far more than any text the program ships; a larger "text" is no text of ours.
constexpr std::size_t kLargestText = 4 * 1024 * 1024;
}  // namespace

std::vector<std::string> AboutTextLines(const std::filesystem::path& file) {
    // The read fails for a missing or unreadable file, or one larger than kLargestText.
    const fileio::FileContent content = fileio::readRegularFile(file, kLargestText);
    if (!content) {
        return {
            "Unable to find file.", "The program packet is corrupted!",
            "Please download the program again from " + std::string(app::kDownloadServer) + "."};
    }
    std::vector<std::string> lines;
    std::string_view rest = content.bytes;
    // The text "a\r\nb\n" gives "a" and "b". The final newline adds no empty line, because the
    // loop stops once nothing is left.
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
    // An empty file still yields one empty line.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

}  // namespace tunarium::web
