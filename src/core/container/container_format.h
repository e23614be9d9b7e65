// Container framing shared by the file and memory paths: identifiers, header, failure texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tunarium::container {

inline constexpr std::size_t kHeaderSize = 8;  // identifier, then the signed 32-bit size
inline constexpr std::string_view kIdentifierLzrw1 = "WRZL";
inline constexpr std::string_view kIdentifierLzh = "!HZL";

// Inputs shorter than this are always given to LZH by Advise.
inline constexpr std::int64_t kAdviseMinimumSize = 3 * 32768;

inline void putInt32(std::uint8_t* at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

inline std::int32_t getInt32(const std::uint8_t* at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= std::uint32_t{at[i]} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

// The failure texts of the container; `input` and `output` name the files (or what stands
// for them in memory).
namespace messages {

inline std::string ioBuffers() {
    return "Lzrw1 (de)compression : Failed to get memory for I/O buffers !";
}
inline std::string noSize(std::string_view input) {
    return "Lzrw1 compression : Failed to obtain the size of : " + std::string(input);
}
inline std::string openInput(std::string_view input) {
    return "Lzrw1 (de)compression : Failed to open input file : " + std::string(input);
}
inline std::string openOutput(std::string_view output) {
    return "Lzrw1 (de)compression : Failed to open output file : " + std::string(output);
}
inline std::string readError(std::string_view input) {
    return "Lzrw1 : Error reading from input file : " + std::string(input);
}
inline std::string readErrorLzrw1(std::string_view input) {
    return readError(input) + " (LZRW1/KH)";
}
inline std::string readErrorLzh(std::string_view input) {
    return readError(input) + " (LZH)";
}
inline std::string writeError(std::string_view output) {
    return "Lzrw1 : Error writing to output file : " + std::string(output);
}
inline std::string noHeader(std::string_view input) {
    return std::string(input) + " : Lzrw1 decompression : this file has no valid header !";
}
inline std::string sizeMismatchLzrw1() {
    return "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";
}
inline std::string sizeMismatchLzh() {
    return "Lzrw1 (LZH decompression) : Original and compressed sizes do not match !";
}

}  // namespace messages
}  // namespace tunarium::container
