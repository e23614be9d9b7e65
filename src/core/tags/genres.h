// The 126 genre names of the ID3v1 convention, indexed by the tag's genre byte.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tunarium::tags {

inline constexpr std::size_t kGenreCount = 126;
// Genre number used when a tag holds none that the list knows ("Other").
inline constexpr std::uint8_t kOtherGenreId = 12;

// Spelled as the tag editor and the catalog show them, "Psychadelic" and "Bebob" included.
extern const std::array<std::string_view, kGenreCount> kGenres;

}  // namespace tunarium::tags
