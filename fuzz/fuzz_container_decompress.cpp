// Fuzzes container decoding: whole containers, and the raw LZRW1/KH block decoder.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/container/container_memory.h"
#include "core/container/lzrw1kh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunarium::container;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        DecompressContainer(bytes, "fuzz");
    } catch (const ELzrw1Exception&) {
    }
    // A block buffer of exactly one chunk: any write past it is caught.
    std::vector<std::uint8_t> block(data, data + size);
    std::vector<std::uint8_t> out(kChunkSize);
    try {
        DecompressBlock(block.data(), block.size(), out.data());
    } catch (const ELzrw1Exception&) {
    }
    return 0;
}
