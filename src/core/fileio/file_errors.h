// The failures of file operations that are not the system's own, and how a failure is told.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace tunarium::fileio {

enum class FileError {
    NotRegularFile = 1,  // a folder, fifo, device or socket where a file's content is wanted
    TooLarge,            // more than the kind of file may hold
    InUse,               // another Tunarium holds the lock
};

const std::error_category& fileErrorCategory();

inline std::error_code make_error_code(FileError e) {
    return {static_cast<int>(e), fileErrorCategory()};
}

// The error of the last system call (errno) as an error code.
std::error_code lastSystemError();

// What is wrong with `path`, for the user: "<path> is not a regular file",
// "<path> is in use by another Tunarium", "<path>: Too many levels of symbolic links".
std::string describeFileError(const std::filesystem::path& path, const std::error_code& error);

}  // namespace tunarium::fileio

template <>
struct std::is_error_code_enum<tunarium::fileio::FileError> : std::true_type {};
