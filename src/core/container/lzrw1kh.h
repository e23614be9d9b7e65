// LZRW1/KH block codec: one chunk of at most 32768 bytes to one block and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tunarium::container {

inline constexpr std::size_t kChunkSize = 32768;  // input cut into chunks of this size
inline constexpr std::size_t kIoBufferSize = kChunkSize + 16;
inline constexpr std::size_t kMaxBlockSize = kChunkSize + 1;  // a copied full chunk and its flag
inline constexpr std::uint8_t kFlagCompressed = 0x40;
inline constexpr std::uint8_t kFlagCopied = 0x80;

// The coder keeps its hash table for its whole life and only resets it per chunk.
class TLZR {
public:
    // Throws ELzrw1KHCompressor when the hash table cannot be allocated.
    TLZR();

    // Compresses source[0, n) (n at most kChunkSize) into dest, which must hold n + 6 bytes;
    // returns the block length. Blocks that would not shrink are stored copied (n + 1 bytes).
    std::size_t Compression(const std::uint8_t* source, std::size_t n, std::uint8_t* dest);

private:
    static constexpr std::size_t kHashEntries = 4096;
    std::unique_ptr<std::int16_t[]> hash_;
};

// Decodes one block of `length` bytes into dest (room for kChunkSize bytes) and returns the
// number of bytes produced. A damaged block (longer than kMaxBlockSize, truncated item, copy
// reaching before the block's first byte, more than kChunkSize bytes out) throws
// ELzrw1Exception with kDamagedBlockMessage; nothing outside source[0, length) or
// dest[0, kChunkSize) is ever touched.
std::size_t DecompressBlock(const std::uint8_t* source, std::size_t length, std::uint8_t* dest);

inline constexpr const char* kDamagedBlockMessage =
    "Lzrw1 (decompression LZRW1/KH) : Damaged compressed block !";

}  // namespace tunarium::container
