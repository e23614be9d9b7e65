#include "gui/cover_view.h"

#include <QImageReader>
#include <QPainter>

namespace tunarium::gui {

CoverView::CoverView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setMinimumSize(40, 40);
}

void CoverView::showPicture(const QString& fileName) {
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    image_ = reader.read();  // a null image when the file cannot be read
    shown_ = true;
    update();
}

void CoverView::hidePicture() {
    image_ = QImage();
    shown_ = false;
    update();
}

void CoverView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!shown_) {
        p.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("No Cover Available"));
        return;
    }
    if (image_.isNull())
        return;
    // Scaled to fill the panel as far as the picture's proportions allow, centred.
    const QSize target = image_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect where(QPoint((width() - target.width()) / 2, (height() - target.height()) / 2),
                      target);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(where, image_);
}

}  // namespace tunarium::gui
