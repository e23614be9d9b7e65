// Tlzrw1: compresses a whole file into a container file, or decompresses one back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/container/compress_mode.h"
#include "core/container/container_errors.h"
#include "core/container/lzh.h"
#include "core/container/lzrw1kh.h"
#include "core/fileio/system_calls.h"

namespace tunarium::container {

// Every failure throws ELzrw1Exception (or a codec's allocation exception) after closing both
// files. The output is written to a side file that replaces OutputFile only once complete and
// flushed, so a failure leaves a file already at OutputFile byte for byte as it was. Input and
// output are regular files only (a fifo or a device is refused, never waited on). One operation
// at a time per instance.
class Tlzrw1 {
public:
    std::string InputFile;
    std::string OutputFile;
    TCompressMode CompressMode = TCompressMode::Good;
    int Threshold = 40;  // percent; Advise picks Fast below this ratio
    // Called after every block or buffer read or written, so a caller can keep its window
    // responsive during long operations.
    std::function<void()> OnProgress;
    // The system calls the files are read and written through (tests inject failures).
    const fileio::SystemCalls* Calls = &fileio::SystemCalls::posix();

    // Writes the container of InputFile to OutputFile; returns the bytes written, header
    // included.
    std::int64_t Compress();
    // Writes the content of the container InputFile to OutputFile; returns the bytes written.
    std::int64_t Decompress();
    // Fast when two sample chunks of InputFile shrink below Threshold percent, else Good;
    // inputs shorter than 98304 bytes get Good and set CompressMode to Good.
    TCompressMode Advise();

private:
    TLZR lzrw1_;
    TLZH lzh_;
};

}  // namespace tunarium::container
