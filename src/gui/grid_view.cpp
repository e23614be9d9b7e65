/*
 * Provides the main grid's table view, its clickable header and a row-painting delegate. The view
 * keeps Qt's selection off and turns presses, drags, releases, double clicks, context menus and
 * cursor keys into signals that carry grid row numbers (model row plus one, 0 meaning no row). The
 * delegate then draws marks from the model's kMarkedRole and outlines the current row. The header
 * reports a plain click separately from resizes and moves, with the offset inside the section and
 * its width.
 */
#include "gui/grid_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "gui/grid_model.h"

namespace tunarium::gui {

namespace {

// Marked rows take the selection look; the current row gets a thin outline across all
// its cells instead of the per-cell focus frame.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(QTableView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Rows are compared, not cells, so every cell of the current row draws the outline.
        const bool current = view_->currentIndex().row() == index.row();
        // Qt's focus and selection flags are replaced so that the look follows the mark alone.
        opt.state &= ~QStyle::State_HasFocus;
        if (index.data(GridModel::kMarkedRole).toBool())
            opt.state |= QStyle::State_Selected;
        else
            opt.state &= ~QStyle::State_Selected;
        if (index.column() == 0) {
            // The availability icon sits centred in its narrow column.
            opt.features &= ~QStyleOptionViewItem::HasDisplay;
            opt.text.clear();
            // The icon is taken out and the background drawn without text or decoration, then the
            // icon is painted by hand, centred rather than at the cell's left.
            const QIcon icon = opt.icon;
            opt.icon = QIcon();
            opt.features &= ~QStyleOptionViewItem::HasDecoration;
            const QWidget* widget = opt.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            // The side is the smallest of the decoration size and the cell's width and height less
            // two: a 16-pixel icon in a 20 by 14 cell gets side 12.
            const int side =
                std::min({opt.decorationSize.width(), opt.rect.width() - 2, opt.rect.height() - 2});
            const QRect iconRect(opt.rect.center().x() - side / 2 + 1,
                                 opt.rect.center().y() - side / 2 + 1, side, side);
            icon.paint(painter, iconRect, Qt::AlignCenter);
        } else {
            const QWidget* widget = opt.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        }
        if (current) {
            painter->save();
            QColor line = opt.palette.color(QPalette::Highlight);
            // On a marked row the dotted lines take the highlighted-text colour, which shows on
            // the highlight; otherwise the highlight colour at alpha 170.
            line.setAlpha(opt.state.testFlag(QStyle::State_Selected) ? 255 : 170);
            painter->setPen(QPen(opt.state.testFlag(QStyle::State_Selected)
                                     ? opt.palette.color(QPalette::HighlightedText)
                                     : line,
                                 1, Qt::DotLine));
            // Only the top and bottom edges are drawn, so neighbouring cells join into one outline
            // along the row.
            painter->drawLine(opt.rect.topLeft(), opt.rect.topRight());
            painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
            painter->restore();
        }
    }

private:
    QTableView* view_;
};

}  // namespace

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    pressPos_ = event->position().toPoint();
    // A press showing the split cursor starts a column resize, so it can never become a click.
    pressed_ = event->button() == Qt::LeftButton && cursor().shape() != Qt::SplitHCursor;
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A click needs a left press that moved less than the drag distance, so section moves and
    // resizes emit nothing.
    const bool wasClick =
        pressed_ && (pos - pressPos_).manhattanLength() < QApplication::startDragDistance();
    pressed_ = false;
    QHeaderView::mouseReleaseEvent(event);
    if (!wasClick)
        return;
    const int section = logicalIndexAt(pos);
    if (section < 0)
        return;
    // The offset allows for horizontal scrolling: a click 30 pixels into a 120-pixel section sends
    // 30 and 120.
    Q_EMIT sectionClickedAt(section, pos.x() - sectionViewportPosition(section),
                            sectionSize(section));
}

GridView::GridView(QWidget* parent) : QTableView(parent), header_(new GridHeader(this)) {
    setHorizontalHeader(header_);
    // The table turns the header's sort mark off with its own sorting, which stays off here.
    header_->setSortIndicatorShown(true);
    setItemDelegate(new GridDelegate(this));
    // With NoSelection Qt never selects; rows look selected only when the model reports them
    // marked.
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setShowGrid(true);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTabKeyNavigation(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Uniform rows: the view never measures a row, so a million rows scroll smoothly.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    header_->setMinimumSectionSize(0);
    header_->setStretchLastSection(false);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    verticalScrollBar()->setTracking(true);
}

int GridView::gridRowAt(const QPoint& viewportPos) const {
    const int row = rowAt(viewportPos.y());
    // rowAt gives -1 below the last row or on an empty grid, which becomes 0, no row.
    return row < 0 ? 0 : row + 1;
}

int GridView::currentGridRow() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() + 1 : 0;
}

