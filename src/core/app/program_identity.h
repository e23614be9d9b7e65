// Where the program lives on the web: its site, its authors' mail address and the server the
// program is downloaded from. One constant each; every page, link and text takes them here.
#pragma once

#include <string_view>

namespace tunarium::app {

// The site's address without a final "/"; the credit line links here, "Visit Program Web
// Site" opens its page "/index.htm".
inline constexpr std::string_view kProgramSiteAddress = "https://tunarium.example.org";
inline constexpr std::string_view kAuthorsMailAddress = "authors@tunarium.example.org";
// Named when a file that ships with the program is missing.
inline constexpr std::string_view kDownloadServer = "tunarium.example.org";

}  // namespace tunarium::app
