/*
 * Builds a fixed-size dialog with one drop-down of disk names and two buttons. The disk list is
 * copied so that the chosen index maps back to its original string. run() shows it modally and
 * returns the chosen disk on "Export...", and nothing on "Cancel".
 */
#include "gui/dialogs/tcomboform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tunarium::gui {

TComboForm::TComboForm(const std::vector<std::string>& disks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      disks_(disks) {
    setWindowTitle(QStringLiteral("Select..."));

    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setMinimumWidth(220);
    for (const std::string& disk : disks_)
        ComboBox->addItem(QString::fromStdString(disk));
    // With no disks the list has no current item.
    ComboBox->setCurrentIndex(disks_.empty() ? -1 : 0);

    ButtonOk = new QPushButton(QStringLiteral("Export..."), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(QStringLiteral("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ComboBox);
    layout->addLayout(buttons);
    // The dialog keeps the size its contents ask for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<std::string> TComboForm::run(QWidget* parent, const std::vector<std::string>& disks) {
    TComboForm dialog(disks, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog with an empty list gives an empty string, not nothing.
    return dialog.chosenDisk();
}

std::string TComboForm::chosenDisk() const {
    const int i = ComboBox->currentIndex();
    // An index outside the copied list, such as -1 for no item, yields an empty string.
    if (i < 0 || static_cast<std::size_t>(i) >= disks_.size())
        return {};
    return disks_[static_cast<std::size_t>(i)];
}

}  // namespace tunarium::gui
