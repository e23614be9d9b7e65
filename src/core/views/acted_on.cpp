/*
 * Collects, in row order, the record indexes of the grid's marked rows or of all its rows.
 */
#include "core/views/acted_on.h"

namespace tunarium::views {

std::vector<std::size_t> RecordsActedOn(const Grid& grid, ActOn scope) {
    std::vector<std::size_t> records;
    if (grid.GridIsEmpty())
        return records;
    const bool all = scope == ActOn::AllRows;
    records.reserve(all ? static_cast<std::size_t>(grid.dataRowCount())
                        : static_cast<std::size_t>(grid.markedCount()));
    // Row 0 is never visited. Data rows begin at 1.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (!all && !grid.isMarked(row))
            continue;
        // A negative record means the row names no record, so it is skipped.
        const auto record = grid.RecordOfRow(row);
        if (record >= 0)
            records.push_back(static_cast<std::size_t>(record));
    }
    return records;
}

}  // namespace tunarium::views
