/*
 * Presents the core's grid to Qt views without copying it: each query converts just the needed
 * cell's UTF-8 text, and model rows sit one below grid rows through gridRow. Since the model holds
 * only references, the grid and the column layout must outlive it. Changes must be announced with
 * reload when rows change, or marksChanged when only marks do, or views keep showing stale counts
 * and cells.
 */
#include "gui/grid_model.h"

#include "gui/icons.h"

namespace tunarium::gui {

namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString qText(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

GridModel::GridModel(const views::Grid& grid, const views::ColumnLayout& layout, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), layout_(layout) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, and a hidden grid reports zero rows so every attached view shows
    // nothing.
    if (parent.isValid() || !grid_.visible())
        return 0;
    return grid_.dataRowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : views::kColumnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = gridRow(index);
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            // Column 0 shows the availability icon instead of its "1"/"0".
            if (column == 0)
                return {};
            // Only the row is shifted; model column c is grid column c, so column 0 is the
            // availability column.
            return qText(grid_.cell(column, row));
        case Qt::DecorationRole:
            if (column != 0)
                return {};
            return availabilityIcon(grid_.availabilityImage(row) == views::images::kAvailable);
        case Qt::TextAlignmentRole:
            if (column == 0)
                return int(Qt::AlignCenter);
            return int((layout_.rightAligned[column] ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        case Qt::ToolTipRole:
            if (column == 0)
                return {};
            return qText(grid_.cell(column, row));
        case kMarkedRole:
            // The delegate reads this to paint marked rows as selected, since the view's own
            // selection is turned off.
            return grid_.isMarked(row);
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= views::kColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
        case Qt::DisplayRole:
            return qText(views::kColumnCaptions[section]).trimmed();
        case Qt::ToolTipRole:
            return section == 0 ? QStringLiteral("Available") : QVariant();
        case Qt::TextAlignmentRole:
            if (section == 0)
                return int(Qt::AlignCenter);
            return int((layout_.rightAligned[section] ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        default:
            return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void GridModel::reload() {
    // An empty reset pair is enough because data is read live from the grid; it makes views drop
    // cached row counts and contents.
    beginResetModel();
    endResetModel();
}

void GridModel::marksChanged() {
    const int rows = rowCount();
    // Only the marked role is named, so views repaint without asking for sizes again; with no rows
    // there is no range to report.
    if (rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, views::kColumnCount - 1), {kMarkedRole});
}

}  // namespace tunarium::gui
