// Whole-buffer container coding: the same bytes and failures as the file mode of Tlzrw1,
// written straight into the result without intermediate buffers.
#include "core/container/container_memory.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/container/advise.h"
#include "core/container/container_format.h"
#include "core/container/lzh.h"
#include "core/container/lzrw1kh.h"
#include "core/text/parallel_parts.h"

namespace tunarium::container {
namespace {

// What the memory path calls its output in the texts that name the output file.
constexpr std::string_view kMemoryOutputName = "(memory)";

// A run item of 4 bytes yields at most 4111 bytes: no honest body expands more than this.
constexpr std::size_t kMaxExpansion = 1028;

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

// One block of the body: where its bytes start and how many there are.
struct BlockSpan {
    std::size_t at;
    std::size_t length;
};

// Decodes the blocks the stored size accounts for on several threads, each into its own
// 32768-byte slot of `out`; the outcome is then read in block order, so the first damaged
// block in order decides the error as it does when decoding one block after the other.
// Returns the bytes produced when a short block ended the body among them; otherwise leaves
// `at` after the last of them and `total` at their output, for the caller to go on from.
std::optional<std::size_t> decodeKnownBlocks(std::string_view body, std::size_t blockCount,
                                             std::string& out, std::size_t& at,
                                             std::size_t& total) {
    std::vector<BlockSpan> spans;
    spans.reserve(blockCount);
    // The walk stops short of anything wrong: the block-by-block loop reports it in turn.
    while (spans.size() < blockCount && body.size() - at >= 2) {
        const std::size_t length = bytesOf(body)[at] | (std::size_t{bytesOf(body)[at + 1]} << 8);
        if (length > kMaxBlockSize || body.size() - at - 2 < length)
            break;
        spans.push_back({at + 2, length});
        at += 2 + length;
    }
    std::vector<std::size_t> decoded(spans.size());
    std::vector<std::exception_ptr> failures(spans.size());
    const std::size_t parts = text::partCount(spans.size(), kMinChunksPerPart);
    text::runParts(parts, [&](std::size_t part) {
        const auto [first, last] = text::partRange(spans.size(), parts, part);
        for (std::size_t i = first; i < last; ++i) {
            try {
                decoded[i] = DecompressBlock(bytesOf(body) + spans[i].at, spans[i].length,
                                             bytesOf(out) + i * kChunkSize);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    });
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (failures[i])
            std::rethrow_exception(failures[i]);
        total += decoded[i];
        if (decoded[i] != kChunkSize)
            return total;
    }
    return std::nullopt;
}

std::int64_t decompressLzrw1(std::string_view body, std::string_view inputName, std::int32_t size,
                             std::string& out) {
    const std::size_t expected = size > 0 ? std::min<std::size_t>(static_cast<std::size_t>(size),
                                                                  body.size() * kMaxExpansion)
                                          : 0;
    out.resize(expected + kChunkSize);
    std::size_t total = 0;
    std::size_t at = 0;
    if (const auto ended = decodeKnownBlocks(body, expected / kChunkSize + 1, out, at, total)) {
        out.resize(*ended);
        return static_cast<std::int64_t>(*ended);
    }
    // A body that goes on past its stored size, or is damaged where the walk stopped.
    std::size_t decoded = 0;
    do {
        if (body.size() - at < 2) {
            throw ELzrw1Exception(messages::readError(inputName));
        }
        const std::size_t length = bytesOf(body)[at] | (std::size_t{bytesOf(body)[at + 1]} << 8);
        at += 2;
        if (length > kMaxBlockSize) {
            throw ELzrw1Exception(kDamagedBlockMessage);
        }
        if (body.size() - at < length) {
            throw ELzrw1Exception(messages::readError(inputName));
        }
        if (out.size() - total < kChunkSize) {
            out.resize(std::max(total + kChunkSize, out.size() * 2));
        }
        decoded = DecompressBlock(bytesOf(body) + at, length, bytesOf(out) + total);
        at += length;
        total += decoded;
    } while (decoded == kChunkSize);
    out.resize(total);
    return static_cast<std::int64_t>(total);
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
    if (container.size() < 4) {
        throw ELzrw1Exception(messages::readError(inputName));
    }
    const std::string_view identifier = container.substr(0, 4);
    if (identifier != kIdentifierLzrw1 && identifier != kIdentifierLzh) {
        throw ELzrw1Exception(messages::noHeader(inputName));
    }
    if (container.size() < kHeaderSize) {
        throw ELzrw1Exception(messages::readError(inputName));
    }
    const std::int32_t size = getInt32(bytesOf(container) + 4);
    const std::string_view body = container.substr(kHeaderSize);
    std::string out;
    if (identifier == kIdentifierLzrw1) {
        if (decompressLzrw1(body, inputName, size, out) != size) {
            throw ELzrw1Exception(messages::sizeMismatchLzrw1());
        }
    } else {
        MemorySource source(body);
        StringSink sink(out);
        if (static_cast<std::int64_t>(TLZH().Decode(source, sink, size)) != size) {
            throw ELzrw1Exception(messages::sizeMismatchLzh());
        }
    }
    return out;
}

}  // namespace tunarium::container
