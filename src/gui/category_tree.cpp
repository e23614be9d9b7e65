/*
 * A Qt tree widget that shows a views::CategoryTree and reports presses, keys and menu requests as
 * paths and points. The items are rebuilt only when the data differs from the stored copy in
 * shown_. The selection always comes from the model through render, never from Qt's own clicks.
 * The selected node's item and all its ancestors are open, every other item is closed, and the
 * selected item shows the icon for image 0.
 */
#include "gui/category_tree.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/views/columns.h"
#include "gui/icons.h"

namespace tunarium::gui {

namespace {

// The node's own image is kept in the item, so its icon can be put back when the item stops being
// selected.
constexpr int kImageRole = Qt::UserRole + 1;

// A deep comparison of text, image and children at every level.
bool sameNodes(const std::vector<views::TreeNode>& a, const std::vector<views::TreeNode>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text || a[i].image != b[i].image ||
            !sameNodes(a[i].children, b[i].children))
            return false;
    }
    return true;
}

// Builds the items recursively and adds each level to its parent in a single call.
void addChildren(QTreeWidgetItem* parent, const std::vector<views::TreeNode>& nodes) {
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(nodes.size()));
    for (const views::TreeNode& node : nodes) {
        auto* item = new QTreeWidgetItem(
            {QString::fromUtf8(node.text.data(), static_cast<qsizetype>(node.text.size()))});
        item->setData(0, kImageRole, node.image);
        item->setIcon(0, treeIcon(node.image));
        addChildren(item, node.children);
        items.append(item);
    }
    parent->addChildren(items);
}

}  // namespace

CategoryTreeWidget::CategoryTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);  // no expand buttons: a node opens when it is selected
    // Items open and close only from showSelection.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setIndentation(14);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    header()->setStretchLastSection(true);
    // The selection stays visible when the tree loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void CategoryTreeWidget::render(const views::CategoryTree& tree) {
    // An unchanged tree keeps its existing items, and only the selection is updated.
    if (!sameNodes(shown_, tree.roots()))
        rebuildItems(tree.roots());
    showSelection(tree.selectedPath());
}

void CategoryTreeWidget::rebuildItems(const std::vector<views::TreeNode>& roots) {
    setUpdatesEnabled(false);
    // These are reset before clear() deletes the items they point to.
    selectedItem_ = nullptr;
    expanded_.clear();
    clear();
    addChildren(invisibleRootItem(), roots);
    shown_ = roots;
    setUpdatesEnabled(true);
}

void CategoryTreeWidget::showSelection(const views::TreePath& path) {
    QTreeWidgetItem* item = itemAt(path);
    // Does nothing when the same item is still selected in Qt, or when there was no item before
    // and there is none now.
    if (item == selectedItem_ && (item == nullptr || item->isSelected()))
        return;
    if (selectedItem_ != nullptr)
        selectedItem_->setIcon(0, treeIcon(selectedItem_->data(0, kImageRole).toInt()));
    // A node opens when selected and closes when another is selected (its ancestors stay open).
    for (QTreeWidgetItem* open : expanded_)
        open->setExpanded(false);
    expanded_.clear();
    selectedItem_ = item;
    // Signals are blocked so that selecting from code does not report itself back as a user
    // action.
    const QSignalBlocker block(this);
    if (item == nullptr) {
        clearSelection();
        return;
    }
    item->setIcon(0, treeIcon(0));
    // Opens the item and every ancestor, and records them so the next selection can close them
    // again.
    for (QTreeWidgetItem* up = item; up != nullptr; up = up->parent()) {
        up->setExpanded(true);
        expanded_.push_back(up);
    }
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item);
}

views::TreePath CategoryTreeWidget::pathOf(const QTreeWidgetItem* item) const {
    views::TreePath path;
    // The inverse of itemAt: each level's index comes from the parent, or from the top level when
    // there is no parent.
    for (const QTreeWidgetItem* at = item; at != nullptr; at = at->parent()) {
        const QTreeWidgetItem* parent = at->parent();
        path.insert(path.begin(), parent != nullptr
                                      ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(at))
                                      : indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(at)));
    }
    return path;
}

QTreeWidgetItem* CategoryTreeWidget::itemAt(const views::TreePath& path) const {
    QTreeWidgetItem* item = nullptr;
    for (int position : path) {
        item = item == nullptr ? topLevelItem(position) : item->child(position);
        if (item == nullptr)
            return nullptr;
    }
    return item;
}

int CategoryTreeWidget::heightForRows(int rows) const {
    // Measured on a node like the tree's own: text and icon in the tree's font and style.
    QTreeWidget probe;
    probe.setFont(font());
    probe.setIconSize(iconSize());
    probe.setUniformRowHeights(true);
    auto* item = new QTreeWidgetItem(&probe, {QStringLiteral("Most Played")});
    item->setIcon(0, treeIcon(views::categoryImage(views::Category::MostPlayed)));
    // The row height is kept at least 1. For example, 5 rows of 20 pixels with a 1-pixel frame
    // give 100 + 2 + 2 = 104.
    const int row = std::max(probe.sizeHintForRow(0), 1);
    return rows * row + 2 * frameWidth() + 2;
}

void CategoryTreeWidget::mousePressEvent(QMouseEvent* event) {
    // Any button selects the node under the pointer (a right click too) before the grid follows.
    QTreeWidgetItem* item = QTreeWidget::itemAt(event->position().toPoint());
    setFocus(Qt::MouseFocusReason);
    Q_EMIT nodePressed(item != nullptr ? pathOf(item) : views::TreePath{});
    event->accept();
}

void CategoryTreeWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Swallowed, so a double click neither expands nor activates an item.
    event->accept();
}

void CategoryTreeWidget::keyPressEvent(QKeyEvent* event) {
    {
        // The base class moves the current item while signals are blocked, and the path of the new
        // current item is emitted afterwards.
        const QSignalBlocker block(this);
        QTreeWidget::keyPressEvent(event);
    }
    QTreeWidgetItem* after = currentItem();
    Q_EMIT keyPressed(after != nullptr ? pathOf(after) : views::TreePath{});
}

void CategoryTreeWidget::contextMenuEvent(QContextMenuEvent* event) {
    QPoint pos = event->globalPos();
    // A menu opened from the keyboard appears under the selected item's bottom-left corner.
    if (event->reason() != QContextMenuEvent::Mouse && selectedItem_ != nullptr)
        pos = viewport()->mapToGlobal(visualItemRect(selectedItem_).bottomLeft());
    Q_EMIT popupRequested(pos);
    event->accept();
}

}  // namespace tunarium::gui
