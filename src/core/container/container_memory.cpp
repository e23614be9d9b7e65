// Whole-buffer container coding (body being written).
#include "core/container/container_memory.h"

namespace tunarium::container {

std::string CompressToContainer(std::string_view /*data*/, TCompressMode /*mode*/) {
    throw ELzrw1Exception("Lzrw1 compression : not available yet");
}

std::string DecompressContainer(std::string_view /*container*/, std::string_view /*inputName*/) {
    throw ELzrw1Exception("Lzrw1 decompression : not available yet");
}

}  // namespace tunarium::container
