// Sorting the main grid: cells compared as text upper-cased in a to z, ties broken by the
// next columns; the "SortGridBy" menu items and the header-click rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/views/grid.h"

namespace tunarium::views {

// a < b: -1, equal: 0, a > b: 1, comparing byte codes after upper-casing a to z only.
int compareUpperAscii(std::string_view a, std::string_view b);

// Three-way comparison of two data rows by `column`, then every column to its right up to
// column 13, ascending.
int compareRows(const Grid& grid, int rowA, int rowB, int column);

// Sorts the data rows by the grid's sort column and direction; whole rows move with their
// selected marks. Rows equal in every compared column keep their order.
void sortGrid(Grid& grid);

struct SortMenuItem {
    int column;            // 1 to 12
    std::string caption;   // "1. Artist" ... "12. Count"
    std::string shortcut;  // "Ctrl+1" ... "Ctrl+9", "Alt+0" ... "Alt+2"
};
std::vector<SortMenuItem> sortMenuItems();

// The column named by an item caption: the number before its first ".", read without an
// accelerator marker "&"; none when there is no valid column number.
std::optional<int> sortColumnOfCaption(std::string_view caption);

struct SortOrder {
    int column = 1;
    bool descending = false;
    friend bool operator==(const SortOrder&, const SortOrder&) = default;
};

// What a click on a header cell does. `offsetInColumn` is the pointer's distance from the
// column's left border, `columnWidth` the column's width, both in pixels. None when the click
// is within 4 pixels of a border or the grid has fewer than two data rows; otherwise the
// column ascending when it is not the sort column yet, else the reverse direction.
std::optional<SortOrder> headerClickSort(int column, int offsetInColumn, int columnWidth,
                                         int dataRowCount, SortOrder current);

}  // namespace tunarium::views
