/*
 * Builds and changes records held as one buffer plus an array of end offsets. assign copies the
 * values back to back into one new block and fills end_, so value i runs from end_[i-1] (0 for i =
 * 0) to end_[i]; set overwrites a value in place when its length is kept and otherwise rebuilds
 * the record. Copies duplicate the block, and equality compares the 17 values one by one.
 */
#include "core/catalog/record.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tunarium::catalog {

std::optional<Field> fieldByName(std::string_view name) {
    for (int i = 0; i < kFieldCount; ++i) {
        if (kFieldNames[i] == name)
            return fieldAt(i);
    }
    return std::nullopt;
}

Record::Record(std::span<const std::string_view> values) {
    assign(values);
}

Record::Record(std::initializer_list<std::string_view> values)
    : Record(std::span<const std::string_view>(values.begin(), values.size())) {}

// A record without a block (default-built) copies to one without a block, its offsets all zero.
Record::Record(const Record& other) : end_(other.end_) {
    if (other.data_) {
        data_ = std::make_unique_for_overwrite<char[]>(textSize());
        std::memcpy(data_.get(), other.data_.get(), textSize());
    }
}

Record& Record::operator=(const Record& other) {
    if (this != &other) {
        // Copy first, then move in, so a failing allocation leaves this record unchanged.
        Record copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Record::assign(std::span<const std::string_view> values) {
    if (values.size() > static_cast<std::size_t>(kFieldCount))
        throw std::invalid_argument("a record holds 17 values");
    std::size_t total = 0;
    for (auto v : values)
        total += v.size();
    // The offsets are 32-bit, so the values together must fit in UINT32_MAX bytes.
    if (total > UINT32_MAX)
        throw std::length_error("record too large");
    // At least one byte, so even a record of empty values has a block after assign.
    auto data = std::make_unique_for_overwrite<char[]>(total == 0 ? 1 : total);
    std::uint32_t pos = 0;
    // All 17 offsets are set; values past the given ones repeat the last end and read empty, e.g.
    // {"ab", "", "c"} gives end_ 2, 2, 3, then 3 for the rest.
    for (int i = 0; i < kFieldCount; ++i) {
        if (static_cast<std::size_t>(i) < values.size() && !values[i].empty()) {
            std::memcpy(data.get() + pos, values[i].data(), values[i].size());
            pos += static_cast<std::uint32_t>(values[i].size());
        }
        end_[i] = pos;
    }
    data_ = std::move(data);
}

void Record::set(int index, std::string_view value) {
    const std::string_view old = get(index);
    if (value.size() == old.size()) {
        // Same length (a renumbered RecordNo, a counter): overwritten where it stands, no new
        // block. memmove, as `value` may lie inside this record.
        if (!value.empty())
            std::memmove(data_.get() + (old.data() - data_.get()), value.data(), value.size());
        return;
    }
    // A value pointing inside this record stays readable while fresh is built, as the old block is
    // freed only when fresh is moved in.
    std::array<std::string_view, kFieldCount> values;
    for (int i = 0; i < kFieldCount; ++i)
        values[i] = i == index ? value : get(i);
    // assign() reads the old buffer while writing the new one, so build into a fresh record.
    Record fresh(values);
    *this = std::move(fresh);
}

bool operator==(const Record& a, const Record& b) {
    for (int i = 0; i < kFieldCount; ++i) {
        if (a.get(i) != b.get(i))
            return false;
    }
    return true;
}

}  // namespace tunarium::catalog
