/*
 * Finds the configuration file from the environment and reads or writes it whole. Reading turns an
 * absent file into Missing rather than an error. Writing refuses line breaks, creates the folder,
 * then replaces the file. Every write failure is returned as text.
 */
#include "core/settings/configuration_file.h"

#include <cstdlib>
#include <system_error>

#include "core/fileio/file_errors.h"
#include "core/fileio/regular_file.h"
#include "core/fileio/safe_replace.h"
#include "core/settings/configuration_text.h"
#include "core/text/encoding.h"

namespace tunarium::settings {
namespace {

std::string cannotWrite(const std::filesystem::path& file, std::string_view reason) {
    return "Cannot write " + file.string() + ": " + std::string(reason);
}

}  // namespace

std::filesystem::path configurationFilePath(const char* xdgConfigHome, const char* home) {
    std::filesystem::path folder;
    // A relative or unset XDG_CONFIG_HOME gives way to HOME. An empty or unset HOME then gives an
    // empty path, which the reader and the writer both treat as no file.
    if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute())
        folder = xdgConfigHome;
    else if (home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return folder / "tunarium" / kConfigurationFileName;
}

std::filesystem::path configurationFilePath() {
    return configurationFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

ReadStatus ReadConfiguration(const std::filesystem::path& file, Settings& settings,
                             std::string* problem) {
    // configurationFilePath gives an empty path when no folder is known.
    if (file.empty())
        return ReadStatus::Missing;
    const fileio::FileContent content = fileio::readRegularFile(file, kMaxConfigurationSize);
    // No file there: nothing at the name, or a file where one of its folders should be.
    if (content.error == std::errc::no_such_file_or_directory ||
        content.error == std::errc::not_a_directory)
        return ReadStatus::Missing;
    // Any other failure leaves `settings` untouched. `problem` may be null for callers that need
    // only the status.
    if (!content) {
        if (problem)
            *problem = fileio::describeFileError(file, content.error);
        return ReadStatus::Unreadable;
    }
    applyConfiguration(text::toUtf8(content.bytes), settings);
    return ReadStatus::Read;
}

std::optional<std::string> WriteConfiguration(const std::filesystem::path& file,
                                              const Settings& settings) {
    if (file.empty())
        return "Cannot write the configuration: no home folder is known";
    // Checked before the disk is touched. The reader splits at every CR or LF, so such a value
    // would come back as extra lines that could match other keys.
    if (const auto key = settingWithLineBreak(settings))
        return cannotWrite(file, lineBreakRefusal(*key));
    std::error_code ec;
    // A bare file name has no folder to create.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec)
            return cannotWrite(file, ec.message());
    }
    // Through a side file renamed over the old one (a symbolic link stays and names the new
    // file): a failed write never leaves half a file behind.
    const fileio::ReplaceOutcome outcome =
        fileio::replaceFileContents(file, configurationText(settings));
    if (!outcome.ok())
        return cannotWrite(file, outcome.error.message());
    return std::nullopt;
}

}  // namespace tunarium::settings
