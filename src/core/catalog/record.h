// One catalog record: the 17 field values kept together in a single buffer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/catalog/field.h"

namespace tunarium::catalog {

// A record stores its values back to back in one heap block with the end offset of each
// value beside it, so loading a million records costs one allocation per record rather
// than one per field. Values are UTF-8 text.
class Record {
public:
    Record() = default;
    // Values in field order; missing trailing values are empty.
    explicit Record(std::span<const std::string_view> values);
    Record(std::initializer_list<std::string_view> values);

    Record(const Record& other);
    Record& operator=(const Record& other);
    Record(Record&&) noexcept = default;
    Record& operator=(Record&&) noexcept = default;
    ~Record() = default;

    std::string_view operator[](Field f) const { return get(fieldIndex(f)); }
    std::string_view get(Field f) const { return get(fieldIndex(f)); }
    std::string_view get(int index) const {
        const std::uint32_t begin = index == 0 ? 0 : end_[index - 1];
        return {data_.get() + begin, end_[index] - begin};
    }

    void set(Field f, std::string_view value) { set(fieldIndex(f), value); }
    void set(int index, std::string_view value);

    // Bytes held for the values (no terminators).
    std::size_t textSize() const { return end_[kFieldCount - 1]; }

    friend bool operator==(const Record& a, const Record& b);

private:
    void assign(std::span<const std::string_view> values);

    std::unique_ptr<char[]> data_;
    std::array<std::uint32_t, kFieldCount> end_{};
};

}  // namespace tunarium::catalog
