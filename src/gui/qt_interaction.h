// The window's answer to the core's user questions: Qt message boxes, file dialogs,
// the status line and the busy cursor over the tree and the grid.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>
#include <vector>

#include "core/commands/user_interaction.h"

namespace tunarium::gui {

class QtInteraction : public commands::UserInteraction {
public:
    explicit QtInteraction(QWidget* dialogParent = nullptr) : parent_(dialogParent) {}

    // The window the boxes and dialogs stand over.
    void setDialogParent(QWidget* parent) { parent_ = parent; }
    // Where the status text goes and which widgets show the busy cursor.
    void setStatusBar(QStatusBar* bar) { statusBar_ = bar; }
    void setBusyWidgets(std::vector<QPointer<QWidget>> widgets) {
        busyWidgets_ = std::move(widgets);
    }

    app::Answer ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) override;
    std::optional<std::string> chooseOpenFile(const app::FileDialogOptions& options) override;
    std::optional<std::string> chooseSaveFile(const app::FileDialogOptions& options) override;
    std::optional<scan::ScanFolderChoice> chooseScanFolder(
        const scan::ScanFolderOptions& options) override;
    std::optional<scan::ScanResultsChoice> chooseScanResults(
        const std::vector<std::string>& lines) override;
    edit::TagFormAnswer showTagForm(const edit::TagForm& form) override;
    edit::RenameFormAnswer showRenameForm(const edit::RenameForm& form) override;
    std::optional<std::string> editPlaylistName(
        const playlists::PlaylistNameRequest& request) override;
    std::optional<std::string> chooseDisk(const std::vector<std::string>& disks) override;
    void setStatus(std::string_view text) override;
    void setBusy(bool busy) override;
    // Long work calls this after every file or folder. Some 60 times a second the window
    // repaints and the disc watcher and timers run; the user's keys and clicks wait until
    // the work is done, so no command can change the catalog under it.
    void processEvents() override;

    // Nesting depth of setBusy(true) calls not yet ended.
    int busyDepth() const { return busyDepth_; }

private:
    // The dialogs' parent, shown first when it is not yet (a box at start-up stands over the
    // main window, not alone in a corner of the screen).
    QWidget* shownParent();

    QPointer<QWidget> parent_;
    QPointer<QStatusBar> statusBar_;
    std::vector<QPointer<QWidget>> busyWidgets_;
    int busyDepth_ = 0;
    QElapsedTimer sinceEvents_;
};

// "Tunarium files (*.tdb)|*.TDB|All files (*.*)|*.*" as a Qt name filter list.
QString qtNameFilter(std::string_view pipeFilter);

}  // namespace tunarium::gui
