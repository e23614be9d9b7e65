// Where the program's own files (help page, Readme, History, Faq) are found at run time.
#pragma once

#include <filesystem>

namespace tunarium::app {

// The data folder, seen from the installed program's folder (<prefix>/bin to
// <prefix>/share/tunarium), as the build's install layout sets it.
std::filesystem::path InstalledDataFolderFromProgramFolder();

// The data folder of the program file `program`: <prefix>/share/tunarium when the program is
// installed as <prefix>/bin/<name> and that folder exists; otherwise the program's own folder,
// which is where the build puts the files in a build tree. An empty `program` (its file could
// not be found out) gives an empty path, so the files are looked up in the current folder.
std::filesystem::path DataFolderOf(const std::filesystem::path& program);

}  // namespace tunarium::app
