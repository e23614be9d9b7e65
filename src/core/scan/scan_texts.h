// The texts a scan shows: file sizes, the search progress line and the results caption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tunarium::scan {

// value / divisor rounded to the nearest integer, halves to the even neighbour.
std::uint64_t divideRoundHalfEven(std::uint64_t value, std::uint64_t divisor);

// The Size field: KB right-aligned in 8 characters, then " KB" ("    4883 KB").
std::string SizeText(std::uint64_t bytes);

// The size sum of the progress line: "512 Bytes", "12 KB" (below 1024000 bytes), "3 MB"
// (megabytes of 1024000 bytes).
std::string SizeSumText(std::uint64_t bytes);

// "<count> Files found [<size sum>] - Scanning dir: <folder>".
std::string ProgressText(std::size_t count, std::uint64_t sizeSum, std::string_view folder);

// Caption of the results dialog: "<lines> files found.  [<selected> selected]".
std::string ResultsCaption(std::size_t lines, std::size_t selected);

// The error box when a search found nothing.
std::string_view NoFilesFoundText(bool recursionDisabled);

}  // namespace tunarium::scan
