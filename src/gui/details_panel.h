// The details panel under the tree: "File Details" (a two-column table) and "Album Cover".
#pragma once

#include <QTabWidget>
#include <QTableWidget>
#include <string>

#include "core/views/details.h"
#include "gui/cover_view.h"

namespace tunarium::gui {

class DetailsPanelWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit DetailsPanelWidget(QWidget* parent = nullptr);

    // Shows the core's panel: the rows, and the cover when its path changed.
    void render(const views::DetailsPanel& panel);

    QTableWidget* fileDetails() const { return details_; }
    CoverView* cover() const { return cover_; }

Q_SIGNALS:
    void tabChosen(tunarium::views::DetailsTab tab);

private:
    QTableWidget* details_;
    CoverView* cover_;
    std::string coverShown_;
};

}  // namespace tunarium::gui
