// The program's identity towards the desktop: the window icon at every installed size, the
// launcher's name for Wayland shells, and the answers given before any window exists.
#include <QApplication>
#include <QTest>
#include <array>

#include "gui/application_identity.h"

using namespace tunarium;

class ApplicationIdentityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowIconHasEveryInstalledSizeAndTheLauncherIsNamed() {
        gui::setApplicationIdentity();
        const QIcon icon = QApplication::windowIcon();
        for (int size : std::array{16, 24, 32, 48, 64, 128, 256}) {
            const QPixmap pixmap = icon.pixmap(QSize(size, size));
            QCOMPARE(pixmap.size(), QSize(size, size));
            // The picture itself, not a blank: its middle is drawn.
            QVERIFY(pixmap.toImage().pixelColor(size / 2, size / 2).alpha() > 0);
        }
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.tunarium.Tunarium"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral(TUNARIUM_VERSION));
    }

    void onlyVersionAndHelpAloneAreAnsweredBeforeTheWindow() {
        struct Case {
            std::vector<const char*> argv;
            bool answered;
        };
        const std::array cases{
            Case{{"tunarium", "--version"}, true},
            Case{{"tunarium", "--help"}, true},
            Case{{"tunarium"}, false},
            Case{{"tunarium", "music.tdb"}, false},
            Case{{"tunarium", "--version", "music.tdb"}, false},
        };
        for (const auto& c : cases) {
            const auto status =
                gui::answerInformationOption(static_cast<int>(c.argv.size()), c.argv.data());
            QCOMPARE(status.has_value(), c.answered);
            if (status)
                QCOMPARE(*status, 0);
        }
    }
};

QTEST_MAIN(ApplicationIdentityTest)
#include "application_identity_test.moc"
