/*
 * Checks the LZRW1-KH block coder in both directions: compressBlock runs TLZR::Compression into a
 * kIoBufferSize buffer, and decodeBlock runs DecompressBlock into a buffer of exactly kChunkSize
 * bytes. The tests compare exact encoder output for fixed chunks, check round trips on long and
 * repetitive input, check the stored-copy fallback for incompressible data, and require every
 * damaged block to throw ELzrw1Exception with kDamagedBlockMessage.
 */
#include "core/container/lzrw1kh.h"

#include <gtest/gtest.h>

#include <vector>

#include "container_fixtures.h"
#include "core/container/container_errors.h"

namespace tunarium::container {
namespace {

using testing::hexBytes;

std::string compressBlock(std::string_view chunk) {
    TLZR coder;
    std::vector<std::uint8_t> block(kIoBufferSize);
    // Compression returns how many bytes it wrote into block; the string keeps only those, so the
    // rest of the kIoBufferSize buffer never reaches a comparison.
    const std::size_t length = coder.Compression(
        reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size(), block.data());
    return std::string(reinterpret_cast<const char*>(block.data()), length);
}

// Decodes into a buffer of exactly kChunkSize bytes, so that any write past it is caught by
// the sanitizers.
std::string decodeBlock(std::string_view block) {
    std::vector<std::uint8_t> out(kChunkSize);
    // Only the first `produced` bytes are returned, so a short block yields a short string rather
    // than kChunkSize bytes.
    const std::size_t produced = DecompressBlock(
        reinterpret_cast<const std::uint8_t*>(block.data()), block.size(), out.data());
    return std::string(reinterpret_cast<const char*>(out.data()), produced);
}

// Each case is checked both ways: the encoder must produce exactly the expected block, and
// decoding that block must give the chunk back.
TEST(Lzrw1khBlock, ChunksCodeToTheirPublishedBlocks) {
    struct Case {
        std::string chunk;
        std::string block;
    };
    const Case cases[] = {
        {"", hexBytes("80")},
        {"A", hexBytes("80 41")},
        {"AB", hexBytes("80 41 42")},
        {"abcabcabcabcabcabcabc", hexBytes("40 10 00 61 62 63 00 3F")},
        {std::string(100, '\0'), hexBytes("40 80 00 00 00 54 00")},
        {"1|A||T||||||||||||||\r\n", hexBytes("40 01 00 31 7C 41 7C 7C 54 7C 00 1A 0D 0A")},
        // A run is capped at 4095; the rest starts a new item.
        {std::string(4095 + 20, 'x'), hexBytes("40 C0 00 00 0F EF 78 00 00 04 78")},
    };
    for (const Case& c : cases) {
        // The trace names the chunk by its size, since several chunks hold NULs or control
        // characters.
        SCOPED_TRACE(c.chunk.size());
        EXPECT_EQ(compressBlock(c.chunk), c.block);
        EXPECT_EQ(decodeBlock(c.block), c.chunk);
    }
}

TEST(Lzrw1khBlock, SeventeenthItemGetsANewControlWord) {
    // 16 literals fill the first control word; four copies follow under the second.
    const std::string letters = "abcdefghijklmnop";
    // Five copies of the 16 letters give 80 bytes: the first 16 are literals and each later copy
    // of 16 can refer back to them.
    const std::string chunk = letters + letters + letters + letters + letters;
    const std::string block = compressBlock(chunk);
    EXPECT_EQ(block, hexBytes("40 00 00") + letters + hexBytes("F0 00 01 0F 02 0F 03 0F 04 07"));
    EXPECT_EQ(decodeBlock(block), chunk);
}

TEST(Lzrw1khBlock, IncompressibleChunkIsStoredCopied) {
    // Three sizes up to a full chunk; each block must be one flag byte followed by the chunk
    // unchanged, hence size + 1.
    for (std::size_t size : {std::size_t{3}, std::size_t{1000}, kChunkSize}) {
        const std::string chunk = testing::randomBytes(size, 7);
        const std::string block = compressBlock(chunk);
        ASSERT_EQ(block.size(), size + 1);
        EXPECT_EQ(static_cast<std::uint8_t>(block[0]), kFlagCopied);
        EXPECT_EQ(block.substr(1), chunk);
        EXPECT_EQ(decodeBlock(block), chunk);
    }
}

TEST(Lzrw1khBlock, OverlappingCopiesAndLongInputsRoundTrip) {
    const std::string chunks[] = {
        testing::catalogText(kChunkSize, 1), testing::catalogText(12345, 2),
        std::string(kChunkSize, 'z'), "ab" + std::string(5000, 'a') + "ba",
        testing::randomBytes(kChunkSize / 2, 3) + std::string(kChunkSize / 2, '\0')};
    for (const std::string& chunk : chunks) {
        const std::string block = compressBlock(chunk);
        // Whatever the input, a block is never larger than the stored-copy form, which is the
        // chunk plus one byte.
        EXPECT_LE(block.size(), chunk.size() + 1);
        EXPECT_EQ(decodeBlock(block), chunk);
    }
}

TEST(Lzrw1khBlock, DamagedBlocksFailWithoutTouchingOutsideTheBuffers) {
    const std::string nineRuns = [] {
        // Nine runs of 4111 bytes: 36999 bytes, more than one chunk.
        std::string block = hexBytes("40 FF 80");
        for (int i = 0; i < 9; ++i) {
            block += hexBytes("00 0F FF 61");
        }
        return block;
    }();
    // Every entry must make DecompressBlock throw; because decodeBlock's output buffer is exactly
    // kChunkSize, any write past it during a failed decode is caught by the sanitizers.
    const std::string damaged[] = {
        hexBytes("40 00"),                                  // control word cut short
        hexBytes("40 80 00 00"),                            // copy item cut short
        hexBytes("40 80 00 00 00 10"),                      // run item cut short
        hexBytes("40 80 00 00 5F"),                         // copy of distance 5 at position 0
        hexBytes("40 40 00 41 00 2F"),                      // distance 2 after one byte
        hexBytes("40 00 00") + std::string(16, 'a') + "a",  // second control word cut short
        nineRuns,
        std::string(kMaxBlockSize + 1, '\x80'),
    };
    for (const std::string& block : damaged) {
        SCOPED_TRACE(block.size());
        try {
            decodeBlock(block);
            // Reached only when decoding returned normally, which counts as a failure.
            ADD_FAILURE() << "no failure";
        } catch (const ELzrw1Exception& e) {
            EXPECT_STREQ(e.what(), kDamagedBlockMessage);
        }
    }
}

// An empty input and blocks holding only a header decode to nothing, and a stored block of exactly
// kChunkSize bytes fills the output buffer to its last byte.
TEST(Lzrw1khBlock, ShortAndEdgeBlocksDecodeAsPublished) {
    EXPECT_EQ(decodeBlock(""), "");
    EXPECT_EQ(decodeBlock(hexBytes("40")), "");
    EXPECT_EQ(decodeBlock(hexBytes("80")), "");
    EXPECT_EQ(decodeBlock(hexBytes("40 00 00")), "");
    EXPECT_EQ(decodeBlock("\x80" + std::string(kChunkSize, 'q')), std::string(kChunkSize, 'q'));
}

}  // namespace
}  // namespace tunarium::container
