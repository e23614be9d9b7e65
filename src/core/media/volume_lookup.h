// Finding the volume that holds a path, and the disk label and serial a scan records.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/media/volume.h"
#include "core/media/volume_layer.h"

namespace tunarium::media {

// True when `path` is `mountPoint` itself or lies below it (whole path components only).
bool isUnderMountPoint(std::string_view path, std::string_view mountPoint);

// The mount with the longest mount point that holds `path`; nullptr when none does.
// When one mount point is mounted over another, the later line of the table wins.
const Mount* mountHolding(const std::vector<Mount>& mounts, std::string_view path);

// A path written on Windows for a network share: it begins with a backslash.
bool isBackslashNetworkPath(std::string_view path);
// "\\server\share\dir\" -> "server": drop the first two characters, take the text up to
// the next backslash.
std::string serverOfBackslashPath(std::string_view path);

// The volume holding `path` with its label and serial; nullopt when no mount holds it.
std::optional<Volume> volumeOfPath(const VolumeLayer& layer, std::string_view path);

// The disk label a scan records for a folder: the server name for a network path (a
// backslash path or a path on a network mount), else the label of the volume holding it.
std::string DiskLabelOfPath(const VolumeLayer& layer, std::string_view path);
// The disk serial a scan records: the server name for a network path, else the volume's
// serial ("1A2B-3C4D" or the filesystem UUID).
std::string DiskSerialOfPath(const VolumeLayer& layer, std::string_view path);

}  // namespace tunarium::media
