// The "Album Cover" tab: the caption "No Cover Available" under a picture scaled to the panel.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace tunarium::gui {

class CoverView : public QWidget {
    Q_OBJECT
public:
    explicit CoverView(QWidget* parent = nullptr);

    // Loads the picture file and shows it; a file that cannot be read or decoded (also a fifo,
    // a device or a file of more than 64 MB) shows an empty picture (the caption stays
    // covered, as an unreadable picture would).
    void showPicture(const QString& fileName);
    // Hides the picture and frees it; the caption shows again.
    void hidePicture();

    bool pictureShown() const { return shown_; }
    const QImage& picture() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool shown_ = false;
};

}  // namespace tunarium::gui
