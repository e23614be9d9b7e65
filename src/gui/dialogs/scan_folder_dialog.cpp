/*
 * Builds the scan's folder picker on Qt's own QFileDialog in folder mode. Below its buttons it
 * adds a status label naming the current folder and the recursion check box. The options supply
 * the title, start folder, caption texts and the box's starting state. choice() reads back the
 * chosen folder and the box, and run() returns that only when the dialog is accepted with a
 * selection.
 */
#include "gui/dialogs/scan_folder_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>

namespace tunarium::gui {

ScanFolderDialog::ScanFolderDialog(const scan::ScanFolderOptions& options, QWidget* parent)
    : QFileDialog(parent), statusText_(QString::fromStdString(options.statusText)) {
    setWindowTitle(QString::fromStdString(options.title));
    // The system dialog has no room for our check box, so Qt's own dialog is used.
    setOption(QFileDialog::DontUseNativeDialog, true);
    // Only folders are listed, and the dialog returns a folder rather than a file.
    setOption(QFileDialog::ShowDirsOnly, true);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    const QString start = options.startFolder.empty() ? QDir::homePath()
                                                      : QString::fromStdString(options.startFolder);
    setDirectory(start);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("SelectedDir"));
    status_->setTextFormat(Qt::PlainText);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CheckRecursion = new QCheckBox(QString::fromStdString(options.recursionCaption), this);
    CheckRecursion->setObjectName(QStringLiteral("CheckRecursion"));
    CheckRecursion->setChecked(options.disableRecursion);

    // Qt's own file dialog lays itself out on a grid: our rows go below its buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // rowCount() is the first free row, so the label and then the box span every column
        // beneath the existing rows.
        const int row = grid->rowCount();
        grid->addWidget(status_, row, 0, 1, grid->columnCount());
        grid->addWidget(CheckRecursion, row + 1, 0, 1, grid->columnCount());
    }
    // Both the highlighted entry and a folder entered refresh the label; the call below shows the
    // start folder before any signal arrives.
    connect(this, &QFileDialog::currentChanged, this, &ScanFolderDialog::showSelected);
    connect(this, &QFileDialog::directoryEntered, this, &ScanFolderDialog::showSelected);
    showSelected(start);
}

std::optional<scan::ScanFolderChoice> ScanFolderDialog::run(
    QWidget* parent, const scan::ScanFolderOptions& options) {
    ScanFolderDialog dialog(options, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.choice();
}

scan::ScanFolderChoice ScanFolderDialog::choice() const {
    scan::ScanFolderChoice result;
    const QStringList chosen = selectedFiles();
    // cleanPath drops a trailing slash and doubled separators: "/music//rock/" becomes
    // "/music/rock".
    if (!chosen.isEmpty())
        result.folder = QDir::cleanPath(chosen.front()).toStdString();
    result.disableRecursion = CheckRecursion->isChecked();
    return result;
}

void ScanFolderDialog::showSelected(const QString& folder) {
    // The status text, a space, then the folder with the platform's own separators.
    status_->setText(statusText_ + QLatin1Char(' ') + QDir::toNativeSeparators(folder));
}

}  // namespace tunarium::gui
