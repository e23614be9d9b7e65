// The main grid's view: whole-row marks drawn from the model, mouse and keys forwarded
// as row events (the core decides what they mark), header clicks with their position
// inside the section.
#pragma once

#include <QHeaderView>
#include <QTableView>

namespace tunarium::gui {

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget* parent = nullptr);

Q_SIGNALS:
    // A click on a section, with the pointer's distance from the section's left border.
    void sectionClickedAt(int logicalIndex, int offset, int sectionWidth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint pressPos_;
    bool pressed_ = false;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    GridHeader* gridHeader() const { return header_; }
    // Grid row (1-based, header excluded) under a viewport point; 0 when none.
    int gridRowAt(const QPoint& viewportPos) const;
    // Current grid row as the view shows it (1-based), 0 when none.
    int currentGridRow() const;
    void setCurrentGridRow(int row);
    // First fully visible grid row (1-based) and scrolling it to the top.
    int topGridRow() const;
    void setTopGridRow(int row);

Q_SIGNALS:
    // A left press on `row` with the modifier keys held.
    void rowPressed(int row, Qt::KeyboardModifiers modifiers);
    // The left button, pressed on a row, is still down and the pointer is over `row`; past
    // the viewport's edges the row beyond the visible ones, one at a time.
    void rowDragged(int row);
    void rowReleased();
    // A move key (arrows, pages, Home, End) points at `row` as the next current row.
    void rowKeyMoved(int row, Qt::KeyboardModifiers modifiers);
    void rowActivated(int row);  // double click
    void rowRightClicked(int row, const QPoint& globalPos);
    // The current row moved by other means than the signals above.
    void currentRowChanged(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    GridHeader* header_;
    bool leftDownOnRow_ = false;  // a left press on a row has not been released yet
};

}  // namespace tunarium::gui
