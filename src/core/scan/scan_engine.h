// Adding found files to the catalog: duplicate policy, tag, playing time and disk identity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/interaction.h"
#include "core/app/session.h"
#include "core/media/volume_layer.h"
#include "core/scan/folder_walker.h"
#include "core/scan/scan_dialogs.h"
#include "core/tags/mp3_info.h"

namespace tunarium::scan {

struct ScanContext {
    app::Session& session;
    app::Interaction& ui;
    tags::TMP3Info& mp3Info;
    const media::VolumeLayer& volumes;
    std::string timeSeparator = ":";
};

// What became of the selected files; each list holds indexes into the found list.
struct ScanOutcome {
    std::vector<std::size_t> added;
    std::vector<std::size_t> skipped;  // duplicates
    std::vector<std::size_t> failed;   // could not be read (the user was told)
    bool aborted = false;              // the user chose Abort after a failure
    // Per record index of the catalog afterwards: whether the file is where the record says, as
    // the search has just found it (the records added, and those that made a file a duplicate
    // by its very name and folder). For the availability check that closes the scan.
    std::vector<bool> foundOnDisk;
};

// Appends one record per selected found file, in found order (`selected`: indexes into `found`,
// ascending, as the results dialog gives them; indexes past the end are ignored). A file whose
// size the search did not take gets the size its reading finds. The disk label
// and serial are taken once, from the folder of the last found entry. A file that cannot be read is
// not added; the user is told and chooses OK (go on) or Abort (stop; what was added stays). Shows
// the busy cursor and the status line; the refresh with its availability check is the caller's.
// Duplicates are decided for every file before any file is opened, so a skipped file is never
// read: "Dont insert files with same path and filename" skips a file when any record has its
// name (ASCII letter case ignored) and exactly its folder. The files to add are read on a second
// thread a little ahead of the loop; the session, the interaction and the tag component (with
// its events) are used on the calling thread only, and no thread is left running on return.
ScanOutcome AddFoundFiles(ScanContext& context, const std::vector<FoundFile>& found,
                          const std::vector<std::size_t>& selected, DuplicatePolicy policy);

// The record a file of `bytes` bytes becomes (RecordNo is the given index); exposed for the
// tests and tools.
catalog::Record MakeScanRecord(const tags::TMP3Info& info, const FoundFile& file,
                               std::uint64_t bytes, std::string_view time, std::string_view disk,
                               std::string_view serial, std::size_t recordNo);

}  // namespace tunarium::scan
