// LZH codec: LZHUF (LZSS over a 4096-byte ring with a binary search tree, adaptive Huffman
// coding of literals and lengths, fixed code for the upper bits of positions).
#pragma once

#include <cstdint>

#include "core/container/byte_stream.h"

namespace tunarium::container {

class TLZH {
public:
    // Codes every byte `in` delivers into `out` and finishes `out`; returns the number of
    // input bytes. An empty input still codes one literal space. Throws ElzhException when the
    // tables cannot be allocated; errors of `in` and `out` pass through.
    std::uint64_t Encode(ByteSource& in, ByteSink& out);

    // Decodes until at least `size` bytes are produced (a match always goes out whole, so a
    // damaged body may overshoot by up to 59 bytes) and finishes `out`; returns the number
    // produced. Input past the end reads as zero bits; decoding gives up, short of `size`,
    // once a damaged body has read far beyond its end.
    std::uint64_t Decode(ByteSource& in, ByteSink& out, std::int64_t size);
};

}  // namespace tunarium::container
