#include "core/commands/scan_command.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/scan/folder_walker.h"
#include "core/scan/scan_texts.h"

namespace tunarium::commands {
namespace {

std::vector<scan::FoundFile> searchWithProgress(ScanCommandContext& context,
                                                const std::string& folder, bool recursive) {
    UserInteraction& ui = context.ui;
    scan::SearchOptions options;
    options.recursive = recursive;
    options.onProcess = [&ui](std::string_view dir, std::size_t count, std::uint64_t sizeSum) {
        ui.setStatus(scan::ProgressText(count, sizeSum, dir));
    };
    options.processEvents = [&ui] { ui.processEvents(); };
    const app::ScopedBusyCursor busy(ui);
    return scan::SearchFolders(folder, options);
}

// One line per found file, in found order: its folder followed by its name.
std::vector<std::string> resultLines(const std::vector<scan::FoundFile>& found) {
    std::vector<std::string> lines;
    lines.reserve(found.size());
    for (const scan::FoundFile& f : found)
        lines.push_back(f.fullName());
    return lines;
}

}  // namespace

scan::ScanFolderOptions scanFolderOptions(bool disableRecursion, std::string startFolder) {
    scan::ScanFolderOptions options;
    options.title = "Scan Directory";
    options.statusText = "Selected dir :";
    options.startFolder = std::move(startFolder);
    options.recursionCaption = "Disable Recursion";
    options.disableRecursion = disableRecursion;
    return options;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) : std::string("/");
}

ScanSummary ActionScanExecute(ScanCommandContext& context) {
    ScanSummary summary;
    UserInteraction& ui = context.ui;

    const auto choice =
        ui.chooseScanFolder(scanFolderOptions(context.disableRecursion, context.startFolder));
    if (!choice)
        return summary;
    context.disableRecursion = choice->disableRecursion;
    summary.folder = choice->folder;

    const std::vector<scan::FoundFile> found =
        searchWithProgress(context, choice->folder, !choice->disableRecursion);
    summary.found = found.size();
    if (found.empty()) {
        // The search is over: its last "Scanning dir:" line would tell of work still going on.
        ui.setStatus("");
        ui.inform(app::MessageKind::Error, scan::NoFilesFoundText(choice->disableRecursion));
        summary.end = ScanEnd::NothingFound;
        return summary;
    }

    const auto results = ui.chooseScanResults(resultLines(found));
    if (!results) {
        ui.setStatus("");
        summary.end = ScanEnd::ResultsCancelled;
        return summary;
    }

    // Files are added in list order, each once, whatever order the dialog reported them in.
    std::vector<std::size_t> selected = results->selected;
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());

    ui.processEvents();  // the window repaints where the dialog was
    scan::ScanContext engine{context.session, ui, context.mp3Info, context.volumes,
                             context.timeSeparator};
    summary.outcome = scan::AddFoundFiles(engine, found, selected, results->policy);
    summary.end = ScanEnd::Added;
    // Also with nothing added: the check marks the new records and the views show them. It
    // takes the files the search has just found as present rather than look them up again.
    context.session.justFoundOnDisk = std::move(summary.outcome.foundOnDisk);
    context.refresher.refresh(app::kRefreshAll);
    return summary;
}

}  // namespace tunarium::commands
