// Decimal integers as the catalog reads them: optional leading spaces, optional sign,
// digits, nothing after the digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tunarium::text {

std::optional<std::int64_t> parseDecimal(std::string_view s);

// `value` right-aligned with spaces to `width` characters (no padding when it is wider).
std::string padLeft(std::string_view value, std::size_t width);

}  // namespace tunarium::text
