// The grid's selection operations and the selection summary with the total playing time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/views/grid.h"

namespace tunarium::views {

enum class SelectMode { All, None, Inverse, Available };

// Sets the selected marks of every data row; nothing when the grid is empty.
void SelectRows(Grid& grid, SelectMode mode);
// Adds the mark to every data row whose Album cell equals `album` exactly.
void SelectAlbum(Grid& grid, std::string_view album);
// "Select Album": for each row marked when the walk reaches it, SelectAlbum of its album.
void SelectMarkedAlbums(Grid& grid);
// Right click on a row: an unmarked row becomes the only marked row; a marked one keeps the
// selection. A click on the header row clears the selection (the header carries no mark).
void RightClickRow(Grid& grid, int row);

// Seconds of a Time value "hh:mm:ss" read at characters 1-2, 4-5 and 7-8; 0 when empty or
// when those characters are not digits (for example "-----", a failed estimate).
std::int64_t timeSeconds(std::string_view time);
// Seconds as hh:mm:ss, each part with a leading zero below 10; hours may have more digits.
std::string formatDuration(std::int64_t seconds);
// Sum of the Time of every marked row that names a record.
std::int64_t selectedSeconds(const Grid& grid);
// "Selected : n \nTime : hh:mm:ss " when `shown`, else empty.
std::string selectionSummary(const Grid& grid, bool shown);

}  // namespace tunarium::views
