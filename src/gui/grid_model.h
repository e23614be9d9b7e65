// The main grid's table model: reads rows straight from the core's grid state, no copies.
#pragma once

#include <QAbstractTableModel>

#include "core/views/columns.h"
#include "core/views/grid.h"

namespace tunarium::gui {

// Model row r is grid row r + 1 (the grid's row 0 is its header, shown by the header view).
// A hidden grid offers no rows. Marked rows answer the role kMarkedRole with true.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kMarkedRole = Qt::UserRole + 1;

    GridModel(const views::Grid& grid, const views::ColumnLayout& layout,
              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The rows were replaced (refill, sort): everything is read afresh.
    void reload();
    // Marks changed, rows did not: repaint what shows.
    void marksChanged();

    static int gridRow(const QModelIndex& index) { return index.row() + 1; }

private:
    const views::Grid& grid_;
    const views::ColumnLayout& layout_;
};

}  // namespace tunarium::gui
