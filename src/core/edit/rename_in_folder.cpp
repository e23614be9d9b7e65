#include "core/edit/rename_in_folder.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "core/views/upper_ascii.h"

namespace tunarium::edit {
namespace {

bool isBareExtension(std::string_view name) {
    if (name.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (views::upperAscii(name[i]) != ".MP3"[i])
            return false;
    }
    return true;
}

// A name in the file's own folder that nothing else uses; the dot hides it from file browsers
// for the instant it exists.
std::string temporaryName(const std::string& name, int attempt) {
    static std::atomic<unsigned> counter{0};
    std::string temporary = ".";
    temporary += name.substr(0, 180);
    temporary += ".renaming-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(attempt);
    return temporary;
}

// Two renames, each refusing to replace: to a free temporary name, then to the new one. When the
// second fails the file goes back to its old name.
std::error_code renameThroughTemporary(FileOperations& files, const std::string& from,
                                       const std::string& folder, const std::string& name,
                                       const std::string& to) {
    std::string temporary;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + temporaryName(name, attempt);
        error = files.renameWithoutReplacing(from, temporary);
        if (error != std::errc::file_exists)
            break;
    }
    if (error)
        return error;
    error = files.renameWithoutReplacing(temporary, to);
    if (error)
        files.renameWithoutReplacing(temporary, from);
    return error;
}

}  // namespace

bool isUsableFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !isBareExtension(name) &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name.size() <= kNameMax;
}

std::error_code renameInFolder(FileOperations& files, const std::string& folder,
                               const std::string& name, const std::string& newName) {
    if (newName.size() > kNameMax)
        return std::make_error_code(std::errc::filename_too_long);
    if (!isUsableFileName(newName))
        return std::make_error_code(std::errc::invalid_argument);
    if (!isAbsoluteName(folder))
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (newName == name)
        return {};
    const std::string from = folder + name;
    const std::string to = folder + newName;
    if (files.sameFile(from, to))
        return renameThroughTemporary(files, from, folder, name, to);
    return files.renameWithoutReplacing(from, to);
}

}  // namespace tunarium::edit
