// The sampling rule that picks a compression mode: two chunks from the middle third compressed
// with LZRW1/KH, Fast if they shrink enough.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/container/compress_mode.h"
#include "core/container/lzrw1kh.h"

namespace tunarium::container {

// Offsets of the two sample chunks of an input of `size` bytes (at least kAdviseMinimumSize):
// a third and two thirds into it, each rounded down to a chunk boundary.
std::pair<std::int64_t, std::int64_t> adviseOffsets(std::int64_t size);

// Fast when the LZRW1/KH blocks of the two samples are below `threshold` percent of them.
TCompressMode adviseFromSamples(std::string_view first, std::string_view second, int threshold,
                                TLZR& coder);

// The whole rule for data in memory.
TCompressMode adviseForData(std::string_view data, int threshold, TLZR& coder);

}  // namespace tunarium::container
