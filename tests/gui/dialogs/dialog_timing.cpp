// Times the scan results dialog opening on many lines: filling, showing and the first paint.
// Usage: dialog_timing [LINES]   (100000 when not given)
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <string>

#include "gui/dialogs/tsearch.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 100000;
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back("/home/user/Music/Some Artist/Some Album " + std::to_string(i / 12) + "/" +
                        std::to_string(i % 12 + 1) + " Some Title.mp3");

    QElapsedTimer timer;
    timer.start();
    tunarium::gui::TSearch dialog(lines);
    const double built = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    QCoreApplication::processEvents();
    dialog.repaint();  // paint now, so the time includes the drawing
    const double shown = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%zu lines: dialog built in %.1f ms, shown and painted after %.1f ms\n", count,
                built, shown);
    std::printf("caption: %s\n", qPrintable(dialog.windowTitle()));
    return 0;
}
