// The scan's interaction: the window's own, with the status line kept up to date cheaply and
// pending events handled at every progress step.
#pragma once

#include <QElapsedTimer>
#include <string>

#include "gui/qt_interaction.h"

namespace tunarium::gui {

// The scan changes the status line once per folder searched and once per file added, and
// Qt's status bar repaints itself at once on every change. Here the line changes at most
// some 60 times a second, the latest text winning, and shows the last text before anything
// else happens (a question, the results dialog, the end of a busy stretch). Every change also
// lets pending events run, so the window stays painted through the whole scan. The refresh
// that ends the scan still goes through the window's own interaction, handling no events.
class ScanProgressInteraction : public commands::ForwardingInteraction {
public:
    explicit ScanProgressInteraction(QtInteraction& window)
        : ForwardingInteraction(window), window_(window) {}
    ~ScanProgressInteraction() override { showPendingStatus(); }
    ScanProgressInteraction(const ScanProgressInteraction&) = delete;
    ScanProgressInteraction& operator=(const ScanProgressInteraction&) = delete;

    app::Answer ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) override;
    std::optional<std::string> chooseOpenFile(const app::FileDialogOptions& o) override;
    std::optional<std::string> chooseSaveFile(const app::FileDialogOptions& o) override;
    std::optional<scan::ScanFolderChoice> chooseScanFolder(
        const scan::ScanFolderOptions& o) override;
    std::optional<scan::ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>& lines) override;
    void setStatus(std::string_view text) override;
    void setBusy(bool busy) override;
    void processEvents() override;

private:
    void showPendingStatus();

    QtInteraction& window_;
    QElapsedTimer sinceShown_;
    std::string pending_;
    bool hasPending_ = false;
};

}  // namespace tunarium::gui
