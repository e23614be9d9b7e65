// The main grid's view: whole-row marks drawn from the model, mouse and keys forwarded
// as row events, header clicks with their position inside the section.
#pragma once

#include <QHeaderView>
#include <QTableView>

namespace tunarium::gui {

// How a press on a row wants the marks changed; the window applies it through the core.
enum class RowPress { Alone, Toggle, Range, AddRange };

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
    // The user's press, drag or key on `row` asks the marks to change as `how` says,
    // ranges reaching from `anchor`.
    void rowMarking(int row, tunarium::gui::RowPress how, int anchor);
    void rowActivated(int row);  // double click
    void rowRightClicked(int row, const QPoint& globalPos);
    void currentRowChanged(int row);
    void clicked();  // after a left press or a key move has been handled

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
    int anchorRow_ = 0;
    int lastDragRow_ = 0;
    bool dragging_ = false;
};

}  // namespace tunarium::gui
