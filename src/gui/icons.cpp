/*
 * Paints all the window's pictures at run time with QPainter rather than loading image files. Each
 * draw routine paints one shape on a 16 by 16 canvas in a given colour, and paintedIcon renders it
 * at 1x and 2x into one QIcon. The public getters keep their icons in function-local statics made
 * on first call, so each icon is painted once and handed out by reference. That first call needs
 * the Qt application to exist already, since a QPixmap cannot be made before it.
 */
#include "gui/icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <cmath>
#include <functional>

namespace tunarium::gui {

namespace {

using Draw = std::function<void(QPainter&, const QColor&)>;

// Icons are drawn on a 16x16 canvas and rendered at 1x and 2x for sharp scaling.
QIcon paintedIcon(const Draw& draw, const QColor& colour) {
    QIcon icon;
    // Scale 1 gives a 16-pixel pixmap and scale 2 a 32-pixel one; scaling the painter lets one set
    // of draw coordinates serve both.
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        draw(p, colour);
        // The painter is ended before the pixmap is added, so the icon receives the finished
        // picture.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void drawDisc(QPainter& p, const QColor& c) {
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    // Half-pixel coordinates put a 1-pixel outline onto whole pixels, keeping the antialiased edge
    // crisp.
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 6, 4, 4));
}

void drawPerson(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(5, 1.5, 6, 6));
    QPainterPath body;
    body.moveTo(2, 15);
    // Both control points at y 8.5 bulge the shoulders upward; closeSubpath draws the flat bottom
    // edge back to (2, 15).
    body.cubicTo(2, 8.5, 14, 8.5, 14, 15);
    body.closeSubpath();
    p.drawPath(body);
}

void drawList(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int y : {3, 7, 11}) {
        p.drawRoundedRect(QRectF(1.5, y, 2.5, 2.5), 0.8, 0.8);
        p.drawRoundedRect(QRectF(5.5, y, 9, 2.5), 0.8, 0.8);
    }
}

void drawTag(QPainter& p, const QColor& c) {
    QPainterPath tag;
    tag.moveTo(1.5, 2.5);
    tag.lineTo(8.5, 2.5);
    tag.lineTo(14.5, 8.5);
    tag.lineTo(8.5, 14.5);
    tag.lineTo(1.5, 7.5);
    tag.closeSubpath();
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawPath(tag);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(3.5, 4.5, 2.5, 2.5));
}

void drawCalendar(QPainter& p, const QColor& c) {
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 12), 1.5, 1.5);
    p.setBrush(c);
    p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
    p.setPen(Qt::NoPen);
    for (int y : {8, 11})
        for (int x : {4, 7, 10})
            p.drawRect(QRectF(x, y, 2, 2));
}

void drawDrive(QPainter& p, const QColor& c) {
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 7), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 230, 120));
    p.drawEllipse(QRectF(11, 7, 2, 2));
}

void drawStar(QPainter& p, const QColor& c) {
    QPainterPath star;
    const QPointF centre(8, 8.5);
    // The ten vertices alternate between radius 7 (even i) and radius 3 (odd i), each π/5 further
    // round, starting straight up at -π/2. For example, i = 0 lands at (8, 1.5), the top tip, and
    // i = 1 at the inner corner 36 degrees clockwise from it.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 7.0 : 3.0;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawPath(star);
}

void drawNote(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(2, 10.5, 5, 4));
    p.drawEllipse(QRectF(9, 9, 5, 4));
    p.drawRect(QRectF(5.6, 2.5, 1.4, 10));
    p.drawRect(QRectF(12.6, 1, 1.4, 10));
    QPainterPath beam;
    beam.moveTo(5.6, 2.5);
    beam.lineTo(14, 1);
    beam.lineTo(14, 3.5);
    beam.lineTo(5.6, 5);
    beam.closeSubpath();
    p.drawPath(beam);
}

void drawSelected(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QPainterPath arrow;
    arrow.moveTo(6, 4.5);
    arrow.lineTo(11.5, 8);
    arrow.lineTo(6, 11.5);
    arrow.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

void drawCheckDisc(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.8, 8.2), QPointF(7.1, 10.5), QPointF(11.3, 5.6)}));
}

void drawCrossDisc(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
}

