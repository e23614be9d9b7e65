#include "gui/cover_view.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include "core/catalog/file_name_text.h"
#include "core/fileio/regular_file.h"

namespace tunarium::gui {
namespace {

// Far more than any cover picture; a larger file is not read at all.
constexpr std::size_t kMaxCoverSize = 64 << 20;

}  // namespace

CoverView::CoverView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setMinimumSize(40, 40);
}

void CoverView::showPicture(const QString& fileName) {
    // Read through the core: only a regular file, without waiting on a fifo, and no more than a
    // picture can sensibly hold. The name is the catalog's text for the file's bytes.
    const fileio::FileContent content =
        fileio::readRegularFile(catalog::fileNameBytes(fileName.toStdString()), kMaxCoverSize);
    QByteArray bytes = QByteArray::fromStdString(content.bytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    image_ = content ? reader.read() : QImage();  // a null image when the file cannot be read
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
