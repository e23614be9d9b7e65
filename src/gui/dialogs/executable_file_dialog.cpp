/*
 * Builds a file chooser for a player program. Qt's own dialog lists only folders and executable
 * entries through a filtering proxy, and preselects the current path when it can be run. It will
 * not close on anything but an executable file. run() shows it modally and returns the first
 * selected path as a std::string.
 */
#include "gui/dialogs/executable_file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace tunarium::gui {

bool isExecutableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

namespace {

// For "/usr/bin/vlc" the start is "/usr/bin"; a folder path is used as is; an empty path or a
// folder that does not exist falls back to the home folder.
QString startFolderFor(const QString& current) {
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

// Lists folders and the files the user may run; nothing else can be picked from the list.
class ExecutablesOnly : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // With a source other than a QFileSystemModel every row passes.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders stay listed so the user can move through them.
        return info.isDir() || info.isExecutable();
    }
};

}  // namespace

ExecutableFileDialog::ExecutableFileDialog(const QString& title, const QString& current,
                                           QWidget* parent)
    : QFileDialog(parent, title, startFolderFor(current)) {
    // Qt's own dialog, so that accept() below decides what can be confirmed.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setProxyModel(new ExecutablesOnly(this));
    if (isExecutableFile(current))
        selectFile(current);
}

std::optional<std::string> ExecutableFileDialog::run(QWidget* parent, const QString& title,
                                                     const QString& current) {
    ExecutableFileDialog dialog(title, current, parent);
    // Cancel, the close box or an empty selection give nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void ExecutableFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    // With nothing selected the dialog stays open.
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen.front());
    if (info.isDir() || isExecutableFile(chosen.front()))
        QFileDialog::accept();  // a folder is entered; an executable is confirmed
}

}  // namespace tunarium::gui
