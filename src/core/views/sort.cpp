/*
 * Sorting for the main grid, plus the sort menu items, caption parsing and the header-click rule.
 * sortGrid gives every row a small integer rank for the sort column and the next two. It sorts
 * those ranks, falling back to text comparison of the remaining columns only on ties. It then
 * hands the new order to Grid::permute in one call. All text comparison goes through
 * compareUpperAscii, which upper-cases only a to z.
 */
#include "core/views/sort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <unordered_map>

#include "core/views/columns.h"
#include "core/views/text_hash.h"
#include "core/views/upper_ascii.h"

namespace tunarium::views {

namespace {

std::string_view fieldOf(const catalog::Catalog& catalog, std::uint32_t record, int column) {
    // A record index past the catalog reads as empty text, and empty text sorts before any other.
    return record < catalog.count() ? catalog[record].get(column) : std::string_view{};
}

// Rank of every row's cell in `column` among the distinct texts of that column, in
// compareUpperAscii order; texts equal after upper-casing share a rank. Exact repeats are
// looked up in a hash table first, so only the distinct texts are sorted.
std::vector<std::uint32_t> rankColumn(const catalog::Catalog& catalog,
                                      const std::vector<std::uint32_t>& records, int column) {
    // The keys are views into the catalog's fields, so the catalog must not change during the
    // call. Ids are handed out in order of first appearance.
    std::unordered_map<std::string_view, std::uint32_t, QuickTextHash> ids;
    std::vector<std::string_view> distinct;
    std::vector<std::uint32_t> idOfRow(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string_view value = fieldOf(catalog, records[i], column);
        const auto [it, added] =
            ids.try_emplace(value, static_cast<std::uint32_t>(distinct.size()));
        if (added)
            distinct.push_back(value);
        idOfRow[i] = it->second;
    }
    std::vector<std::uint32_t> byText(distinct.size());
    std::iota(byText.begin(), byText.end(), 0u);
    // Worked example: distinct texts "b", "A", "a" sort as "A", "a", "b" (the order of "A" and "a"
    // is unspecified), giving ranks 0, 0 and 1.
    std::sort(byText.begin(), byText.end(), [&](std::uint32_t a, std::uint32_t b) {
        return compareUpperAscii(distinct[a], distinct[b]) < 0;
    });
    std::vector<std::uint32_t> rankOfId(distinct.size());
    std::uint32_t rank = 0;
    for (std::size_t k = 0; k < byText.size(); ++k) {
        // The rank rises only when neighbours differ after upper-casing, so case variants share
        // one rank.
        if (k > 0 && compareUpperAscii(distinct[byText[k - 1]], distinct[byText[k]]) != 0)
            ++rank;
        rankOfId[byText[k]] = rank;
    }
    for (auto& id : idOfRow)
        id = rankOfId[id];
    return idOfRow;
}

int compareRecords(const catalog::Catalog& catalog, std::uint32_t a, std::uint32_t b, int column) {
    // Columns are compared from `column` to the last one, and the first difference decides.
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
        // Bytes compare as unsigned, so bytes of 128 and above sort after every ASCII character.
        const unsigned char ca = upperAscii(static_cast<unsigned char>(a[i]));
        const unsigned char cb = upperAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // When one text is a prefix of the other, the shorter comes first: "AB" sorts before "abc".
    return a.size() < b.size() ? -1 : 1;
}

int compareRows(const Grid& grid, int rowA, int rowB, int column) {
    const auto& records = grid.records();
    // Data row r holds records[r - 1], since row 0 is not a data row.
    return compareRecords(grid.catalog(), records[static_cast<std::size_t>(rowA - 1)],
                          records[static_cast<std::size_t>(rowB - 1)], column);
}

void sortGrid(Grid& grid) {
    // An out-of-range sort column is clamped to the first or last column instead of failing.
    const int column = std::clamp(grid.sortColumn(), 0, kColumnCount - 1);
    const bool descending = grid.sortDescending();
    const auto& catalog = grid.catalog();
    const auto& records = grid.records();
    const std::size_t n = records.size();

    // Each row gets the rank of its cell among the column's distinct upper-cased texts, for
    // the sort column and the next two; rows are then sorted by small integers that sit side
    // by side in memory. Rows tied on all three compare their remaining cells as text.
    constexpr int kRanked = 3;
    // Near the last column fewer than three columns are left to rank; the last column alone ranks
    // just one.
    const int ranked = std::min(kRanked, kColumnCount - column);
    struct Entry {
        std::array<std::uint32_t, kRanked> rank;
        std::uint32_t position;
    };
    std::vector<Entry> entries(n);
    for (int k = 0; k < ranked; ++k) {
        const auto ranks = rankColumn(catalog, records, column + k);
        for (std::size_t i = 0; i < n; ++i)
            entries[i].rank[static_cast<std::size_t>(k)] = ranks[i];
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Unused rank slots are zeroed so they compare equal and never decide the order.
        for (int k = ranked; k < kRanked; ++k)
            entries[i].rank[static_cast<std::size_t>(k)] = 0;
        entries[i].position = static_cast<std::uint32_t>(i);
    }
    const int rest = column + ranked;
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        int result = 0;
        // std::array compares lexicographically: first the sort column's rank, then the next
        // columns' ranks.
        if (a.rank != b.rank) {
            result = a.rank < b.rank ? -1 : 1;
        } else if (rest < kColumnCount) {
            result = compareRecords(catalog, records[a.position], records[b.position], rest);
        }
        // The result is negated before the position tie-break, so fully equal rows keep their old
        // order in both directions.
        if (descending)
            result = -result;
        if (result != 0)
            return result < 0;
        return a.position < b.position;
    });
    // order[k] is the old position of the row that ends up at place k.
    std::vector<std::uint32_t> order(n);
    for (std::size_t k = 0; k < n; ++k)
        order[k] = entries[k].position;
    grid.permute(order);
}

std::vector<SortMenuItem> sortMenuItems() {
    std::vector<SortMenuItem> items;
    // Only columns 1 to 12 get items; columns 0 and 13 have no menu entry.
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
    // Worked examples: "&3. Title" gives 3, "1&2. Count" gives 12, "3 Title" (no dot) and ".x" (no
    // digits) give none.
    for (const char c : caption.substr(0, dot)) {
        if (c == '&')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        column = column * 10 + (c - '0');
        digits = true;
        // The bound is checked after each digit, so a long run of digits is refused before it can
        // overflow.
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
    // Sorting a single data row would change nothing, so fewer than two rows refuse the click.
    if (column < 0 || column >= kColumnCount || dataRowCount < 2)
        return std::nullopt;
    // Worked example: with width 100, offsets 5 to 95 sort; offsets 4 or 96 are left for resizing
    // the border.
    if (offsetInColumn <= kBorderZone || columnWidth - offsetInColumn <= kBorderZone)
        return std::nullopt;
    // A new column always starts ascending; a click on the current sort column flips its
    // direction.
    if (column != current.column)
        return SortOrder{column, false};
    return SortOrder{column, !current.descending};
}

}  // namespace tunarium::views
