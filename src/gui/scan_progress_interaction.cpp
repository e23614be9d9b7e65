/*
 * Throttles the scan's status text. setStatus keeps only the latest text and shows it once 16 ms
 * have passed since the last text was shown. Every question, file dialog, results dialog and the
 * end of a busy stretch first shows any text still waiting. Both setStatus and processEvents then
 * let the window handle pending events.
 */
#include "gui/scan_progress_interaction.h"

namespace tunarium::gui {

namespace {
// 16 ms between shown texts gives at most about 60 status repaints a second.
constexpr qint64 kStatusIntervalMs = 16;
}  // namespace

app::Answer ScanProgressInteraction::ask(app::MessageKind kind, app::Buttons buttons,
                                         std::string_view text) {
    showPendingStatus();
    return window_.ask(kind, buttons, text);
}

std::optional<std::string> ScanProgressInteraction::chooseOpenFile(
    const app::FileDialogOptions& o) {
    showPendingStatus();
    return window_.chooseOpenFile(o);
}

std::optional<std::string> ScanProgressInteraction::chooseSaveFile(
    const app::FileDialogOptions& o) {
    showPendingStatus();
    return window_.chooseSaveFile(o);
}

std::optional<scan::ScanFolderChoice> ScanProgressInteraction::chooseScanFolder(
    const scan::ScanFolderOptions& o) {
    showPendingStatus();
    return window_.chooseScanFolder(o);
}

std::optional<scan::ScanResultsChoice> ScanProgressInteraction::chooseScanResults(
    const std::vector<std::string>& lines) {
    showPendingStatus();
    return window_.chooseScanResults(lines);
}

void ScanProgressInteraction::setStatus(std::string_view text) {
    pending_.assign(text);
    hasPending_ = true;
    // The scan's first text shows at once, because the timer has not been started yet.
    if (!sinceShown_.isValid() || sinceShown_.elapsed() >= kStatusIntervalMs)
        showPendingStatus();
    window_.processEvents();
}

void ScanProgressInteraction::setBusy(bool busy) {
    if (!busy)
        showPendingStatus();
    window_.setBusy(busy);
}

void ScanProgressInteraction::processEvents() {
    // Only a started timer can release waiting text here, so before the first setStatus nothing is
    // shown.
    if (sinceShown_.isValid() && sinceShown_.elapsed() >= kStatusIntervalMs)
        showPendingStatus();
    window_.processEvents();
}

void ScanProgressInteraction::showPendingStatus() {
    if (!hasPending_)
        return;
    hasPending_ = false;
    sinceShown_.start();
    window_.setStatus(pending_);
}

}  // namespace tunarium::gui
