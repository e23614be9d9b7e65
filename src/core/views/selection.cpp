/*
 * Selection operations on the grid's rows 1 to rowCount-1 and the summary label. Marks are set by
 * mode, by an exact Album match or by a right click. The summary's time is the sum of each marked
 * record's Time field, read as hh:mm:ss and printed back in that form.
 */
#include "core/views/selection.h"

#include "core/views/columns.h"

namespace tunarium::views {

void SelectRows(Grid& grid, SelectMode mode) {
    if (grid.GridIsEmpty())
        return;
    const auto& catalog = grid.catalog();
    // The walk starts at 1 and stops before rowCount, so row 0 is never touched.
    for (int row = 1; row < grid.rowCount(); ++row) {
        switch (mode) {
            case SelectMode::All:
                grid.setMark(row, true);
                break;
            case SelectMode::None:
                grid.setMark(row, false);
                break;
            case SelectMode::Inverse:
                grid.setMark(row, !grid.isMarked(row));
                break;
            case SelectMode::Available:
                // Available both sets and clears marks, so unavailable rows lose any mark they
                // had.
                grid.setMark(row, catalog.IsAvailable(grid.RecordOfRow(row)));
                break;
        }
    }
}

void SelectAlbum(Grid& grid, std::string_view album) {
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.cell(kAlbumColumn, row) == album)
            grid.setMark(row, true);
    }
}

void SelectMarkedAlbums(Grid& grid) {
    // Rows marked on the way count too: the walk reads each row's mark when it gets there.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.isMarked(row))
            SelectAlbum(grid, std::string(grid.cell(kAlbumColumn, row)));
    }
}

void RightClickRow(Grid& grid, int row) {
    // A negative row does nothing, and a marked row keeps the whole selection as it is.
    if (row < 0 || grid.isMarked(row))
        return;
    SelectRows(grid, SelectMode::None);
    grid.setMark(row, true);
}

std::int64_t timeSeconds(std::string_view time) {
    // Anything shorter than 8 characters counts as 0 seconds.
    if (time.size() < 8)
        return 0;
    auto twoDigits = [&](std::size_t at) -> int {
        const char a = time[at];
        const char b = time[at + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return -1;
        // A non-digit gives -1, which the check below turns into 0 for the whole value.
        return (a - '0') * 10 + (b - '0');
    };
    const int h = twoDigits(0);
    const int m = twoDigits(3);
    const int s = twoDigits(6);
    if (h < 0 || m < 0 || s < 0)
        return 0;
    // Worked example: "01:02:03" gives 1*3600 + 2*60 + 3 = 3723.
    return std::int64_t{h} * 3600 + m * 60 + s;
}

std::string formatDuration(std::int64_t seconds) {
    auto two = [](std::int64_t v) {
        std::string t = std::to_string(v);
        return v < 10 ? "0" + t : t;
    };
    // Worked example: 3723 gives "01:02:03"; 360000 gives "100:00:00", since the hours are not
    // wrapped.
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

std::int64_t selectedSeconds(const Grid& grid) {
    std::int64_t total = 0;
    const auto& catalog = grid.catalog();
    for (const int row : grid.markedRows()) {
        const std::int64_t index = grid.RecordOfRow(row);
        // A marked row whose index is negative names no record and adds nothing.
        if (index < 0)
            continue;
        total += timeSeconds(catalog[static_cast<std::size_t>(index)][catalog::Field::Time]);
    }
    return total;
}

std::string selectionSummary(const Grid& grid, bool shown) {
    if (!shown)
        return {};
    return "Selected : " + std::to_string(grid.markedCount()) +
           " \nTime : " + formatDuration(selectedSeconds(grid)) + " ";
}

}  // namespace tunarium::views