// Draws a right-pointing triangle with its flat side at x = left, spanning y 3 to 13, and its tip
// at (right, 8); the caller sets pen and brush.
void drawTriangle(QPainter& p, double left, double right) {
    QPainterPath path;
    path.moveTo(left, 3);
    path.lineTo(right, 8);
    path.lineTo(left, 13);
    path.closeSubpath();
    p.drawPath(path);
}

QIcon makeMediaIcon(MediaIcon kind, const QColor& colour) {
    return paintedIcon(
        [kind](QPainter& p, const QColor& c) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            switch (kind) {
                case MediaIcon::Play:
                    drawTriangle(p, 4, 13);
                    break;
                case MediaIcon::Pause:
                    p.drawRoundedRect(QRectF(4, 3, 3, 10), 0.8, 0.8);
                    p.drawRoundedRect(QRectF(9, 3, 3, 10), 0.8, 0.8);
                    break;
                case MediaIcon::Stop:
                    p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 1.2, 1.2);
                    break;
                case MediaIcon::Next:
                    drawTriangle(p, 3, 11);
                    p.drawRect(QRectF(11, 3, 2, 10));
                    break;
                case MediaIcon::Previous:
                    // Previous reuses Next's shapes mirrored. After the translate and flip, a
                    // point at x draws at 16 - x, so the triangle runs from 13 to 5 and the bar
                    // covers 3 to 5.
                    p.translate(16, 0);
                    p.scale(-1, 1);
                    drawTriangle(p, 3, 11);
                    p.drawRect(QRectF(11, 3, 2, 10));
                    break;
            }
        },
        colour);
}

// The array order is the tree's image index. 0 is the selection mark and 1 to 8 the categories. 9
// to 14 are lighter person, disc, tag, calendar, drive and note pictures; the list and the star
// have no lighter variant.
std::array<QIcon, 15> makeTreeIcons() {
    const QColor accent(52, 120, 200);
    const QColor artist(96, 110, 160);
    const QColor album(70, 140, 190);
    const QColor genre(220, 140, 50);
    const QColor year(190, 70, 70);
    const QColor disk(120, 130, 140);
    const QColor star(235, 180, 40);
    const QColor playlist(130, 80, 170);
    return {paintedIcon(drawSelected, accent),
            paintedIcon(drawList, QColor(90, 100, 110)),
            paintedIcon(drawPerson, artist),
            paintedIcon(drawDisc, album),
            paintedIcon(drawTag, genre),
            paintedIcon(drawCalendar, year),
            paintedIcon(drawDrive, disk),
            paintedIcon(drawStar, star),
            paintedIcon(drawNote, playlist),
            paintedIcon(drawPerson, artist.lighter(130)),
            paintedIcon(drawDisc, album.lighter(125)),
            paintedIcon(drawTag, genre.lighter(120)),
            paintedIcon(drawCalendar, year.lighter(125)),
            paintedIcon(drawDrive, disk.lighter(125)),
            paintedIcon(drawNote, playlist.lighter(130))};
}

}  // namespace

const QIcon& availabilityIcon(bool available) {
    static const QIcon yes = paintedIcon(drawCheckDisc, QColor(46, 160, 67));
    static const QIcon no = paintedIcon(drawCrossDisc, QColor(160, 164, 170));
    return available ? yes : no;
}

const QIcon& treeIcon(int image) {
    static const std::array<QIcon, 15> icons = makeTreeIcons();
    static const QIcon none;
    // An index outside 0 to 14, such as -1 or 15, returns an empty icon instead of reading outside
    // the array.
    return image >= 0 && image < static_cast<int>(icons.size()) ? icons[image] : none;
}

const QIcon& mediaIcon(MediaIcon kind) {
    static const QColor ink(70, 78, 90);
    // The entries follow the enum's declaration order, so the cast of kind below indexes the right
    // one; Play alone gets its own colour.
    static const std::array<QIcon, 5> icons = {
        makeMediaIcon(MediaIcon::Previous, ink),
        makeMediaIcon(MediaIcon::Play, QColor(46, 140, 67)), makeMediaIcon(MediaIcon::Pause, ink),
        makeMediaIcon(MediaIcon::Stop, ink), makeMediaIcon(MediaIcon::Next, ink)};
    return icons[static_cast<std::size_t>(kind)];
}

// Looks the name up in the desktop icon theme and otherwise asks the application style for its
// standard picture.
QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback) {
    const QString themeName = QString::fromLatin1(name);
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return QApplication::style()->standardIcon(fallback);
}

}  // namespace tunarium::gui
