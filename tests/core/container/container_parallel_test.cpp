// Containers of many chunks, which the in-memory path codes on several threads: the bytes and
// the failures must be those of the one-block-at-a-time file mode.
#include <gtest/gtest.h>

#include <vector>

#include "container_fixtures.h"
#include "core/container/container_memory.h"
#include "core/container/lzrw1kh.h"
#include "core/container/tlzrw1.h"
#include "support/temp_dir.h"

namespace tunarium::container {
namespace {

using testing::hexBytes;
using tunarium::testing::readFile;
using tunarium::testing::TempDir;

// The file mode's container for `input`, or the text of its failure to decode `container`.
std::string compressFile(const TempDir& dir, std::string_view input) {
    // Fast mode, the mode CompressToContainer uses when none is given.
    Tlzrw1 comp;
    comp.InputFile = dir.write("plain.txt", input).string();
    comp.OutputFile = (dir / "packed.tdb").string();
    comp.CompressMode = TCompressMode::Fast;
    comp.Compress();
    return readFile(comp.OutputFile);
}

// The container is written as cat.tdb. File-mode read errors name that file's full path, not just
// "cat.tdb".
std::string fileModeFailure(const TempDir& dir, std::string_view container) {
    Tlzrw1 comp;
    comp.InputFile = dir.write("cat.tdb", container).string();
    comp.OutputFile = (dir / "out.txt").string();
    try {
        comp.Decompress();
    } catch (const ELzrw1Exception& e) {
        return e.what();
    }
    return "no failure";
}

// The name is the one the memory path puts into its messages. "no failure" cannot equal any
// expected message.
std::string memoryFailure(std::string_view container, std::string_view name) {
    try {
        DecompressContainer(container, name);
    } catch (const ELzrw1Exception& e) {
        return e.what();
    }
    return "no failure";
}

// Text and incompressible stretches mixed, so parts of different cost meet.
std::string mixedInput(std::size_t chunks, std::size_t tail) {
    // Every chunk is exactly kChunkSize bytes. Chunks with i % 3 == 1 are random, the others
    // catalog text, and a text tail of `tail` bytes follows.
    std::string input;
    for (std::size_t i = 0; i < chunks; ++i) {
        input += i % 3 == 1 ? testing::randomBytes(kChunkSize, static_cast<unsigned>(i))
                            : testing::catalogText(kChunkSize, static_cast<unsigned>(i));
    }
    return input + testing::catalogText(tail, 99);
}

TEST(ContainerManyChunks, MemoryModeWritesTheFileModeBytesAndRoundTrips) {
    // Sizes chosen so the last chunk is short, missing, or made of a single repeated byte.
    const std::string inputs[] = {
        testing::catalogText(20 * kChunkSize + 1234, 7),            // short last chunk
        testing::catalogText(16 * kChunkSize, 8),                   // ends with the empty block
        mixedInput(23, 999), std::string(9 * kChunkSize + 5, 'x'),  // runs only
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.size());
        TempDir dir;
        const std::string container = CompressToContainer(input);
        // Identical bytes prove the threaded path keeps blocks in input order.
        EXPECT_EQ(container, compressFile(dir, input));
        EXPECT_EQ(DecompressContainer(container, "x"), input);
    }
}

// The body's blocks as (offset of the length field, block length) pairs.
std::vector<std::pair<std::size_t, std::size_t>> blocksOf(const std::string& container) {
    // Blocks start after the 4-byte identifier and the 4-byte size. Each length field is 2 bytes,
    // little-endian.
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    // Stops once fewer than two bytes remain. The last listed block may claim more bytes than the
    // container holds.
    for (std::size_t at = 8; at + 2 <= container.size();) {
        const std::size_t length =
            static_cast<unsigned char>(container[at]) |
            static_cast<std::size_t>(static_cast<unsigned char>(container[at + 1])) << 8;
        blocks.emplace_back(at, length);
        at += 2 + length;
    }
    return blocks;
}

// `container` with block `index` replaced by `block` (a length field and its bytes).
std::string withBlock(const std::string& container, std::size_t index, const std::string& block) {
    // `index` must name an existing block. operator[] does not check it.
    const auto [at, length] = blocksOf(container)[index];
    std::string changed = container;
    // The length field and its bytes are replaced together, so the blocks after it still parse
    // with their own lengths.
    changed.replace(at, 2 + length, block);
    return changed;
}

// Several faults are planted at once. The reported one must be the earliest in block order,
// whichever thread meets its fault first.
TEST(ContainerManyChunks, TheFirstFaultInBlockOrderDecides) {
    const std::string valid = CompressToContainer(testing::catalogText(20 * kChunkSize + 500, 4));
    const std::string copyBeforeTheBlock = hexBytes("05 00 40 80 00 00 5F");
    const std::string shortBlock = hexBytes("02 00 80 41");  // one byte copied
    const std::string tooLong = hexBytes("02 80");           // longer than any chunk
    const std::string sizeText =
        "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";
    const std::string readText = "Lzrw1 : Error reading from input file : cat.tdb";
    struct Case {
        const char* what;
        std::string container;
        std::string message;
    };
    // Each case plants a later fault, or a shortened or misstated body, behind an earlier one that
    // must win.
    const Case cases[] = {
        {"damaged block in the middle", withBlock(valid, 9, copyBeforeTheBlock),
         kDamagedBlockMessage},
        {"damaged middle block before a damaged last block",
         withBlock(withBlock(valid, 17, copyBeforeTheBlock), 9, copyBeforeTheBlock),
         kDamagedBlockMessage},
        {"damaged block before a truncated body",
         withBlock(valid, 3, copyBeforeTheBlock).substr(0, valid.size() - 100),
         kDamagedBlockMessage},
        {"short block ends the body before a damaged one",
         withBlock(withBlock(valid, 12, copyBeforeTheBlock), 5, shortBlock), sizeText},
        {"length beyond any chunk in the middle", withBlock(valid, 11, tooLong + "xx"),
         kDamagedBlockMessage},
        {"truncated in the middle", valid.substr(0, blocksOf(valid)[8].first + 100), readText},
        {"stored size smaller than the body",
         valid.substr(0, 4) + testing::le32(3 * kChunkSize) + valid.substr(8), sizeText},
        {"stored size smaller than a damaged body",
         valid.substr(0, 4) + testing::le32(3 * kChunkSize) +
             withBlock(valid, 15, copyBeforeTheBlock).substr(8),
         kDamagedBlockMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        EXPECT_EQ(memoryFailure(c.container, "cat.tdb"), c.message);
        const std::string fileText = fileModeFailure(dir, c.container);
        const std::string fileName = (dir / "cat.tdb").string();
        // File mode names the full path in read errors, so that expectation is rebuilt with it.
        // Every other message must match exactly.
        EXPECT_EQ(c.message == readText ? "Lzrw1 : Error reading from input file : " + fileName
                                        : c.message,
                  fileText);
    }
}

}  // namespace
}  // namespace tunarium::container
