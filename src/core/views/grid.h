// The main grid's state: one row per matching record (a record index, no copied texts),
// the header row 0, per-row selected marks with the anchor of mark ranges, the current and
// top rows, and the sort state.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/catalog/catalog.h"

namespace tunarium::views {

class Grid {
public:
    explicit Grid(const catalog::Catalog& catalog) : catalog_(&catalog) {}

    // Rows including the header row 0; a hidden grid still has its header.
    int rowCount() const { return static_cast<int>(records_.size()) + 1; }
    int dataRowCount() const { return static_cast<int>(records_.size()); }

    // The record shown in a row: -1 for the header, a row out of range, or a record index
    // that no longer exists in the catalog (the catalog shrank since the last refill).
    std::int64_t RecordOfRow(int row) const;
    // True when the grid is hidden or the catalog holds no record.
    bool GridIsEmpty() const { return !visible_ || catalog_->empty(); }

    // Text of cell (column, row): the caption in row 0, the record's field otherwise; empty
    // when the row names no record. Column 0 also carries an icon, see availabilityImage.
    std::string_view cell(int column, int row) const;
    // images::kAvailable or images::kNotAvailable for a data row's column 0.
    int availabilityImage(int row) const;

    bool visible() const { return visible_; }

    // Selected marks of data rows (the header never carries one here).
    bool isMarked(int row) const;
    void setMark(int row, bool marked);
    void clearMarks();
    int markedCount() const { return markedCount_; }
    std::vector<int> markedRows() const;

    // The row a Shift range of marks reaches from; 0 when none.
    int markAnchor() const { return markAnchor_; }
    void setMarkAnchor(int row) { markAnchor_ = row; }

    int currentRow() const { return currentRow_; }
    int topRow() const { return topRow_; }
    void setCurrentRow(int row) { currentRow_ = row; }
    void setTopRow(int row) { topRow_ = row; }

    int sortColumn() const { return sortColumn_; }
    bool sortDescending() const { return sortDescending_; }
    void setSortColumn(int column) { sortColumn_ = column; }
    void setSortDescending(bool descending) { sortDescending_ = descending; }

    // Record indexes of the data rows, row 1 first.
    const std::vector<std::uint32_t>& records() const { return records_; }
    const catalog::Catalog& catalog() const { return *catalog_; }

    // Used by the grid builder: replaces the rows. When the new rows show the same records as
    // before, in any order, the marks, the anchor and the current row follow their records and
    // true is returned; otherwise every mark and the anchor go (the current row is the
    // caller's), so no mark can land on a record the user did not choose.
    bool assignRows(std::vector<std::uint32_t> records);
    void setVisible(bool visible) { visible_ = visible; }
    // Reorders the rows (new row k+1 = old row order[k]+1); the marks, the anchor and the
    // current row move with their rows.
    void permute(const std::vector<std::uint32_t>& order);

private:
    const catalog::Catalog* catalog_;
    std::vector<std::uint32_t> records_;
    std::vector<std::uint8_t> marks_;  // parallel to records_
    int markedCount_ = 0;
    int markAnchor_ = 0;
    int currentRow_ = 1;
    int topRow_ = 1;
    bool visible_ = true;
    int sortColumn_ = 1;
    bool sortDescending_ = false;
};

}  // namespace tunarium::views
