// The scan command of the window (ActionScanExecute): the folder dialog, the search with its
// progress on the status line, the results dialog, adding the chosen files and the refresh.
#pragma once

#include <cstddef>
#include <string>

#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/commands/user_interaction.h"
#include "core/media/volume_layer.h"
#include "core/scan/scan_engine.h"
#include "core/tags/mp3_info.h"

namespace tunarium::commands {

struct ScanCommandContext {
    app::Session& session;
    UserInteraction& ui;
    app::Refresher& refresher;
    tags::TMP3Info& mp3Info;
    const media::VolumeLayer& volumes;
    // The "Disable Recursion" box: the dialog shows it as the user left it last time; it is
    // kept until the program ends and never stored.
    bool& disableRecursion;
    std::string startFolder;          // where the folder dialog opens: the user's home folder
    std::string timeSeparator = ":";  // the locale's, for the playing time
};

// How a scan ended.
enum class ScanEnd {
    FolderCancelled,   // nothing happened
    NothingFound,      // the status line was emptied and the error box shown
    ResultsCancelled,  // the status line was emptied, nothing else
    Added,             // the chosen files went through the engine and the views were refreshed
};

struct ScanSummary {
    ScanEnd end = ScanEnd::FolderCancelled;
    std::string folder;         // the folder chosen
    std::size_t found = 0;      // files the search found
    scan::ScanOutcome outcome;  // for Added: what became of the selected files (its
                                // foundOnDisk handed on to the closing check)
};

// The folder dialog's settings: "Scan Directory", "Selected dir :", "Disable Recursion".
scan::ScanFolderOptions scanFolderOptions(bool disableRecursion, std::string startFolder);

// The user's home folder ($HOME), "/" when unknown.
std::string homeFolder();

ScanSummary ActionScanExecute(ScanCommandContext& context);

}  // namespace tunarium::commands
