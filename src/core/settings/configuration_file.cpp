#include "core/settings/configuration_file.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "core/settings/configuration_text.h"
#include "core/text/encoding.h"

namespace tunarium::settings {
namespace {

std::string systemReason() {
    return std::generic_category().message(errno);
}

std::string cannotWrite(const std::filesystem::path& file, std::string_view reason) {
    return "Cannot write " + file.string() + ": " + std::string(reason);
}

}  // namespace

std::filesystem::path configurationFilePath(const char* xdgConfigHome, const char* home) {
    std::filesystem::path folder;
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

ReadStatus ReadConfiguration(const std::filesystem::path& file, Settings& settings) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec))
        return ReadStatus::Missing;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return ReadStatus::Unreadable;
    // istream::read reports a failing read (a folder, an I/O error) through badbit, not by
    // throwing.
    std::string bytes;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return ReadStatus::Unreadable;
    applyConfiguration(text::toUtf8(bytes), settings);
    return ReadStatus::Read;
}

std::optional<std::string> WriteConfiguration(const std::filesystem::path& file,
                                              const Settings& settings) {
    if (file.empty())
        return "Cannot write the configuration: no home folder is known";
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec)
            return cannotWrite(file, ec.message());
    }
    // A side file renamed over the old one: a failed write never leaves half a file behind.
    auto side = file;
    side += ".new";
    {
        std::ofstream out(side, std::ios::binary | std::ios::trunc);
        if (!out)
            return cannotWrite(file, systemReason());
        const auto text = configurationText(settings);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            const auto reason = systemReason();
            std::filesystem::remove(side, ec);
            return cannotWrite(file, reason);
        }
    }
    std::filesystem::rename(side, file, ec);
    if (ec) {
        const auto reason = ec.message();
        std::filesystem::remove(side, ec);
        return cannotWrite(file, reason);
    }
    return std::nullopt;
}

}  // namespace tunarium::settings
