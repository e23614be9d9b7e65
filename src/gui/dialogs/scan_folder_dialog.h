// The scan's folder dialog: a Qt folder dialog with the "Disable Recursion" box inside it.
#pragma once

#include <QFileDialog>
#include <optional>

#include "core/commands/user_interaction.h"

class QCheckBox;
class QLabel;

namespace tunarium::gui {

class ScanFolderDialog : public QFileDialog {
    Q_OBJECT

public:
    // An empty start folder means the user's home folder.
    explicit ScanFolderDialog(const scan::ScanFolderOptions& options, QWidget* parent = nullptr);

    // Shows the dialog modally; nothing when the user cancels. The caller keeps the box's
    // state from the returned choice and passes it in the next time.
    static std::optional<scan::ScanFolderChoice> run(QWidget* parent,
                                                     const scan::ScanFolderOptions& options);

    scan::ScanFolderChoice choice() const;
    QCheckBox* recursionBox() const { return CheckRecursion; }

private:
    void showSelected(const QString& folder);

    QString statusText_;
    QLabel* status_;
    QCheckBox* CheckRecursion;
};

}  // namespace tunarium::gui
