/*
 * Formats the nine-character play counter and advances it by one in a record's Count field.
 */
#include "core/player/play_counter.h"

#include <limits>

#include "core/text/decimal.h"

namespace tunarium::player {

std::string countText(std::int64_t count) {
    return text::padLeft(std::to_string(count), kCountWidth);
}

void advancePlayCount(catalog::Catalog& catalog, std::size_t index) {
    const auto record = static_cast<catalog::Catalog::Index>(index);
    std::int64_t count = catalog.PlayCount(record);
    // At the int64 maximum the count stays as it is; otherwise 41, say, becomes 42, written as
    // seven spaces then "42".
    if (count < std::numeric_limits<std::int64_t>::max())
        ++count;
    catalog[index].set(catalog::Field::Count, countText(count));
}

}  // namespace tunarium::player
