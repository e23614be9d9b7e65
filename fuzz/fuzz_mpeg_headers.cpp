// Fuzzes what every scanned file goes through: the ID3v2 size at the start, the search for the
// first MPEG audio frame, the Xing/Info/VBRI frame count inside it and the ID3v1 block at the end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/scan/mpeg_frame.h"
#include "core/tags/id3v1_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunarium;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::uint64_t tag = scan::id3v2TagSize(bytes);
    const std::string_view audio = tag < bytes.size() ? bytes.substr(tag) : std::string_view{};
    (void)scan::decodeFrameHeader(audio);
    if (const auto found = scan::findFirstFrame(audio)) {
        if (found->offset > audio.size())
            __builtin_trap();
        (void)scan::vbrFrameCount(audio.substr(found->offset), found->header);
    }
    if (bytes.size() >= 128)
        (void)tags::parseId3v1(bytes.substr(bytes.size() - 128));
    return 0;
}
