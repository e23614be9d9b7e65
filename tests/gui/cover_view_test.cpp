// The album cover: a picture file is shown, and a file that is no picture file at all (a fifo,
// a device) never holds the window up.
#include <sys/stat.h>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "gui/cover_view.h"
#include "support/temp_dir.h"

using tunarium::gui::CoverView;
using tunarium::testing::TempDir;

class CoverViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsAPictureAndRefusesSpecialFilesAtOnce() {
        TempDir dir;
        QImage red(8, 6, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(QString::fromStdString((dir / "cover.png").string())));
        QVERIFY(::mkfifo((dir / "fifo.png").c_str(), 0644) == 0);
        std::filesystem::create_symlink("/dev/zero", dir / "zero.png");

        CoverView view;
        view.showPicture(QString::fromStdString((dir / "cover.png").string()));
        QVERIFY(view.pictureShown());
        QCOMPARE(view.picture().size(), QSize(8, 6));
        for (const char* special : {"fifo.png", "zero.png", "missing.png"}) {
            view.showPicture(QString::fromStdString((dir / special).string()));
            QVERIFY(view.pictureShown());
            QVERIFY2(view.picture().isNull(), special);
        }
    }
};

QTEST_MAIN(CoverViewTest)
#include "cover_view_test.moc"
