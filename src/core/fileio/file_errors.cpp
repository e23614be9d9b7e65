/*
 * Gives the program's own file failures an error category, so they travel in std::error_code
 * beside errno values. It also turns either kind of failure into one line for the user.
 */
#include "core/fileio/file_errors.h"

#include <cerrno>

namespace tunarium::fileio {
namespace {

class FileErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "tunarium.fileio"; }
    std::string message(int value) const override {
        switch (static_cast<FileError>(value)) {
            case FileError::NotRegularFile:
                return "is not a regular file";
            case FileError::TooLarge:
                return "is too large";
            case FileError::InUse:
                return "is in use by another Tunarium";
        }
        // Reached for a value that is none of the FileError values, for instance 0 or another
        // number placed in this category.
        return "unknown file error";
    }
};

}  // namespace

const std::error_category& fileErrorCategory() {
    static const FileErrorCategory category;
    return category;
}

std::error_code lastSystemError() {
    return {errno, std::generic_category()};
}

std::string describeFileError(const std::filesystem::path& path, const std::error_code& error) {
    // Our own failures read as a sentence about the file, the system's as its reason after it.
    std::string text = path.string();
    // For example, "a.mp3 is too large" for TooLarge, and "a.mp3: " followed by the system's text
    // for an errno code.
    text += error.category() == fileErrorCategory() ? " " : ": ";
    text += error.message();
    return text;
}

}  // namespace tunarium::fileio
