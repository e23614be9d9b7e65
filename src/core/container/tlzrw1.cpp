// Tlzrw1 file mode: compression through fixed 32784-byte buffers one chunk at a time,
// decompression through the shared container decoder; the output replaced only when complete.
#include "core/container/tlzrw1.h"

#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <new>

#include "core/container/advise.h"
#include "core/container/container_decoder.h"
#include "core/container/container_format.h"
#include "core/fileio/file_operations.h"
#include "core/fileio/safe_replace.h"

namespace tunarium::container {
namespace {

using Buffer = std::unique_ptr<std::uint8_t[]>;

[[noreturn]] void fail(const std::string& message) {
    throw ELzrw1Exception(message);
}

Buffer allocateBuffer() {
    Buffer buffer(new (std::nothrow) std::uint8_t[kIoBufferSize]);
    if (!buffer) {
        fail(messages::ioBuffers());
    }
    return buffer;
}

void progress(const std::function<void()>& onProgress) {
    if (onProgress) {
        onProgress();
    }
}

// The output: a side file that takes the output file's place only once complete, so a failure
// anywhere leaves whatever stood at the output name as it was and no side file.
class ReplacedOutput {
public:
    ReplacedOutput(const std::string& name, const fileio::SystemCalls& calls)
        : name_(name), replacement_(name, calls) {
        // A file the user may not write is not replaced either, as it could not be overwritten.
        if (!replacement_.ok() || fileio::isReadOnlyForUser(name_)) {
            fail(messages::openOutput(name_));
        }
    }

    void write(const std::uint8_t* bytes, std::size_t count) {
        if (!replacement_.write(std::string_view(reinterpret_cast<const char*>(bytes), count))) {
            fail(messages::writeError(name_));
        }
        written_ += static_cast<std::int64_t>(count);
    }

    // Flushes the content to the disk and puts it in the output's place.
    std::int64_t commit() {
        if (!replacement_.commit().ok()) {
            fail(messages::writeError(name_));
        }
        return written_;
    }

private:
    std::string name_;
    fileio::FileReplacement replacement_;
    std::int64_t written_ = 0;
};

// Creating the output over the input would destroy the input before it is read.
void refuseSameFile(const std::string& input, const std::string& output) {
    std::error_code error;
    if (std::filesystem::equivalent(input, output, error)) {
        fail(messages::openOutput(output));
    }
}

// Reads up to a chunk; a device error (not the end of the file) fails with `readErrorText`.
std::size_t readChunk(fileio::ReadableFile& file, std::uint8_t* into,
                      const std::string& readErrorText) {
    const std::size_t got = file.read(std::span<char>(reinterpret_cast<char*>(into), kChunkSize));
    if (file.error()) {
        fail(readErrorText);
    }
    return got;
}

// LZH input refilled from the file a chunk at a time.
class FileSource final : public ByteSource {
public:
    FileSource(fileio::ReadableFile& file, std::uint8_t* buffer, std::string readErrorText,
               const std::function<void()>& onProgress)
        : file_(file),
          buffer_(buffer),
          readErrorText_(std::move(readErrorText)),
          onProgress_(onProgress) {}

