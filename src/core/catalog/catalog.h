// The in-memory catalog: records in record-index order and the record-level operations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/record.h"

namespace tunarium::catalog {

class Catalog {
public:
    using Index = std::int64_t;

    std::size_t count() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    const Record& operator[](std::size_t i) const { return records_[i]; }
    Record& operator[](std::size_t i) { return records_[i]; }
    const std::vector<Record>& records() const { return records_; }
    std::vector<Record>& records() { return records_; }

    void append(Record r) { records_.push_back(std::move(r)); }
    void erase(std::size_t i) { records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i)); }
    void clear() { records_.clear(); }
    void reserve(std::size_t n) { records_.reserve(n); }
    void swap(Catalog& other) noexcept { records_.swap(other.records_); }

    // True when the index is in range and Available reads as an integer above 0.
    bool IsAvailable(Index index) const;
    // Count read as an integer (leading spaces allowed); 0 when out of range, empty or not a
    // number.
    std::int64_t PlayCount(Index index) const;
    // RecordNo of every record becomes the decimal text of its index.
    void RenumberRecords();

    bool IsInPlaylist(Index index, std::string_view name) const;
    void AddToPlaylist(Index index, std::string_view name);
    void RemoveFromPlaylist(Index index, std::string_view name);

private:
    bool inRange(Index index) const {
        return index >= 0 && static_cast<std::size_t>(index) < records_.size();
    }
    std::vector<Record> records_;
};

// Where the whole name `name` followed by the playlist mark starts inside a Playlists
// value (at its start or right after a mark), or npos.
std::size_t findPlaylistName(std::string_view playlists, std::string_view name);

}  // namespace tunarium::catalog
