/*
 * Gives the program its name, version, icon and desktop file name through Qt, and answers
 * "--version" and "--help". answerInformationOption uses no Qt at all, so it can run before a
 * QApplication exists. setApplicationIdentity needs one to exist.
 */
#include "gui/application_identity.h"

#include <QApplication>
#include <array>
#include <cstring>
#include <iostream>

namespace tunarium::gui {

QIcon applicationIcon() {
    QIcon icon;
    // Each size loads its own image from the Qt resources, whose paths start with ":/".
    for (int size : std::array{16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tunarium-%1.png").arg(size), QSize(size, size));
    return icon;
}

void setApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("Tunarium"));
    // TUNARIUM_VERSION is a string literal, which is why it can also be joined to other literals
    // below.
    QApplication::setApplicationVersion(QStringLiteral(TUNARIUM_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(applicationIcon());
}

std::optional<int> answerInformationOption(int argc, const char* const* argv) {
    // Any other argument count gives nullopt and the program starts normally, even when one of the
    // arguments is "--help".
    if (argc != 2)
        return std::nullopt;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "tunarium " TUNARIUM_VERSION "\n";
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        std::cout << "Usage: tunarium [CATALOG.tdb]\n"
                     "The Tunarium MP3 catalog. A catalog file named on the command line is "
                     "opened at start.\n"
                     "  --help     Print this help and exit\n"
                     "  --version  Print the program's version and exit\n"
                     "See tunarium(1) and tunarium-cli(1).\n";
        return 0;
    }
    return std::nullopt;
}

}  // namespace tunarium::gui