    std::int64_t bytesRead() const { return bytesRead_; }

protected:
    bool refill() override {
        const std::size_t got = readChunk(file_, buffer_, readErrorText_);
        bytesRead_ += static_cast<std::int64_t>(got);
        progress(onProgress_);
        next_ = buffer_;
        end_ = buffer_ + got;
        return got > 0;
    }

private:
    fileio::ReadableFile& file_;
    std::uint8_t* buffer_;
    std::string readErrorText_;
    const std::function<void()>& onProgress_;
    std::int64_t bytesRead_ = 0;
};

// LZH output written to the file a chunk at a time.
class FileSink final : public ByteSink {
public:
    FileSink(ReplacedOutput& output, std::uint8_t* buffer, const std::function<void()>& onProgress)
        : output_(output), buffer_(buffer), onProgress_(onProgress) {
        next_ = buffer_;
        end_ = buffer_ + kChunkSize;
    }
    void finish() override { flush(); }

protected:
    void flush() override {
        output_.write(buffer_, static_cast<std::size_t>(next_ - buffer_));
        progress(onProgress_);
        next_ = buffer_;
    }

private:
    ReplacedOutput& output_;
    std::uint8_t* buffer_;
    const std::function<void()>& onProgress_;
};

}  // namespace

TCompressMode Tlzrw1::Advise() {
    fileio::ReadableFile input(InputFile, *Calls);
    if (!input) {
        return TCompressMode::Good;  // Compress then reports what is wrong with the input
    }
    const auto size = static_cast<std::int64_t>(input.size());
    if (size < kAdviseMinimumSize) {
        CompressMode = TCompressMode::Good;
        return TCompressMode::Good;
    }
    const auto [first, second] = adviseOffsets(size);
    Buffer samples[2] = {allocateBuffer(), allocateBuffer()};
    std::size_t got[2] = {0, 0};
    const std::int64_t offsets[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        if (!input.seek(static_cast<std::uint64_t>(offsets[i]))) {
            return TCompressMode::Good;
        }
        got[i] = input.read(std::span<char>(reinterpret_cast<char*>(samples[i].get()), kChunkSize));
    }
    auto view = [&](int i) {
        return std::string_view(reinterpret_cast<const char*>(samples[i].get()), got[i]);
    };
    return adviseFromSamples(view(0), view(1), Threshold, lzrw1_);
}

std::int64_t Tlzrw1::Compress() {
    const TCompressMode mode = CompressMode == TCompressMode::Auto ? Advise() : CompressMode;
    const Buffer inBuffer = allocateBuffer();
    const Buffer outBuffer = allocateBuffer();
    const bool fast = mode == TCompressMode::Fast;
    const std::string_view identifier = fast ? kIdentifierLzrw1 : kIdentifierLzh;

    fileio::ReadableFile input(InputFile, *Calls);
    if (!input) {
        // The size is taken before the file is opened, and only a regular file has one: a
        // missing file, a folder, fifo or device fails there, an unreadable file at opening.
        struct stat st {};
        const bool hasSize = ::stat(InputFile.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        fail(hasSize ? messages::openInput(InputFile) : messages::noSize(InputFile));
    }
    // The size field is signed 32-bit: a larger input cannot be framed faithfully.
    if (input.size() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        fail(messages::noSize(InputFile));
    }
    const std::int64_t size = static_cast<std::int64_t>(input.size());
    refuseSameFile(InputFile, OutputFile);
    ReplacedOutput output(OutputFile, *Calls);

    std::uint8_t header[kHeaderSize];
    std::copy(identifier.begin(), identifier.end(), header);
    putInt32(header + 4, static_cast<std::int32_t>(size));
    output.write(header, kHeaderSize);

    std::int64_t bytesRead = 0;
    if (fast) {
        const std::string readErrorText = messages::readErrorLzrw1(InputFile);
        std::size_t got = 0;
        do {
            got = readChunk(input, inBuffer.get(), readErrorText);
            bytesRead += static_cast<std::int64_t>(got);
            const std::size_t length = lzrw1_.Compression(inBuffer.get(), got, outBuffer.get() + 2);
            outBuffer[0] = static_cast<std::uint8_t>(length);
            outBuffer[1] = static_cast<std::uint8_t>(length >> 8);
            output.write(outBuffer.get(), length + 2);
            progress(OnProgress);
        } while (got == kChunkSize);
    } else {
        FileSource source(input, inBuffer.get(), messages::readErrorLzh(InputFile), OnProgress);
        FileSink sink(output, outBuffer.get(), OnProgress);
        lzh_.Encode(source, sink);
        bytesRead = source.bytesRead();
    }
    // The file changed while it was read: the size field would not describe the body.
    if (bytesRead != size) {
        fail(fast ? messages::readErrorLzrw1(InputFile) : messages::readErrorLzh(InputFile));
    }
    return output.commit();
}

std::int64_t Tlzrw1::Decompress() {
    fileio::ReadableFile file(InputFile, *Calls);
    if (!file) {
        fail(messages::openInput(InputFile));
    }
    refuseSameFile(InputFile, OutputFile);
    ReplacedOutput output(OutputFile, *Calls);
    FileInput input(file, InputFile);
    DecodeContainer(
        input, InputFile,
        [&output](std::string_view piece) {
            output.write(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
            return true;
        },
        OnProgress);
    return output.commit();
}

}  // namespace tunarium::container
