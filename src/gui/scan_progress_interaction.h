// The scan's interaction: the window's own, with events handled at every progress step.
#pragma once

#include "gui/qt_interaction.h"

namespace tunarium::gui {

// The scan's view of the window's interaction: every status line change (one per folder
// searched, one per file added) also lets pending events run, so the window stays painted
// and shows the progress through the whole scan. The refresh that ends the scan still goes
// through the window's own interaction and handles no events in its middle.
class ScanProgressInteraction : public commands::UserInteraction {
public:
    explicit ScanProgressInteraction(QtInteraction& window) : window_(window) {}

    commands::Answer ask(commands::MessageKind kind, commands::Buttons buttons,
                         std::string_view text) override {
        return window_.ask(kind, buttons, text);
    }
    std::optional<std::string> chooseOpenFile(const commands::FileDialogOptions& o) override {
        return window_.chooseOpenFile(o);
    }
    std::optional<std::string> chooseSaveFile(const commands::FileDialogOptions& o) override {
        return window_.chooseSaveFile(o);
    }
    std::optional<commands::ScanFolderChoice> chooseScanFolder(
        const commands::ScanFolderOptions& o) override {
        return window_.chooseScanFolder(o);
    }
    std::optional<commands::ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>& lines) override {
        return window_.chooseScanResults(lines);
    }
    void setStatus(std::string_view text) override {
        window_.setStatus(text);
        window_.processEvents();
    }
    void setBusy(bool busy) override { window_.setBusy(busy); }
    void processEvents() override { window_.processEvents(); }

private:
    QtInteraction& window_;
};

}  // namespace tunarium::gui
