// Whole-buffer compression into, and decompression out of, the container format.
#pragma once

#include <string>
#include <string_view>

#include "core/container/compress_mode.h"
#include "core/container/container_errors.h"

namespace tunarium::container {

// Returns the complete container ("WRZL" or "!HZL" header, size, body) for `data`; the bytes are
// the same as those the file mode of Tlzrw1 writes for a file holding `data`. Auto samples the
// data the way Tlzrw1::Advise samples a file. Throws ELzrw1Exception when `data` is too large
// for the container's 32-bit size field.
std::string CompressToContainer(std::string_view data, TCompressMode mode = TCompressMode::Fast);

// Decodes a complete container. Throws ELzrw1Exception with the texts of the file mode, where
// `inputName` stands in for the input file's name (short header, unknown identifier, truncated
// or damaged body, size mismatch). The result grows with what the blocks decode to, never with
// what the size field claims.
std::string DecompressContainer(std::string_view container, std::string_view inputName);

}  // namespace tunarium::container
