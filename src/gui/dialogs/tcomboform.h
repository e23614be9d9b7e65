// The disk report's disk dialog: one drop-down list of disks, "Export..." and "Cancel".
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace tunarium::gui {

class TComboForm : public QDialog {
    Q_OBJECT

public:
    // The disks in the list's order, the first one preselected.
    explicit TComboForm(const std::vector<std::string>& disks, QWidget* parent = nullptr);

    // Shows the dialog modally; the chosen disk, nothing for "Cancel".
    static std::optional<std::string> run(QWidget* parent, const std::vector<std::string>& disks);

    std::string chosenDisk() const;

private:
    std::vector<std::string> disks_;
    QComboBox* ComboBox;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
};

}  // namespace tunarium::gui
