// One decoder of the container's body for the file mode, the memory path and the catalog load:
// LZRW1/KH blocks are gathered a batch at a time, decoded on the work threads into their own
// 32768-byte slots and handed on in block order, so the first damaged block in order decides
// the failure exactly as when the blocks are decoded one after the other.
#include "core/container/container_decoder.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

#include "core/container/container_errors.h"
#include "core/container/container_format.h"
#include "core/container/lzh.h"
#include "core/container/lzrw1kh.h"
#include "core/text/parallel_parts.h"

namespace tunarium::container {
namespace {

constexpr std::size_t kBatchBlocks = kMaxContentPiece / kChunkSize;
constexpr std::size_t kMaxBlockRecord = 2 + kMaxBlockSize;  // length field and block
constexpr std::size_t kMinBlocksPerPart = 8;
constexpr std::size_t kFileWindow = kBatchBlocks * kMaxBlockRecord;

std::size_t blockLength(const std::uint8_t* at) {
    return at[0] | (std::size_t{at[1]} << 8);
}

// One block of the batch: where its bytes start in the view and how many there are.
struct BlockSpan {
    std::size_t at;
    std::size_t length;
};

// The blocks that lie whole in `view`, up to a batch. The walk stops short of anything wrong:
// should no block end the body before it, the next batch meets it first and reports it.
std::vector<BlockSpan> gatherBlocks(std::span<const std::uint8_t> view) {
    std::vector<BlockSpan> spans;
    std::size_t at = 0;
    while (spans.size() < kBatchBlocks && view.size() - at >= 2) {
        const std::size_t length = blockLength(view.data() + at);
        if (length > kMaxBlockSize || view.size() - at - 2 < length)
            break;
        spans.push_back({at + 2, length});
        at += 2 + length;
    }
    return spans;
}

// Why not even one block could be taken from `view`, as reading one block would find.
[[noreturn]] void failFirstBlock(std::span<const std::uint8_t> view, std::string_view inputName) {
    if (view.size() >= 2 && blockLength(view.data()) > kMaxBlockSize)
        throw ELzrw1Exception(kDamagedBlockMessage);
    throw ELzrw1Exception(messages::readError(inputName));
}

void progress(const std::function<void()>& onProgress) {
    if (onProgress)
        onProgress();
}

std::optional<std::int64_t> decodeLzrw1(ContainerInput& input, std::string_view inputName,
                                        std::int32_t size, const ContentSink& sink,
                                        const std::function<void()>& onProgress) {
    // Left uninitialised: only the bytes decoded are ever read.
    const auto text = std::make_unique_for_overwrite<std::uint8_t[]>(kBatchBlocks * kChunkSize);
    std::int64_t total = 0;
    for (bool ended = false; !ended;) {
        const std::span<const std::uint8_t> view = input.look(kFileWindow);
        const std::vector<BlockSpan> spans = gatherBlocks(view);
        if (spans.empty())
            failFirstBlock(view, inputName);
        std::vector<std::size_t> decoded(spans.size());
        std::vector<std::exception_ptr> failures(spans.size());
        const std::size_t parts = text::partCount(spans.size(), kMinBlocksPerPart);
        text::runParts(parts, [&](std::size_t part) {
            const auto [first, last] = text::partRange(spans.size(), parts, part);
            for (std::size_t i = first; i < last; ++i) {
                try {
                    decoded[i] = DecompressBlock(view.data() + spans[i].at, spans[i].length,
                                                 text.get() + i * kChunkSize);
                } catch (...) {
                    failures[i] = std::current_exception();
                }
            }
        });
        // Every block before the last of the body is whole, so the slots read as one piece.
        std::size_t used = 0;
        std::size_t consumed = 0;
        for (std::size_t i = 0; i < spans.size() && !ended; ++i) {
            if (failures[i])
                std::rethrow_exception(failures[i]);
            used += decoded[i];
            consumed = spans[i].at + spans[i].length;
            ended = decoded[i] != kChunkSize;
        }
        total += static_cast<std::int64_t>(used);
        if (used > 0 && !sink(std::string_view(reinterpret_cast<const char*>(text.get()), used)))
            return std::nullopt;
        input.skip(consumed);
        progress(onProgress);
    }
    if (total != size)
        throw ELzrw1Exception(messages::sizeMismatchLzrw1());
    return total;
}

// Thrown through the LZH decoder when the sink wants no more.
struct SinkStopped {};

// The LZH decoder's input, a view of the container input at a time.
class InputSource final : public ByteSource {
public:
    explicit InputSource(ContainerInput& input) : input_(input) {}

protected:
    bool refill() override {
        input_.skip(shown_);
        const std::span<const std::uint8_t> view = input_.look(kChunkSize);
        shown_ = view.size();
        next_ = view.data();
        end_ = view.data() + view.size();
        return !view.empty();
    }

private:
    ContainerInput& input_;
    std::size_t shown_ = 0;
};

// The LZH decoder's output, handed on a piece at a time.
class PieceSink final : public ByteSink {
public:
    explicit PieceSink(const ContentSink& sink, const std::function<void()>& onProgress)
        : sink_(sink),
          onProgress_(onProgress),
          buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(kMaxContentPiece)) {
        next_ = buffer_.get();
        end_ = buffer_.get() + kMaxContentPiece;
    }
    void finish() override { handOn(); }

protected:
    void flush() override { handOn(); }

private:
    void handOn() {
        const auto used = static_cast<std::size_t>(next_ - buffer_.get());
        next_ = buffer_.get();
        if (used > 0 &&
            !sink_(std::string_view(reinterpret_cast<const char*>(buffer_.get()), used)))
            throw SinkStopped{};
        progress(onProgress_);
    }

