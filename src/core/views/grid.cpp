#include "core/views/grid.h"

#include "core/views/columns.h"

namespace tunarium::views {

std::int64_t Grid::RecordOfRow(int row) const {
    if (row <= 0 || row >= rowCount())
        return -1;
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

void Grid::assignRows(std::vector<std::uint32_t> records) {
    const bool sameCount = records.size() == records_.size();
    records_ = std::move(records);
    if (!sameCount)
        clearMarks();
}

void Grid::permute(const std::vector<std::uint32_t>& order) {
    std::vector<std::uint32_t> records(records_.size());
    std::vector<std::uint8_t> marks(marks_.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        records[k] = records_[order[k]];
        marks[k] = marks_[order[k]];
    }
    records_ = std::move(records);
    marks_ = std::move(marks);
}

}  // namespace tunarium::views
