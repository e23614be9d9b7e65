// Buffered byte input and output for the LZH codec: bytes pass inline, whole buffers through
// one virtual call, so a file, a memory block or a test double can feed or take the code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tunarium::container {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The next byte, or -1 once the input is exhausted.
    int get() {
        if (next_ == end_ && !refill()) {
            return -1;
        }
        return *next_++;
    }

protected:
    // Makes [next_, end_) the next piece of input; false at the end of the input.
    virtual bool refill() = 0;

    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;

    void put(std::uint8_t byte) {
        if (next_ == end_) {
            flush();
        }
        *next_++ = byte;
    }

    // Hands over whatever is still buffered.
    virtual void finish() = 0;

protected:
    // Takes the bytes before next_ and leaves room for at least one more in [next_, end_).
    virtual void flush() = 0;

    std::uint8_t* next_ = nullptr;
    std::uint8_t* end_ = nullptr;
};

// The whole input is one piece of memory.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view data) {
        next_ = reinterpret_cast<const std::uint8_t*>(data.data());
        end_ = next_ + data.size();
    }

protected:
    bool refill() override { return false; }
};

// Appends to a string, growing it geometrically; finish() trims the unused tail.
class StringSink final : public ByteSink {
public:
    explicit StringSink(std::string& out) : out_(out), start_(out.size()) { grow(); }
    void finish() override { out_.resize(used()); }

protected:
    void flush() override { grow(); }

private:
    std::size_t used() const {
        return static_cast<std::size_t>(next_ - reinterpret_cast<std::uint8_t*>(out_.data()));
    }
    void grow() {
        const std::size_t kept = next_ ? used() : start_;
        out_.resize(out_.size() < 4096 ? 4096 + start_ : out_.size() * 2);
        auto* base = reinterpret_cast<std::uint8_t*>(out_.data());
        next_ = base + kept;
        end_ = base + out_.size();
    }

    std::string& out_;
    std::size_t start_;
};

}  // namespace tunarium::container
