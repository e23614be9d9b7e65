// The files that ship with the program in its data folder (the help page and the About
// window's texts), and reading a text for the About window.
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

// The lines of a text for the About window. A file read line by line (CR LF or LF ends; a file
// without any line gives one empty line); a missing, unreadable or oversized file gives three
// lines saying the program's files are damaged and where to download it again.
std::vector<std::string> AboutTextLines(const std::filesystem::path& file);

}  // namespace tunarium::web
