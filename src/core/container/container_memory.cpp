// Whole-buffer container coding: the same bytes and failures as the file mode of Tlzrw1,
// written straight into the result without intermediate buffers.
#include "core/container/container_memory.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/container/advise.h"
#include "core/container/container_format.h"
#include "core/container/lzh.h"
#include "core/container/lzrw1kh.h"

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

void compressLzrw1(std::string_view data, std::string& out) {
    TLZR coder;
    const std::size_t chunks = data.size() / kChunkSize + 1;
    // Room for every chunk copied plus its length: resized once, trimmed once.
    out.resize(kHeaderSize + chunks * (2 + kIoBufferSize));
    std::uint8_t* at = bytesOf(out) + kHeaderSize;
    const std::uint8_t* source = bytesOf(data);
    std::size_t left = data.size();
    std::size_t n = 0;
    do {
        n = std::min(left, kChunkSize);
        const std::size_t length = coder.Compression(source, n, at + 2);
        at[0] = static_cast<std::uint8_t>(length);
        at[1] = static_cast<std::uint8_t>(length >> 8);
        at += 2 + length;
        source += n;
        left -= n;
    } while (n == kChunkSize);
    out.resize(static_cast<std::size_t>(at - bytesOf(out)));
}

std::int64_t decompressLzrw1(std::string_view body, std::string_view inputName, std::int32_t size,
                             std::string& out) {
    const std::size_t expected = size > 0 ? std::min<std::size_t>(static_cast<std::size_t>(size),
                                                                  body.size() * kMaxExpansion)
                                          : 0;
    out.resize(expected + kChunkSize);
    std::size_t total = 0;
    std::size_t at = 0;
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
