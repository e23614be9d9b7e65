// Whole-buffer container coding: the same bytes and failures as the file mode of Tlzrw1.
#include "core/container/container_memory.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/container/advise.h"
#include "core/container/container_decoder.h"
#include "core/container/container_format.h"
#include "core/container/lzh.h"
#include "core/container/lzrw1kh.h"
#include "core/text/parallel_parts.h"

namespace tunarium::container {
namespace {

// What the memory path calls its output in the texts that name the output file.
constexpr std::string_view kMemoryOutputName = "(memory)";

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* bytesOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// Chunks are coded independently (the coder's table starts afresh with each), so parts of the
// input go to their own threads and coders. Each part writes its blocks into a buffer with
// room for every chunk copied (left uninitialised: only the pages written are ever touched),
// and the parts are then copied behind the header in order.
constexpr std::size_t kMinChunksPerPart = 8;
constexpr std::size_t kBlockRoom = 2 + kIoBufferSize;  // length field and the coder's room

void compressLzrw1(std::string_view data, std::string& out) {
    // The last chunk is the short one, empty when the data fills whole chunks.
    const std::size_t chunks = data.size() / kChunkSize + 1;
    const std::size_t parts = text::partCount(chunks, kMinChunksPerPart);
    std::vector<TLZR> coders(parts);
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks(parts);
    for (std::size_t part = 0; part < parts; ++part) {
        const auto [first, last] = text::partRange(chunks, parts, part);
        blocks[part] = std::make_unique_for_overwrite<std::uint8_t[]>((last - first) * kBlockRoom);
    }
    std::vector<std::size_t> written(parts);
    text::runParts(parts, [&](std::size_t part) {
        const auto [first, last] = text::partRange(chunks, parts, part);
        std::uint8_t* at = blocks[part].get();
        for (std::size_t chunk = first; chunk < last; ++chunk) {
            const std::size_t offset = chunk * kChunkSize;
            const std::size_t n = std::min(data.size() - offset, kChunkSize);
            const std::size_t length = coders[part].Compression(bytesOf(data) + offset, n, at + 2);
            at[0] = static_cast<std::uint8_t>(length);
            at[1] = static_cast<std::uint8_t>(length >> 8);
            at += 2 + length;
        }
        written[part] = static_cast<std::size_t>(at - blocks[part].get());
    });
    std::size_t size = kHeaderSize;
    for (const std::size_t bytes : written)
        size += bytes;
    out.resize(size);
    std::size_t end = kHeaderSize;
    for (std::size_t part = 0; part < parts; ++part) {
        std::memcpy(out.data() + end, blocks[part].get(), written[part]);
        end += written[part];
    }
}

}  // namespace

std::string CompressToContainer(std::string_view data, TCompressMode mode) {
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ELzrw1Exception(messages::noSize(kMemoryOutputName));
    }
    if (mode == TCompressMode::Auto) {
        TLZR coder;
        mode = adviseForData(data, 40, coder);
    }
    std::string out;
    if (mode == TCompressMode::Fast) {
        compressLzrw1(data, out);
    } else {
        out.resize(kHeaderSize);
        MemorySource source(data);
        StringSink sink(out);
        TLZH().Encode(source, sink);
    }
    const std::string_view identifier =
        mode == TCompressMode::Fast ? kIdentifierLzrw1 : kIdentifierLzh;
    std::memcpy(out.data(), identifier.data(), identifier.size());
    putInt32(bytesOf(out) + 4, static_cast<std::int32_t>(data.size()));
    return out;
}

std::string DecompressContainer(std::string_view container, std::string_view inputName) {
    MemoryInput input(container);
    std::string out;
    DecodeContainer(input, inputName, [&out](std::string_view piece) {
        out.append(piece);
        return true;
    });
    return out;
}

}  // namespace tunarium::container
