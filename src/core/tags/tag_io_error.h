// The input/output failure of a file operation on an MP3 file: the system error code and text.
#pragma once

#include <string>
#include <system_error>

namespace tunarium::tags {

// Raised when opening, reading, writing, truncating or closing a file fails, and when a file is
// too short for the operation; callers that work through many files catch it per file.
class TagIoError : public std::system_error {
public:
    TagIoError(int errorNumber, const std::string& fileName)
        : std::system_error(errorNumber, std::generic_category(), fileName) {}
};

}  // namespace tunarium::tags
