// Tlzrw1 file mode: fixed 32784-byte I/O buffers per operation, one chunk at a time.
#include "core/container/tlzrw1.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>

#include "core/container/advise.h"
#include "core/container/container_format.h"

namespace tunarium::container {
namespace {

using Buffer = std::unique_ptr<std::uint8_t[]>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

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

// The output file: created on construction, deleted on destruction unless committed, so a
// failure anywhere leaves nothing behind.
class CreatedFile {
public:
    explicit CreatedFile(const std::string& name)
        : name_(name), file_(std::fopen(name.c_str(), "wb")) {
        if (!file_) {
            fail(messages::openOutput(name_));
        }
    }
    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;
    ~CreatedFile() {
        if (file_) {
            file_.reset();
            std::error_code ignored;  // the original failure is what the caller must see
            std::filesystem::remove(name_, ignored);
        }
    }

    void write(const std::uint8_t* bytes, std::size_t count) {
        if (count > 0 && std::fwrite(bytes, 1, count, file_.get()) != count) {
            fail(messages::writeError(name_));
        }
        written_ += static_cast<std::int64_t>(count);
    }

    // Closes the file; a failed close (data not written) counts as a write error.
    std::int64_t commit() {
        if (std::fclose(file_.release()) != 0) {
            std::error_code ignored;
            std::filesystem::remove(name_, ignored);
            fail(messages::writeError(name_));
        }
        return written_;
    }

private:
    std::string name_;
    File file_;
    std::int64_t written_ = 0;
};

// Creating the output over the input would destroy the input before it is read.
void refuseSameFile(const std::string& input, const std::string& output) {
    std::error_code error;
    if (std::filesystem::equivalent(input, output, error)) {
        fail(messages::openOutput(output));
    }
}

File openInput(const std::string& name) {
    File file(std::fopen(name.c_str(), "rb"));
    if (!file) {
        fail(messages::openInput(name));
    }
    return file;
}

// Reads exactly `count` bytes or fails with the read error.
void readExactly(std::FILE* file, std::uint8_t* into, std::size_t count, const std::string& name) {
    if (std::fread(into, 1, count, file) != count) {
        fail(messages::readError(name));
    }
}

// Reads up to a chunk; a device error (not the end of the file) fails with `readErrorText`.
std::size_t readChunk(std::FILE* file, std::uint8_t* into, const std::string& readErrorText) {
    const std::size_t got = std::fread(into, 1, kChunkSize, file);
    if (got < kChunkSize && std::ferror(file)) {
        fail(readErrorText);
    }
    return got;
}

// LZH input refilled from the file a chunk at a time.
class FileSource final : public ByteSource {
public:
    FileSource(std::FILE* file, std::uint8_t* buffer, std::string readErrorText,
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
    std::FILE* file_;
    std::uint8_t* buffer_;
    std::string readErrorText_;
    const std::function<void()>& onProgress_;
    std::int64_t bytesRead_ = 0;
};

// LZH output written to the file a chunk at a time.
class FileSink final : public ByteSink {
public:
    FileSink(CreatedFile& output, std::uint8_t* buffer, const std::function<void()>& onProgress)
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
    CreatedFile& output_;
    std::uint8_t* buffer_;
    const std::function<void()>& onProgress_;
};

}  // namespace

TCompressMode Tlzrw1::Advise() {
    std::error_code error;
    const auto size = std::filesystem::file_size(InputFile, error);
    if (error) {
        return TCompressMode::Good;  // Compress then reports what is wrong with the input
    }
    if (static_cast<std::int64_t>(size) < kAdviseMinimumSize) {
        CompressMode = TCompressMode::Good;
        return TCompressMode::Good;
    }
    File input(std::fopen(InputFile.c_str(), "rb"));
    if (!input) {
        return TCompressMode::Good;
    }
    const auto [first, second] = adviseOffsets(static_cast<std::int64_t>(size));
    Buffer samples[2] = {allocateBuffer(), allocateBuffer()};
    std::size_t got[2] = {0, 0};
    const std::int64_t offsets[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        if (std::fseek(input.get(), static_cast<long>(offsets[i]), SEEK_SET) != 0) {
            return TCompressMode::Good;
        }
        got[i] = std::fread(samples[i].get(), 1, kChunkSize, input.get());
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

    std::error_code error;
    const auto size = std::filesystem::file_size(InputFile, error);
    // The size field is signed 32-bit: a larger input cannot be framed faithfully.
    if (error || size > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max())) {
        fail(messages::noSize(InputFile));
    }
    const File input = openInput(InputFile);
    refuseSameFile(InputFile, OutputFile);
    CreatedFile output(OutputFile);

    std::uint8_t header[kHeaderSize];
    std::copy(identifier.begin(), identifier.end(), header);
    putInt32(header + 4, static_cast<std::int32_t>(size));
    output.write(header, kHeaderSize);

    std::int64_t bytesRead = 0;
    if (fast) {
        const std::string readErrorText = messages::readErrorLzrw1(InputFile);
        std::size_t got = 0;
        do {
            got = readChunk(input.get(), inBuffer.get(), readErrorText);
            bytesRead += static_cast<std::int64_t>(got);
            const std::size_t length = lzrw1_.Compression(inBuffer.get(), got, outBuffer.get() + 2);
            outBuffer[0] = static_cast<std::uint8_t>(length);
            outBuffer[1] = static_cast<std::uint8_t>(length >> 8);
            output.write(outBuffer.get(), length + 2);
            progress(OnProgress);
        } while (got == kChunkSize);
    } else {
        FileSource source(input.get(), inBuffer.get(), messages::readErrorLzh(InputFile),
                          OnProgress);
        FileSink sink(output, outBuffer.get(), OnProgress);
        lzh_.Encode(source, sink);
        bytesRead = source.bytesRead();
    }
    // The file changed while it was read: the size field would not describe the body.
    if (bytesRead != static_cast<std::int64_t>(size)) {
        fail(fast ? messages::readErrorLzrw1(InputFile) : messages::readErrorLzh(InputFile));
    }
    return output.commit();
}

std::int64_t Tlzrw1::Decompress() {
    const Buffer inBuffer = allocateBuffer();
    const Buffer outBuffer = allocateBuffer();
    const File input = openInput(InputFile);
    refuseSameFile(InputFile, OutputFile);
    CreatedFile output(OutputFile);

    std::uint8_t header[kHeaderSize];
    readExactly(input.get(), header, 4, InputFile);
    const std::string_view identifier(reinterpret_cast<const char*>(header), 4);
    if (identifier != kIdentifierLzrw1 && identifier != kIdentifierLzh) {
        fail(messages::noHeader(InputFile));
    }
    readExactly(input.get(), header + 4, 4, InputFile);
    const std::int32_t size = getInt32(header + 4);

    std::int64_t total = 0;
    if (identifier == kIdentifierLzrw1) {
        std::size_t decoded = 0;
        do {
            std::uint8_t lengthBytes[2];
            readExactly(input.get(), lengthBytes, 2, InputFile);
            const std::size_t length = lengthBytes[0] | (std::size_t{lengthBytes[1]} << 8);
            if (length > kMaxBlockSize) {
                fail(kDamagedBlockMessage);
            }
            readExactly(input.get(), inBuffer.get(), length, InputFile);
            decoded = DecompressBlock(inBuffer.get(), length, outBuffer.get());
            output.write(outBuffer.get(), decoded);
            total += static_cast<std::int64_t>(decoded);
            progress(OnProgress);
        } while (decoded == kChunkSize);
        if (total != size) {
            fail(messages::sizeMismatchLzrw1());
        }
    } else {
        FileSource source(input.get(), inBuffer.get(), messages::readErrorLzh(InputFile),
                          OnProgress);
        FileSink sink(output, outBuffer.get(), OnProgress);
        total = static_cast<std::int64_t>(lzh_.Decode(source, sink, size));
        if (total != size) {
            fail(messages::sizeMismatchLzh());
        }
    }
    return output.commit();
}

}  // namespace tunarium::container
