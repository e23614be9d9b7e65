// The main grid's 14 columns (captions, widths, alignment, visibility), the category names
// of the tree and the lines of the find column chooser.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/field.h"

namespace tunarium::views {

// Column c of the grid shows field c; column 13 (RecordNo) is always hidden.
inline constexpr int kColumnCount = 14;
inline constexpr int kRecordNoColumn = 13;
inline constexpr int kCountColumn = 12;
inline constexpr int kAlbumColumn = 2;

inline constexpr std::array<std::string_view, kColumnCount> kColumnCaptions = {
    " A",       "Artist", "Album", "Title", "Genre", "Year",  "Comment",
    "Filename", "Path",   "Disk",  "Size",  "Time",  "Count", " "};

// Widths in pixels, right-alignment and visibility of every column. Column 0 keeps its
// width and stays visible; column 13 stays hidden.
struct ColumnLayout {
    std::array<int, kColumnCount> widths = {20,  150, 150, 150, 60, 40, 60,
                                            150, 150, 60,  60,  50, 20, 0};
    std::array<bool, kColumnCount> rightAligned = {false, false, false, false, false, false, false,
                                                   false, false, false, true,  true,  true,  false};
    std::array<bool, kColumnCount> visible = {true, true, true, true, true, true, true,
                                              true, true, true, true, true, true, false};

    friend bool operator==(const ColumnLayout&, const ColumnLayout&) = default;
};

// Widths in pixels of texts in the user's font, margins included.
using TextWidth = std::function<int(std::string_view)>;

// The design widths made wide enough for the user's font: each column of 1 to 12 at least as
// wide as its caption (`captionWidth`, in the header) and a typical value of it (`cellWidth`).
// Columns 0 and 13 keep their widths.
std::array<int, kColumnCount> fittedColumnWidths(const TextWidth& captionWidth,
                                                 const TextWidth& cellWidth);

// Top-level tree categories by position, with their image numbers (position + 1).
enum class Category : int {
    ShowAll = 0,
    Artists,
    Albums,
    Genres,
    Years,
    Disks,
    MostPlayed,
    Playlists,
};
inline constexpr int kCategoryCount = 8;
inline constexpr std::array<std::string_view, kCategoryCount> kCategoryNames = {
    "Show All", "Artists", "Albums", "Genres", "Years", "Disks", "Most Played", "Playlists"};

// Image numbers of the tree's nodes; a child node's image tells what its text stands for.
namespace images {
inline constexpr int kMostPlayed = 7;
inline constexpr int kArtist = 9;
inline constexpr int kAlbum = 10;
inline constexpr int kGenre = 11;
inline constexpr int kYear = 12;
inline constexpr int kDisk = 13;
inline constexpr int kPlaylist = 14;
// The grid's availability icons in column 0.
inline constexpr int kNotAvailable = 0;
inline constexpr int kAvailable = 1;
}  // namespace images

constexpr int categoryImage(Category c) {
    return static_cast<int>(c) + 1;
}

// Find column chooser: line 0 "Show All", lines 1 to 9 the captions "Artist" to "Disk".
inline constexpr int kFindChooserLines = 10;
std::vector<std::string> findChooserItems();
// The field a chooser line searches; none for line 0 or a line out of range.
std::optional<catalog::Field> findFieldOfChooserLine(int line);

}  // namespace tunarium::views
