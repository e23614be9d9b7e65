// The desktop program's entry: create the main window and run the event loop.
#include <QIcon>

#include "gui/tmain.h"
#include "gui/tunarium_application.h"

int main(int argc, char** argv) {
    tunarium::gui::TunariumApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tunarium"));
    QApplication::setApplicationVersion(QStringLiteral(TUNARIUM_VERSION));
    // Desktops without an icon theme of their own still get clear toolbar pictures.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    tunarium::gui::TMain window(QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
