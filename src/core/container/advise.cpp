// Compression mode advice by sampling.
#include "core/container/advise.h"

#include <algorithm>
#include <array>

#include "core/container/container_format.h"

namespace tunarium::container {

// Dividing by chunk, then multiplying back, rounds down to a chunk boundary. For example, a size
// of 10 chunks gives 3 chunks (10/3 ≈ 3.33) and 6 chunks (20/3 ≈ 6.67).
std::pair<std::int64_t, std::int64_t> adviseOffsets(std::int64_t size) {
    const auto chunk = static_cast<std::int64_t>(kChunkSize);
    return {size / 3 / chunk * chunk, size * 2 / 3 / chunk * chunk};
}

TCompressMode adviseFromSamples(std::string_view first, std::string_view second, int threshold,
                                TLZR& coder) {
    // One output buffer serves both samples; only the returned compressed lengths are kept.
    std::array<std::uint8_t, kIoBufferSize> block;
    std::int64_t packed = 0;
    for (std::string_view sample : {first, second}) {
        // Each sample counts at most one chunk, so a longer view is only partly compressed.
        const auto n = std::min(sample.size(), kChunkSize);
        packed += static_cast<std::int64_t>(coder.Compression(
            reinterpret_cast<const std::uint8_t*>(sample.data()), n, block.data()));
    }
    const auto plain = static_cast<std::int64_t>(std::min(first.size(), kChunkSize) +
                                                 std::min(second.size(), kChunkSize));
    // For example, 1000 plain bytes with threshold 60 gives Fast below 600 packed bytes. Exactly
    // 600 already gives Good.
    return packed < plain * threshold / 100 ? TCompressMode::Fast : TCompressMode::Good;
}

TCompressMode adviseForData(std::string_view data, int threshold, TLZR& coder) {
    const auto size = static_cast<std::int64_t>(data.size());
    // Inputs this small get Good without any sampling.
    if (size < kAdviseMinimumSize) {
        return TCompressMode::Good;
    }
    const auto [first, second] = adviseOffsets(size);
    return adviseFromSamples(data.substr(static_cast<std::size_t>(first), kChunkSize),
                             data.substr(static_cast<std::size_t>(second), kChunkSize), threshold,
                             coder);
}

}  // namespace tunarium::container
