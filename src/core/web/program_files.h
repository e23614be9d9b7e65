// The files that ship with the program (the help page and the About window's texts): where
// they are, and reading a text for the About window.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tunarium::web {

inline constexpr std::string_view kHelpFileName = "TunariumHlp.Htm";
inline constexpr std::string_view kCreditsFileName = "Readme.txt";
inline constexpr std::string_view kHistoryFileName = "History.txt";
inline constexpr std::string_view kFaqFileName = "Faq.txt";

// The program's data folder: the executable's own folder when the help file is there (a build
// tree), else <prefix>/share/tunarium beside the executable's bin folder (an installed
// program), else the share folder of the prefix the program was built for.
std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder);

// The lines of a text for the About window. A file read line by line (CR LF or LF ends; a file
// without any line gives one empty line); a missing or unreadable file gives three lines saying
// the program's files are damaged and where to download it again.
std::vector<std::string> AboutTextLines(const std::filesystem::path& file);

}  // namespace tunarium::web
