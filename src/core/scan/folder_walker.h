// The folder search of a scan: every "*.mp3" file below a folder, depth first, in the order the
// file system lists the entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tunarium::scan {

// One found file. `folder` always ends with "/".
struct FoundFile {
    static constexpr std::uint64_t kSizeUnknown = static_cast<std::uint64_t>(-1);

    std::string name;
    std::string folder;
    std::uint64_t size = 0;  // kSizeUnknown when the search did not look (SearchOptions)

    std::string fullName() const { return folder + name; }
    friend bool operator==(const FoundFile&, const FoundFile&) = default;
};

struct SearchOptions {
    bool recursive = true;
    // False: a file the listing shows to be a regular one is not looked up for its size, which
    // is then kSizeUnknown and counts as 0 in onProcess's sum. For a caller that shows no sizes
    // and reads the files it keeps anyway, so that a file it skips costs no lookup at all.
    bool fileSizes = true;
    // On entering each folder, before its entries are listed: the folder (ending with "/"), the
    // number of files found so far and the sum of their sizes.
    std::function<void(std::string_view folder, std::size_t count, std::uint64_t sizeSum)>
        onProcess;
    // After every directory entry, so that pending user-interface events can run.
    std::function<void()> processEvents;
};

// True for names that end with ".mp3" in any letter case.
bool matchesMp3Mask(std::string_view name);

// Walks `folder` (and, when recursive, every folder below it, a subfolder's files coming where
// the subfolder is met). Files whose names match the mask are found when they are regular files
// (symbolic links followed); folders, pipes and devices are not, as reading them is no use and
// reading a pipe would wait for ever. A folder reached twice (a symbolic link loop) is walked
// once; folders that cannot be read are passed over.
std::vector<FoundFile> SearchFolders(std::string_view folder, const SearchOptions& options = {});

}  // namespace tunarium::scan