void GridView::setCurrentGridRow(int row) {
    if (!model() || row < 1 || row > model()->rowCount())
        return;
    // Keeps the current column but never column 0, and an invalid current index gives column 1;
    // NoUpdate moves the cursor without selecting.
    const int column = std::max(currentIndex().column(), 1);
    selectionModel()->setCurrentIndex(model()->index(row - 1, column),
                                      QItemSelectionModel::NoUpdate);
}

int GridView::topGridRow() const {
    const int row = rowAt(0);
    // An empty grid still answers 1.
    return row < 0 ? 1 : row + 1;
}

void GridView::setTopGridRow(int row) {
    if (!model() || row < 1 || row > model()->rowCount())
        return;
    // With per-item scrolling the vertical bar counts rows, so value row - 1 puts that row at the
    // top.
    verticalScrollBar()->setValue(row - 1);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int row = gridRowAt(pos);
    // A left press on a row is reported and consumed, so the base class never moves the current
    // index for it.
    if (event->button() == Qt::LeftButton && row > 0) {
        leftDownOnRow_ = true;
        Q_EMIT rowPressed(row, event->modifiers());
        event->accept();
        return;
    }
    // Right presses are swallowed so the current row stays put before the context menu opens.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;  // the context menu event handles it
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    if (!leftDownOnRow_ || !(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    // Past the edges the drag reaches one row further at a time, as far as the last row.
    int row = gridRowAt(pos);
    // Above the viewport the target is the row above the top visible one, 39 when row 40 is on
    // top; below it, the current row plus one, no further than the row count.
    if (pos.y() < 0)
        row = std::max(1, topGridRow() - 1);
    if (pos.y() >= viewport()->height())
        row = std::min(model()->rowCount(), currentGridRow() + 1);
    // Inside the viewport but below the last row the target is 0, and nothing is emitted.
    if (row > 0)
        Q_EMIT rowDragged(row);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    if (leftDownOnRow_ && event->button() == Qt::LeftButton) {
        leftDownOnRow_ = false;
        Q_EMIT rowReleased();
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int row = gridRowAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row > 0) {
        Q_EMIT rowActivated(row);
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
    int row = 0;
    QPoint globalPos = event->globalPos();
    // A mouse menu uses the row under the pointer, 0 over empty space; a keyboard menu uses the
    // current row and opens at its cell's bottom-left corner.
    if (event->reason() == QContextMenuEvent::Mouse) {
        row = gridRowAt(event->pos());
    } else {
        row = currentGridRow();
        globalPos = viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft());
    }
    Q_EMIT rowRightClicked(row, globalPos);
    event->accept();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    CursorAction action{};
    bool moves = true;
    switch (event->key()) {
        case Qt::Key_Up:
            action = MoveUp;
            break;
        case Qt::Key_Down:
            action = MoveDown;
            break;
        case Qt::Key_PageUp:
            action = MovePageUp;
            break;
        case Qt::Key_PageDown:
            action = MovePageDown;
            break;
        case Qt::Key_Home:
            action = MoveHome;
            break;
        case Qt::Key_End:
            action = MoveEnd;
            break;
        default:
            moves = false;
    }
    // Other keys, and every key on an empty grid, get Qt's default handling.
    if (!moves || !model() || model()->rowCount() == 0) {
        QTableView::keyPressEvent(event);
        return;
    }
    // moveCursor only computes the target as Qt would; the current index is not changed here, only
    // the target's grid row is emitted.
    const QModelIndex next = moveCursor(action, event->modifiers());
    if (next.isValid())
        Q_EMIT rowKeyMoved(next.row() + 1, event->modifiers());
    event->accept();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Repaint both rows whole: the current-row outline spans every cell.
    if (previous.isValid())
        viewport()->update(QRect(0, rowViewportPosition(previous.row()), viewport()->width(),
                                 rowHeight(previous.row())));
    if (current.isValid())
        viewport()->update(QRect(0, rowViewportPosition(current.row()), viewport()->width(),
                                 rowHeight(current.row())));
    // Moving to another column of the same row repaints but emits nothing.
    if (current.isValid() && current.row() != previous.row())
        Q_EMIT currentRowChanged(current.row() + 1);
}

}  // namespace tunarium::gui