    const ContentSink& sink_;
    const std::function<void()>& onProgress_;
    std::unique_ptr<std::uint8_t[]> buffer_;
};

std::optional<std::int64_t> decodeLzh(ContainerInput& input, std::int32_t size,
                                      const ContentSink& sink,
                                      const std::function<void()>& onProgress) {
    InputSource source(input);
    PieceSink out(sink, onProgress);
    std::uint64_t total = 0;
    try {
        total = TLZH().Decode(source, out, size);
    } catch (const SinkStopped&) {
        return std::nullopt;
    }
    if (static_cast<std::int64_t>(total) != size)
        throw ELzrw1Exception(messages::sizeMismatchLzh());
    return static_cast<std::int64_t>(total);
}

}  // namespace

MemoryInput::MemoryInput(std::string_view bytes)
    : rest_(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}

std::span<const std::uint8_t> MemoryInput::look(std::size_t) {
    return rest_;
}

void MemoryInput::skip(std::size_t count) {
    rest_ = rest_.subspan(count);
}

FileInput::FileInput(fileio::ReadableFile& file, std::string inputName)
    : file_(file), inputName_(std::move(inputName)) {}

std::span<const std::uint8_t> FileInput::look(std::size_t wanted) {
    if (end_ - begin_ < wanted && !ended_) {
        // Keep what is still unread at the front and fill the rest of the window.
        if (begin_ > 0)
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
        if (buffer_.size() < wanted)
            buffer_.resize(std::max(wanted, kChunkSize));
        const std::size_t got = file_.read(
            std::span<char>(reinterpret_cast<char*>(buffer_.data()) + end_, buffer_.size() - end_));
        if (file_.error())
            throw ELzrw1Exception(messages::readError(inputName_));
        ended_ = end_ + got < buffer_.size();
        end_ += got;
    }
    return {buffer_.data() + begin_, end_ - begin_};
}

void FileInput::skip(std::size_t count) {
    begin_ += count;
}

std::optional<std::int64_t> DecodeContainer(ContainerInput& input, std::string_view inputName,
                                            const ContentSink& sink,
                                            const std::function<void()>& onProgress) {
    const std::span<const std::uint8_t> head = input.look(kHeaderSize);
    if (head.size() < 4)
        throw ELzrw1Exception(messages::readError(inputName));
    const std::string_view identifier(reinterpret_cast<const char*>(head.data()), 4);
    if (identifier != kIdentifierLzrw1 && identifier != kIdentifierLzh)
        throw ELzrw1Exception(messages::noHeader(inputName));
    if (head.size() < kHeaderSize)
        throw ELzrw1Exception(messages::readError(inputName));
    const std::int32_t size = getInt32(head.data() + 4);
    input.skip(kHeaderSize);
    if (identifier == kIdentifierLzrw1)
        return decodeLzrw1(input, inputName, size, sink, onProgress);
    return decodeLzh(input, size, sink, onProgress);
}

}  // namespace tunarium::container
