// Exceptions raised by the compressed container and its two codecs.
#pragma once

#include <stdexcept>
#include <string>

namespace tunarium::container {

// Every failure of the container itself: I/O, header, sizes, damaged blocks.
class ELzrw1Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Table allocation failures of the LZH codec.
class ElzhException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hash table allocation failure of the LZRW1/KH coder.
class ELzrw1KHCompressor : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tunarium::container
