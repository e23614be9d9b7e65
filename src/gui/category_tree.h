// The category tree widget: a read-only mirror of the core's tree data.
#pragma once

#include <QTreeWidget>
#include <vector>

#include "core/views/tree.h"

namespace tunarium::gui {

class CategoryTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit CategoryTreeWidget(QWidget* parent = nullptr);

    // Mirrors the nodes (rebuilding the items only when they differ from those shown) and
    // the selected node: it is drawn with image 0 and it and its ancestors are expanded.
    void render(const views::CategoryTree& tree);

    views::TreePath pathOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* itemAt(const views::TreePath& path) const;

    // The height that shows `rows` top-level nodes without scrolling, frame included.
    int heightForRows(int rows) const;

Q_SIGNALS:
    // A mouse button pressed: the path under the pointer (empty when none).
    void nodePressed(const tunarium::views::TreePath& path);
    // A key pressed, after it moved the highlight: the node highlighted now (empty when none).
    void keyPressed(const tunarium::views::TreePath& selected);
    void popupRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void rebuildItems(const std::vector<views::TreeNode>& roots);
    void showSelection(const views::TreePath& path);

    std::vector<views::TreeNode> shown_;
    QTreeWidgetItem* selectedItem_ = nullptr;
    std::vector<QTreeWidgetItem*> expanded_;
};

}  // namespace tunarium::gui
