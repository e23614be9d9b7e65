// The state the main window holds and the commands share: the catalog, its file name,
// the modified flag and the name lists. Views and settings keep their own state beside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/catalog/catalog.h"
#include "core/fileio/regular_file.h"
#include "core/text/name_list.h"

namespace tunarium::app {

struct Session {
    catalog::Catalog catalog;
    std::string currentFileName;  // empty for a catalog never saved or opened
    bool modified = false;
    // The current file as it stood on disk when it was loaded or last saved: a save over it
    // asks first when another program has changed it since.
    std::optional<fileio::FileStamp> fileStamp;
    text::NameList playlistNames;  // each name ends with the playlist mark
    text::NameList diskNames;      // "All" plus every Disk value, filled by the tree builder
    // Handed by a scan to the availability check that closes it: per record index, whether the
    // scan's folder walk has just found the record's file at exactly its Path and Filename. That
    // check takes those files as present without asking the system again, and empties this.
    std::vector<bool> justFoundOnDisk;
};

}  // namespace tunarium::app
