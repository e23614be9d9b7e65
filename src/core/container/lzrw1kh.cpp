// LZRW1/KH block codec after Kurt Haenen's LZRW1-KH: 12-bit hash of three bytes, one probe per
// position, copies of 3 to 18 bytes within 4095 bytes back, runs of 16 to 4095 equal bytes.
#include "core/container/lzrw1kh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "core/container/container_errors.h"

namespace tunarium::container {
namespace {

constexpr std::size_t kMaxRun = 0xFFF;
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxCopy = 18;
constexpr std::size_t kMinCopy = 3;
constexpr std::size_t kWindow = 4096;

inline std::uint32_t hashOf(const std::uint8_t* p) {
    const std::uint32_t key = ((((std::uint32_t{p[0]} << 4) ^ p[1]) << 4) ^ p[2]);
    return ((key * 40543u) >> 4) & 0xFFFu;
}

static_assert(std::endian::native == std::endian::little,
              "matchLength counts bytes from the low end");

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

std::uint64_t load8(const std::uint8_t* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// How many of the first `limit` bytes at `at` equal those at `from` (from < at, both within
// the chunk for `limit` bytes). Eight bytes at a time while a whole copy fits.
inline std::size_t matchLength(const std::uint8_t* at, const std::uint8_t* from,
                               std::size_t limit) {
    std::size_t length = 0;
    if (limit == kMaxCopy) {
        for (; length < 16; length += 8) {
            const std::uint64_t diff = load8(at + length) ^ load8(from + length);
            if (diff != 0) {
                return length + static_cast<std::size_t>(__builtin_ctzll(diff) >> 3);
            }
        }
    }
    while (length < limit && at[length] == from[length]) {
        ++length;
    }
    return length;
}

[[noreturn]] void damaged() {
    throw ELzrw1Exception(kDamagedBlockMessage);
}

}  // namespace

TLZR::TLZR() : hash_(new (std::nothrow) std::int16_t[kHashEntries]) {
    if (!hash_) {
        throw ELzrw1KHCompressor("LZRW1KH : no memory for HASH table");
    }
}

std::size_t TLZR::Compression(const std::uint8_t* source, std::size_t n, std::uint8_t* dest) {
    // A local copy: stores through `dest` may alias anything, so a member would be reloaded.
    std::int16_t* const hash = hash_.get();
    std::fill_n(hash, kHashEntries, std::int16_t{-1});
    dest[0] = kFlagCompressed;
    std::size_t x = 0;
    std::size_t y = 3;
    std::size_t controlAt = 1;
    unsigned items = 0;
    std::uint32_t command = 0;
    while (x < n && y <= n) {
        if (items > 15) {
            dest[controlAt] = static_cast<std::uint8_t>(command >> 8);
            dest[controlAt + 1] = static_cast<std::uint8_t>(command);
            controlAt = y;
            y += 2;
            items = 0;
        }
        const std::uint8_t current = source[x];
        // Only runs of kMinRun bytes or more matter: two 8-byte compares rule out nearly every
        // position without a data-dependent branch on doubled letters.
        std::size_t run = 1;
        const bool roomForRun = n - x >= kMinRun;
        if (!roomForRun ||
            (load8(source + x) == kOnes * current && load8(source + x + 8) == kOnes * current)) {
            const std::size_t runLimit = std::min(kMaxRun, n - x);
            while (run < runLimit && source[x + run] == current) {
                ++run;
            }
        }
        if (run >= kMinRun) {
            const std::size_t stored = run - kMinRun;
            dest[y] = 0;
            dest[y + 1] = static_cast<std::uint8_t>(stored >> 8);
            dest[y + 2] = static_cast<std::uint8_t>(stored);
            dest[y + 3] = current;
            y += 4;
            x += run;
            command = (command << 1) | 1u;
        } else {
            std::size_t length = 0;
            std::size_t distance = 0;
            // The last two positions cannot start a 3-byte copy; the published coder hashes
            // bytes past the chunk there, which never changes its output, so they go out as
            // literals without a probe.
            if (n - x >= kMinCopy) {
                const std::uint32_t h = hashOf(source + x);
                const std::int16_t previous = hash[h];
                hash[h] = static_cast<std::int16_t>(x);
                if (previous >= 0 && x - static_cast<std::size_t>(previous) < kWindow) {
                    length = matchLength(source + x, source + previous, std::min(kMaxCopy, n - x));
                    distance = x - static_cast<std::size_t>(previous);
                }
            }
            if (length >= kMinCopy) {
                const std::size_t key = (distance << 4) | (length - kMinCopy);
                dest[y] = static_cast<std::uint8_t>(key >> 8);
                dest[y + 1] = static_cast<std::uint8_t>(key);
                y += 2;
                x += length;
                command = (command << 1) | 1u;
            } else {
                dest[y++] = current;
                ++x;
                command <<= 1;
            }
        }
        ++items;
    }
    command = (command << (16 - items)) & 0xFFFFu;
    dest[controlAt] = static_cast<std::uint8_t>(command >> 8);
    dest[controlAt + 1] = static_cast<std::uint8_t>(command);
    if (y > n) {
        dest[0] = kFlagCopied;
        if (n > 0) {
            std::memcpy(dest + 1, source, n);
        }
        return n + 1;
    }
    return y;
}

std::size_t DecompressBlock(const std::uint8_t* source, std::size_t length, std::uint8_t* dest) {
    if (length > kMaxBlockSize) {
        damaged();
    }
    if (length < 2) {
        return 0;
    }
    if (source[0] == kFlagCopied) {
        std::memcpy(dest, source + 1, length - 1);
        return length - 1;
    }
    if (length < 3) {
        damaged();
    }
    std::uint32_t command = (std::uint32_t{source[1]} << 8) | source[2];
    unsigned bits = 16;
    std::size_t x = 3;
    std::size_t y = 0;
    while (x < length) {
        if (bits == 0) {
            if (length - x < 2) {
                damaged();
            }
            command = (std::uint32_t{source[x]} << 8) | source[x + 1];
            bits = 16;
            x += 2;
        }
        // Room for 16 literals or the largest copy on both sides: no per-byte checks. A run
        // of literal items (zero bits) goes in one 16-byte copy, and a copy that does not
        // overlap itself in three 8-byte moves; bytes written past an item are overwritten by
        // the items that follow, or lie past the block's output.
        if (length - x >= 16 && kChunkSize - y >= 24) {
            const unsigned literals =
                std::min<unsigned>(static_cast<unsigned>(std::countl_zero(command << 16)), bits);
            if (literals > 0) {
                std::memcpy(dest + y, source + x, 16);
                x += literals;
                y += literals;
                command <<= literals;
                bits -= literals;
                continue;
            }
            const std::size_t distance = (std::size_t{source[x]} << 4) | (source[x + 1] >> 4);
            if (distance != 0) {
                const std::size_t count = (source[x + 1] & 0x0Fu) + kMinCopy;
                if (distance > y) {
                    damaged();
                }
                std::uint8_t* to = dest + y;
                const std::uint8_t* from = to - distance;
                if (distance >= 8) {
                    std::memcpy(to, from, 8);
                    std::memcpy(to + 8, from + 8, 8);
                    std::memcpy(to + 16, from + 16, 8);
                } else {
                    for (std::size_t k = 0; k < count; ++k) {
                        to[k] = from[k];
                    }
                }
                x += 2;
                y += count;
                command <<= 1;
                --bits;
                continue;
            }
            // A run: the general path below.
        }
        const bool roomy = length - x >= 4 && kChunkSize - y >= 24;
        if ((command & 0x8000u) == 0) {
            if (!roomy && (x >= length || y >= kChunkSize)) {
                damaged();
            }
            dest[y++] = source[x++];
        } else {
            if (!roomy && length - x < 2) {
                damaged();
            }
            const std::size_t distance = (std::size_t{source[x]} << 4) | (source[x + 1] >> 4);
            if (distance == 0) {
                if (length - x < 4) {
                    damaged();
                }
                const std::size_t run =
                    ((std::size_t{source[x + 1]} << 8) | source[x + 2]) + kMinRun;
                if (run > kChunkSize - y) {
                    damaged();
                }
                std::memset(dest + y, source[x + 3], run);
                x += 4;
                y += run;
            } else {
                const std::size_t count = (source[x + 1] & 0x0Fu) + kMinCopy;
                if (distance > y || (!roomy && count > kChunkSize - y)) {
                    damaged();
                }
                std::uint8_t* to = dest + y;
                const std::uint8_t* from = to - distance;
                if (roomy && distance >= 8) {
                    for (std::size_t k = 0; k < count; k += 8) {
                        std::memcpy(to + k, from + k, 8);
                    }
                } else {
                    // Byte by byte: the copy overlaps its own output.
                    for (std::size_t k = 0; k < count; ++k) {
                        to[k] = from[k];
                    }
                }
                x += 2;
                y += count;
            }
        }
        command <<= 1;
        --bits;
    }
    return y;
}

}  // namespace tunarium::container
