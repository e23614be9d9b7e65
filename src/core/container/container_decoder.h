// Decoding a container as its bytes arrive and handing its content on in pieces, so memory stays
// the same whatever the content's size or what the header claims it to be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fileio/regular_file.h"

namespace tunarium::container {

// Where a container's bytes come from, read through a window.
class ContainerInput {
public:
    virtual ~ContainerInput() = default;
    // The bytes from the current position on: at least `wanted` of them unless the input ends
    // first. The view stays valid until the next call. Throws ELzrw1Exception when the input
    // cannot be read.
    virtual std::span<const std::uint8_t> look(std::size_t wanted) = 0;
    // Moves the current position on by `count` bytes of the last view.
    virtual void skip(std::size_t count) = 0;
};

// A container held whole in memory.
class MemoryInput final : public ContainerInput {
public:
    explicit MemoryInput(std::string_view bytes);
    std::span<const std::uint8_t> look(std::size_t wanted) override;
    void skip(std::size_t count) override;

private:
    std::span<const std::uint8_t> rest_;
};

// A container read from an open file a few megabytes at a time; a failing read throws the
// read error naming `inputName`.
class FileInput final : public ContainerInput {
public:
    FileInput(fileio::ReadableFile& file, std::string inputName);
    std::span<const std::uint8_t> look(std::size_t wanted) override;
    void skip(std::size_t count) override;

private:
    fileio::ReadableFile& file_;
    std::string inputName_;
    std::vector<std::uint8_t> buffer_;
    std::size_t begin_ = 0;  // the current position within buffer_
    std::size_t end_ = 0;    // the end of the bytes read
    bool ended_ = false;     // the file gave all it holds
};

// Takes each decoded piece of the content in order; false stops the decoding.
using ContentSink = std::function<bool(std::string_view piece)>;

// The largest piece DecodeContainer hands on.
inline constexpr std::size_t kMaxContentPiece = 4 << 20;

// Decodes the whole container (identifier, size field, body) that `input` holds, handing the
// content to `sink` piece by piece as the blocks are decoded (LZRW1/KH blocks several at a time
// on the work threads). Returns the content's size, or nothing when the sink stopped the
// decoding. Every failure throws ELzrw1Exception with the texts of Tlzrw1's file mode,
// `inputName` standing for the input file: no identifier, a short read, a damaged block, a
// content size that differs from the size field. The sink may have seen pieces by then.
// `onProgress` runs after every piece.
std::optional<std::int64_t> DecodeContainer(ContainerInput& input, std::string_view inputName,
                                            const ContentSink& sink,
                                            const std::function<void()>& onProgress = {});

}  // namespace tunarium::container
