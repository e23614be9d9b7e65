/*
 * Keeps a two-tab panel in step with the core's details view. The constructor builds a fixed
 * twelve-row, two-column table and the cover view. render() copies each row's caption and value,
 * sizes the caption column and switches the tab. A tab the user picks goes back out as tabChosen,
 * while render's own tab switch stays silent. The cover file is read again only when its path
 * differs from the one held in coverShown_.
 */
#include "gui/details_panel.h"

#include <QHeaderView>

namespace tunarium::gui {

namespace {

QString qText(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// render() reads this many entries of panel.rows, so the core's panel must hold at least twelve.
constexpr int kDetailRows = 12;

}  // namespace

DetailsPanelWidget::DetailsPanelWidget(QWidget* parent)
    : QTabWidget(parent),
      details_(new QTableWidget(kDetailRows, 2, this)),
      cover_(new CoverView(this)) {
    setDocumentMode(true);
    details_->horizontalHeader()->hide();
    details_->verticalHeader()->hide();
    details_->horizontalHeader()->setStretchLastSection(true);
    details_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep one fixed height, the font's line height plus 6 pixels.
    details_->verticalHeader()->setDefaultSectionSize(details_->fontMetrics().height() + 6);
    details_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    details_->setSelectionMode(QAbstractItemView::NoSelection);
    details_->setFocusPolicy(Qt::NoFocus);
    details_->setWordWrap(false);
    details_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    details_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    details_->setColumnWidth(0, 77);
    const QBrush grey = palette().brush(QPalette::Button);
    for (int r = 0; r < kDetailRows; ++r) {
        auto* caption = new QTableWidgetItem;
        caption->setBackground(grey);  // the first column looks like a header column
        details_->setItem(r, 0, caption);
        details_->setItem(r, 1, new QTableWidgetItem);
    }
    addTab(details_, QStringLiteral("File Details"));
    addTab(cover_, QStringLiteral("Album Cover"));
    // Index 1 is the cover tab, added second; any other index, -1 included, reports the file
    // details tab.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        Q_EMIT tabChosen(index == 1 ? views::DetailsTab::AlbumCover
                                    : views::DetailsTab::FileDetails);
    });
}

void DetailsPanelWidget::render(const views::DetailsPanel& panel) {
    {
        // Blocks currentChanged so that showing the core's tab does not emit tabChosen back to it.
        const QSignalBlocker block(this);
        setCurrentIndex(panel.tab == views::DetailsTab::AlbumCover ? 1 : 0);
    }
    int captionWidth = 0;
    const QFontMetrics metrics = details_->fontMetrics();
    for (int r = 0; r < kDetailRows; ++r) {
        const auto& [caption, value] = panel.rows[static_cast<std::size_t>(r)];
        details_->item(r, 0)->setText(qText(caption));
        details_->item(r, 1)->setText(qText(value));
        details_->item(r, 1)->setToolTip(qText(value));
        // Measured over all rows; for example, a widest caption of 70 pixels with a focus margin
        // of 1 gives a column of 70 + 6 + 2 + 4 = 82.
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(qText(caption)));
    }
    // As wide as the widest caption plus 6 pixels, and room for the cell's own margins.
    if (captionWidth > 0)
        details_->setColumnWidth(
            0, captionWidth + 6 + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4);

    // An empty path hides and frees the picture; any other new path loads the file again.
    if (panel.coverShown != coverShown_) {
        coverShown_ = panel.coverShown;
        if (coverShown_.empty())
            cover_->hidePicture();
        else
            cover_->showPicture(qText(coverShown_));
    }
}

}  // namespace tunarium::gui
