/*
 * Maps grid rows to catalog record indexes and keeps the per-row marks, the mark anchor and the
 * current row consistent when rows are replaced or reordered. Row 0 is the header, so data row r
 * sits at index r-1 of records_ and marks_. assignRows and permute keep marks_ as long as
 * records_. setMark and clearMarks keep markedCount_ in step with the non-zero marks. The reorder
 * paths only move marks, so they leave the count as it is.
 */
#include "core/views/grid.h"

#include <algorithm>

#include "core/views/columns.h"

namespace tunarium::views {

std::int64_t Grid::RecordOfRow(int row) const {
    if (row <= 0 || row >= rowCount())
        return -1;
    // The range check above guarantees row-1 is a valid index into records_.
    const std::uint32_t index = records_[static_cast<std::size_t>(row - 1)];
    // A row left from before records were taken out must not reach past the catalog.
    if (index >= catalog_->count())
        return -1;
    return index;
}

std::string_view Grid::cell(int column, int row) const {
    if (column < 0 || column >= kColumnCount)
        return {};
    if (row == 0)
        return kColumnCaptions[static_cast<std::size_t>(column)];
    const std::int64_t index = RecordOfRow(row);
    if (index < 0)
        return {};
    return (*catalog_)[static_cast<std::size_t>(index)].get(column);
}

int Grid::availabilityImage(int row) const {
    // The header and stale rows pass -1 to IsAvailable.
    return catalog_->IsAvailable(RecordOfRow(row)) ? images::kAvailable : images::kNotAvailable;
}

bool Grid::isMarked(int row) const {
    if (row <= 0 || row >= rowCount())
        return false;
    return marks_[static_cast<std::size_t>(row - 1)] != 0;
}

void Grid::setMark(int row, bool marked) {
    if (row <= 0 || row >= rowCount())
        return;
    auto& mark = marks_[static_cast<std::size_t>(row - 1)];
    // Setting a mark to the state it already has returns here, so markedCount_ is never counted
    // twice.
    if ((mark != 0) == marked)
        return;
    mark = marked ? 1 : 0;
    markedCount_ += marked ? 1 : -1;
}

void Grid::clearMarks() {
    marks_.assign(records_.size(), 0);
    markedCount_ = 0;
}

std::vector<int> Grid::markedRows() const {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(markedCount_));
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i] != 0)
            rows.push_back(static_cast<int>(i) + 1);
    }
    return rows;
}

bool Grid::assignRows(std::vector<std::uint32_t> records) {
    // The same list in the same order moves nothing: the marks stay, and the call counts as a
    // same-records refill.
    if (records == records_)
        return true;
    const std::size_t count = catalog_->count();
    bool sameRecords = records.size() == records_.size();
    // Both lists hold each record once, so the same length and every old record among the new
    // ones means the same records.
    std::vector<std::uint8_t> inNew;
    if (sameRecords) {
        // inNew is one flag per catalog record, set from the new list; a new index past the
        // catalog means the lists cannot hold the same records.
        inNew.assign(count, 0);
        for (const std::uint32_t r : records) {
            if (r >= count) {
                sameRecords = false;
                break;
            }
            inNew[r] = 1;
        }
        // An old entry past a shrunken catalog, or one missing from the new list, also makes the
        // lists differ.
        for (std::size_t i = 0; sameRecords && i < records_.size(); ++i)
            sameRecords = records_[i] < count && inNew[records_[i]] != 0;
    }
    if (!sameRecords) {
        records_ = std::move(records);
        clearMarks();
        // The current row is left for the caller to set.
        markAnchor_ = 0;
        return false;
    }

    // Same records, another order: carry the marks and the two remembered rows by record.
    std::vector<std::uint8_t>& markedRecord = inNew;
    // The flag buffer is reused: cleared, then filled with each old record's mark.
    std::fill(markedRecord.begin(), markedRecord.end(), 0);
    for (std::size_t i = 0; i < records_.size(); ++i)
        markedRecord[records_[i]] = marks_[i];
    // The record indexes are read before records_ is replaced. A -1 (anchor 0 or the header) never
    // equals a record index, so such a row keeps its old number.
    const std::int64_t currentRecord = RecordOfRow(currentRow_);
    const std::int64_t anchorRecord = RecordOfRow(markAnchor_);
    records_ = std::move(records);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Same length was checked, so marks_ already has one slot per new row.
        marks_[i] = markedRecord[records_[i]];
        const auto row = static_cast<int>(i) + 1;
        if (records_[i] == currentRecord)
            currentRow_ = row;
        if (records_[i] == anchorRecord)
            markAnchor_ = row;
    }
    return true;
}

void Grid::permute(const std::vector<std::uint32_t>& order) {
    // Fresh buffers are used so reads from records_ and marks_ never see entries that were already
    // moved.
    std::vector<std::uint32_t> records(records_.size());
    std::vector<std::uint8_t> marks(marks_.size());
    int current = currentRow_;
    int anchor = markAnchor_;
    for (std::size_t k = 0; k < order.size(); ++k) {
        records[k] = records_[order[k]];
        marks[k] = marks_[order[k]];
        const auto oldRow = static_cast<int>(order[k]) + 1;
        const auto newRow = static_cast<int>(k) + 1;
        // Matches compare against the old currentRow_ and markAnchor_, not the updated copies. For
        // example, with order {2,0,1} and current row 3 (old index 2), the current row moves to
        // row 1.
        if (oldRow == currentRow_)
            current = newRow;
        if (oldRow == markAnchor_)
            anchor = newRow;
    }
    records_ = std::move(records);
    marks_ = std::move(marks);
    currentRow_ = current;
    markAnchor_ = anchor;
}

}  // namespace tunarium::views
