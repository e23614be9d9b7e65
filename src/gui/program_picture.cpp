#include "gui/program_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tunarium::gui {
namespace {

// An eighth note: a tilted oval head, a stem and a flag, `h` high with its head at `at`.
void drawNote(QPainter& p, QPointF at, qreal h, const QColor& colour) {
    const qreal head = h * 0.28;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.translate(at);
    p.save();
    p.rotate(-20);
    p.drawEllipse(QRectF(-head * 0.65, -head * 0.45, head * 1.3, head * 0.9));
    p.restore();
    const qreal stemX = head * 0.55;
    p.drawRect(QRectF(stemX - h * 0.035, -h, h * 0.07, h * 0.98));
    QPainterPath flag;
    flag.moveTo(stemX, -h);
    flag.cubicTo(stemX + h * 0.35, -h * 0.8, stemX + h * 0.4, -h * 0.55, stemX + h * 0.2,
                 -h * 0.35);
    flag.cubicTo(stemX + h * 0.28, -h * 0.6, stemX + h * 0.15, -h * 0.72, stemX, -h * 0.75);
    flag.closeSubpath();
    p.drawPath(flag);
    p.restore();
}

}  // namespace

QPixmap programPicture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    // A night-blue ground fading to black at the bottom.
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0.0, QColor(16, 34, 64));
    ground.setColorAt(1.0, QColor(0, 0, 0));
    p.fillRect(QRectF(0, 0, w, h), ground);

    // The record, half out of the picture at the bottom right.
    const qreal radius = std::min(w, h) * 0.62;
    const QPointF centre(w * 0.82, h * 0.86);
    QRadialGradient vinyl(centre, radius);
    vinyl.setColorAt(0.0, QColor(40, 40, 46));
    vinyl.setColorAt(1.0, QColor(8, 8, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(vinyl);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    for (qreal r = radius * 0.42; r < radius * 0.98; r += radius * 0.045) {
        p.setPen(QPen(QColor(70, 74, 82, 120), 1.0));
        p.drawEllipse(centre, r, r);
    }
    // A light reflex across the grooves.
    QPen reflex(QColor(160, 190, 220, 40), radius * 0.03, Qt::SolidLine, Qt::RoundCap);
    p.setPen(reflex);
    p.drawArc(
        QRectF(centre.x() - radius * 0.8, centre.y() - radius * 0.8, radius * 1.6, radius * 1.6),
        100 * 16, 40 * 16);
    // The label in the middle.
    QRadialGradient label(centre, radius * 0.36);
    label.setColorAt(0.0, QColor(255, 196, 64));
    label.setColorAt(1.0, QColor(214, 110, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(label);
    p.drawEllipse(centre, radius * 0.34, radius * 0.34);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, radius * 0.035, radius * 0.035);

    // Notes rising from the record towards the top left.
    const qreal noteHeight = h * 0.16;
    drawNote(p, QPointF(w * 0.52, h * 0.58), noteHeight, QColor(255, 196, 64, 230));
    drawNote(p, QPointF(w * 0.40, h * 0.42), noteHeight * 0.8, QColor(120, 200, 230, 200));
    drawNote(p, QPointF(w * 0.60, h * 0.30), noteHeight * 0.65, QColor(230, 230, 240, 170));
    return pixmap;
}

}  // namespace tunarium::gui
