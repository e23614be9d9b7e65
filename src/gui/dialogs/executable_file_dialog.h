// A file dialog that can be confirmed only on an executable file: how a player is chosen.
#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

namespace tunarium::gui {

// A regular file (or a link to one) that the user may run.
bool isExecutableFile(const QString& path);

class ExecutableFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // Starts in the folder of `current` when that folder exists, else in the home folder.
    ExecutableFileDialog(const QString& title, const QString& current, QWidget* parent = nullptr);

    static std::optional<std::string> run(QWidget* parent, const QString& title,
                                          const QString& current);

    // Folders are entered as usual; a file that cannot be run leaves the dialog open.
    void accept() override;
};

}  // namespace tunarium::gui
