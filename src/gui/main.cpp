// The desktop program's entry: the program's state with its command context, made once, then
// the main window over it and the event loop.
#include <QIcon>

#include "gui/application_identity.h"
#include "gui/program_state.h"
#include "gui/tmain.h"
#include "gui/tunarium_application.h"

int main(int argc, char** argv) {
    if (const auto status = tunarium::gui::answerInformationOption(argc, argv))
        return *status;
    tunarium::gui::TunariumApplication app(argc, argv);
    tunarium::gui::setApplicationIdentity();
    // Desktops without an icon theme of their own still get clear toolbar pictures.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    tunarium::gui::ProgramState state(tunarium::gui::TMainSetup::system());
    tunarium::gui::TMain window(state, QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
