#include "core/views/sort.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/views/columns.h"
#include "core/views/upper_ascii.h"

namespace tunarium::views {

namespace {

std::string_view fieldOf(const catalog::Catalog& catalog, std::uint32_t record, int column) {
    return record < catalog.count() ? catalog[record].get(column) : std::string_view{};
}

// The first eight upper-cased bytes packed big-endian and zero-padded: comparing two keys as
// numbers agrees with compareUpperAscii whenever the keys differ.
std::uint64_t prefixKey(std::string_view s) {
    std::uint64_t key = 0;
    const std::size_t n = std::min<std::size_t>(s.size(), 8);
    for (std::size_t i = 0; i < 8; ++i) {
        key <<= 8;
        if (i < n)
            key |= upperAscii(static_cast<unsigned char>(s[i]));
    }
    return key;
}

int compareRecords(const catalog::Catalog& catalog, std::uint32_t a, std::uint32_t b, int column) {
    for (int c = column; c < kColumnCount; ++c) {
        const int result = compareUpperAscii(fieldOf(catalog, a, c), fieldOf(catalog, b, c));
        if (result != 0)
            return result;
    }
    return 0;
}

}  // namespace

int compareUpperAscii(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = upperAscii(static_cast<unsigned char>(a[i]));
        const unsigned char cb = upperAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareRows(const Grid& grid, int rowA, int rowB, int column) {
    const auto& records = grid.records();
    return compareRecords(grid.catalog(), records[static_cast<std::size_t>(rowA - 1)],
                          records[static_cast<std::size_t>(rowB - 1)], column);
}

void sortGrid(Grid& grid) {
    const int column = std::clamp(grid.sortColumn(), 0, kColumnCount - 1);
    const bool descending = grid.sortDescending();
    const auto& catalog = grid.catalog();
    const auto& records = grid.records();

    struct Entry {
        std::uint64_t key;
        std::uint32_t position;
    };
    std::vector<Entry> entries(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        entries[i] = {prefixKey(fieldOf(catalog, records[i], column)),
                      static_cast<std::uint32_t>(i)};
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        int result = 0;
        if (a.key != b.key) {
            result = a.key < b.key ? -1 : 1;
        } else {
            result = compareRecords(catalog, records[a.position], records[b.position], column);
        }
        if (descending)
            result = -result;
        if (result != 0)
            return result < 0;
        return a.position < b.position;
    });
    std::vector<std::uint32_t> order(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        order[k] = entries[k].position;
    grid.permute(order);
}

std::vector<SortMenuItem> sortMenuItems() {
    std::vector<SortMenuItem> items;
    for (int column = 1; column <= 12; ++column) {
        SortMenuItem item;
        item.column = column;
        item.caption = std::to_string(column) + ". " + std::string(kColumnCaptions[column]);
        item.shortcut =
            column <= 9 ? "Ctrl+" + std::to_string(column) : "Alt+" + std::to_string(column % 10);
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<int> sortColumnOfCaption(std::string_view caption) {
    const std::size_t dot = caption.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    int column = 0;
    bool digits = false;
    for (const char c : caption.substr(0, dot)) {
        if (c == '&')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        column = column * 10 + (c - '0');
        digits = true;
        if (column >= kColumnCount)
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return column;
}

std::optional<SortOrder> headerClickSort(int column, int offsetInColumn, int columnWidth,
                                         int dataRowCount, SortOrder current) {
    constexpr int kBorderZone = 4;
    if (column < 0 || column >= kColumnCount || dataRowCount < 2)
        return std::nullopt;
    if (offsetInColumn <= kBorderZone || columnWidth - offsetInColumn <= kBorderZone)
        return std::nullopt;
    if (column != current.column)
        return SortOrder{column, false};
    return SortOrder{column, !current.descending};
}

}  // namespace tunarium::views
