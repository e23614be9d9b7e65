#include "core/edit/take_out_records.h"

#include <algorithm>
#include <utility>

namespace tunarium::edit {

std::vector<std::size_t> workList(std::vector<std::size_t> records) {
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

std::size_t takeOutRecords(catalog::Catalog& catalog, const std::vector<std::size_t>& ascending) {
    std::vector<catalog::Record>& records = catalog.records();
    const std::size_t count = records.size();
    auto gap = ascending.begin();
    if (gap == ascending.end() || *gap >= count)
        return 0;
    // Records before the first gap stay where they are; from there on each kept record moves
    // down to the next free place.
    std::size_t kept = *gap;
    for (std::size_t i = kept; i < count; ++i) {
        while (gap != ascending.end() && *gap < i)
            ++gap;
        if (gap != ascending.end() && *gap == i)
            continue;
        records[kept++] = std::move(records[i]);
    }
    const std::size_t taken = count - kept;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(kept), records.end());
    return taken;
}

}  // namespace tunarium::edit
