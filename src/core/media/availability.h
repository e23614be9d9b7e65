// Deciding for every record whether its file can be reached now, and following CDs
// from drive to drive by their serial.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/app/session.h"
#include "core/media/volume_layer.h"

namespace tunarium::media {

// Whether a file of this full name (Path and Filename as the catalog holds them) exists (the seam
// tests replace).
using FileExists = std::function<bool(const std::string& fullName)>;

// The real test on the local file system: a file or anything else that is not a folder. The
// name's bytes are those the catalog's text stands for (catalog/file_name_text.h).
bool fileExistsOnDisk(const std::string& fullName);

struct AvailabilitySummary {
    std::size_t available = 0;
    std::size_t unavailable = 0;
    std::size_t moved = 0;  // CD records whose Path now points into another drive

    friend bool operator==(const AvailabilitySummary&, const AvailabilitySummary&) = default;
};

// Recomputes Available ("1" / "-1") of every record and moves CD records' Path to the
// drive that holds their disc now. Sets the session's modified flag every time, changed
// or not. Enabling the media watcher from AutoCd is left to the caller's enabling step.
// A file the session's justFoundOnDisk marks is present without a test (when the list is as
// long as the catalog); the list is emptied. So each record's file is looked up once per scan.
AvailabilitySummary CheckAvailability(app::Session& session, const VolumeLayer& volumes,
                                      bool autoNetwork, const FileExists& fileExists);

}  // namespace tunarium::media
