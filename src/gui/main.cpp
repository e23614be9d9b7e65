// The desktop program's entry: create the main window and run the event loop.
#include <QApplication>

#include "gui/tmain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tunarium"));
    tunarium::gui::TMain window;
    window.show();
    return QApplication::exec();
}
