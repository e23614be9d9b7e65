// The play counter: a record's Count, a decimal number right-aligned in nine characters.
#pragma once

#include <cstdint>
#include <string>

#include "core/catalog/catalog.h"

namespace tunarium::player {

inline constexpr std::size_t kCountWidth = 9;

// `count` in decimal after as many spaces as make nine characters; none when it has nine or
// more digits.
std::string countText(std::int64_t count);

// The record's PlayCount plus one, written back in the nine-character form. A count already at
// the largest number stays there rather than wrapping round to a negative one.
void advancePlayCount(catalog::Catalog& catalog, std::size_t index);

}  // namespace tunarium::player
