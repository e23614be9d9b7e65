// The program's picture: a record with its grooves and a few notes rising from it, on a dark
// ground; drawn at any size, so it stays sharp wherever it is stretched.
#pragma once

#include <QPixmap>
#include <QSize>

namespace tunarium::gui {

QPixmap programPicture(const QSize& size);

}  // namespace tunarium::gui
