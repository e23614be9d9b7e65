#include "gui/tmain.h"

#include <QLabel>

namespace tunarium::gui {

TMain::TMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Tunarium - [0 files in database - 0 Matching]"));
    resize(816, 504);
    setMinimumSize(640, 480);
    auto* zone = new QLabel(QStringLiteral("No records in database"), this);
    zone->setAlignment(Qt::AlignCenter);
    setCentralWidget(zone);
}

}  // namespace tunarium::gui
