// The desktop program's entry: create the main window and run the event loop.
#include <QApplication>
#include <QIcon>

#include "gui/application_identity.h"
#include "gui/tmain.h"

int main(int argc, char** argv) {
    if (const auto status = tunarium::gui::answerInformationOption(argc, argv))
        return *status;
    QApplication app(argc, argv);
    tunarium::gui::setApplicationIdentity();
    // Desktops without an icon theme of their own still get clear toolbar pictures.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    tunarium::gui::TMain window(QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
