// TMain: the main window of the desktop program.
#pragma once

#include <QMainWindow>

namespace tunarium::gui {

class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget* parent = nullptr);
};

}  // namespace tunarium::gui
