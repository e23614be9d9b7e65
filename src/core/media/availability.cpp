#include "core/media/availability.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalog/file_name_text.h"
#include "core/media/volume_lookup.h"

namespace tunarium::media {

namespace {

using catalog::Field;

constexpr std::string_view kAvailable = "1";
constexpr std::string_view kUnavailable = "-1";

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

std::string_view withoutTrailingSlash(std::string_view mountPoint) {
    while (mountPoint.size() > 1 && mountPoint.back() == '/')
        mountPoint.remove_suffix(1);
    return mountPoint;
}

// The optical drive list of one check, with the serial of the disc each mount point
// holds now ("" when nothing is mounted there from that drive).
struct CdDrive {
    std::string mountPoint;
    std::string serial;
};

std::vector<CdDrive> currentCdDrives(const VolumeLayer& volumes, const std::vector<Mount>& mounts) {
    std::vector<CdDrive> drives;
    for (const OpticalDrive& d : volumes.opticalDrives()) {
        CdDrive cd{std::string(withoutTrailingSlash(d.mountPoint)), {}};
        const Mount* m = mountHolding(mounts, cd.mountPoint);
        if (m != nullptr && m->mountPoint == cd.mountPoint && m->kind == VolumeKind::Optical) {
            cd.serial = volumes.serialOf(*m);
        }
        drives.push_back(std::move(cd));
    }
    return drives;
}

// The CD drive entry whose mount point holds `path` (the longest one), if any.
std::optional<std::size_t> cdDriveOf(const std::vector<CdDrive>& drives, std::string_view path) {
    std::optional<std::size_t> best;
    for (std::size_t k = 0; k < drives.size(); ++k) {
        if (drives[k].mountPoint == "/" || !isUnderMountPoint(path, drives[k].mountPoint))
            continue;
        if (!best || drives[k].mountPoint.size() > drives[*best].mountPoint.size())
            best = k;
    }
    return best;
}

std::optional<std::size_t> driveHoldingSerial(const std::vector<CdDrive>& drives,
                                              std::string_view serial) {
    for (std::size_t j = 0; j < drives.size(); ++j) {
        if (!drives[j].serial.empty() && equalIgnoringAsciiCase(drives[j].serial, serial))
            return j;
    }
    return std::nullopt;
}

std::string joined(std::string_view folder, std::string_view name) {
    std::string full;
    full.reserve(folder.size() + name.size());
    full.append(folder).append(name);
    return full;
}

}  // namespace

bool fileExistsOnDisk(const std::string& fullName) {
    std::error_code ec;
    const auto status = std::filesystem::status(catalog::fileNameBytes(fullName), ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

AvailabilitySummary CheckAvailability(app::Session& session, const VolumeLayer& volumes,
                                      bool autoNetwork, const FileExists& fileExists) {
    const std::vector<Mount> mounts = volumes.mounts();
    const std::vector<CdDrive> cds = currentCdDrives(volumes, mounts);
    AvailabilitySummary summary;
    std::vector<bool> justFound = std::exchange(session.justFoundOnDisk, {});
    if (justFound.size() != session.catalog.count())
        justFound.clear();  // not made for this catalog: no use

    std::vector<catalog::Record>& records = session.catalog.records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        catalog::Record& record = records[i];
        const std::string_view path = record[Field::Path];
        const std::string_view filename = record[Field::Filename];
        const bool found = !justFound.empty() && justFound[i];
        // The test of the file at its own place, unless a scan has just found it there.
        const auto existsInPlace = [&] { return found || fileExists(joined(path, filename)); };
        bool available = false;

        if (path.empty()) {
            // No folder: nothing to look for. Testing "" + Filename would look in the
            // current directory and could find an unrelated file.
            available = false;
        } else if (const auto k = cdDriveOf(cds, path)) {
            const std::string_view serial = record[Field::Serial];
            if (serial.empty()) {
                // Recorded where no serial could be read: the disc cannot be recognised,
                // so only its own place is looked at.
                available = existsInPlace();
            } else if (const auto j = driveHoldingSerial(cds, serial)) {
                std::string moved = cds[*j].mountPoint;
                moved += path.substr(cds[*k].mountPoint.size());
                if (moved == path) {
                    available = existsInPlace();
                } else if (fileExists(joined(moved, filename))) {
                    available = true;
                    record.set(Field::Path, moved);
                    ++summary.moved;
                }
            }
        } else if (isBackslashNetworkPath(path)) {
            available = !autoNetwork || existsInPlace();
        } else if (found) {
            available = true;  // whatever volume holds it
        } else {
            const Mount* m = mountHolding(mounts, path);
            if (m != nullptr && m->kind == VolumeKind::Network && !autoNetwork) {
                available = true;
            } else {
                available = existsInPlace();
            }
        }

        record.set(Field::Available, available ? kAvailable : kUnavailable);
        ++(available ? summary.available : summary.unavailable);
    }

    session.modified = true;
    return summary;
}

}  // namespace tunarium::media
