/*
 * Builds small catalogs for the window tests and reaches into a TMain window. makeCatalog turns
 * Track rows into numbered records. showCatalog installs a catalog and runs the view refreshes a
 * load would run. The point helpers turn 1-based grid rows, tree texts and header sections into
 * viewport coordinates for simulated mouse input. saveCatalogFile calls the core's SaveCatalog
 * through a throwaway session, a scripted interaction and a refresher that does nothing.
 */
#include "gui_fixture.h"

#include <QHeaderView>

#include "core/commands/catalog_file_commands.h"
#include "support/scripted_interaction.h"

namespace tunarium::testing {

namespace {

// Saving outside a window has no views to update, so every refresh request is ignored.
class NoRefresh : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

}  // namespace

catalog::Catalog makeCatalog(const std::vector<Track>& tracks) {
    catalog::Catalog c;
    for (const Track& t : tracks) {
        // Each file is named after its title plus ".mp3" in "/music/", which gives the paths such
        // as "/music/Waterloo.mp3" that the player tests expect.
        const std::string file = t.title + ".mp3";
        c.append(catalog::Record{t.available, t.artist, t.album, t.title, t.genre, t.year, "", file,
                                 "/music/", "CD1", "   4 KB", t.time, "0", "0", t.cover, "", ""});
    }
    // Renumbering after all the appends numbers the records in the order they were appended.
    c.RenumberRecords();
    return c;
}

void saveCatalogFile(const catalog::Catalog& catalog, const std::string& path) {
    app::Session session;
    session.catalog = catalog;
    ScriptedInteraction ui;
    NoRefresh refresher;
    commands::CatalogFileContext context{session, ui, refresher};
    // A failed save stops the whole run, so no later check reads a file that was never written.
    if (!commands::SaveCatalog(context, path))
        qFatal("could not save the test catalog");
}

void showCatalog(gui::TMain& window, catalog::Catalog catalog) {
    window.session().catalog = std::move(catalog);
    // Order matters: the kRefreshNone pass that follows needs the tree that this pass builds.
    window.view().refresh(app::kRefreshViews);
    window.view().refresh(app::kRefreshNone);  // the tree exists now: fill for "Show All"
}

QStringList columnTexts(const gui::TMain& window, int column) {
    QStringList texts;
    const gui::GridModel* model = window.gridModel();
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, column).data().toString();
    return texts;
}

std::vector<int> markedRows(gui::TMain& window) {
    return window.view().grid().markedRows();
}

QPoint gridRowPoint(const gui::TMain& window, int row) {
    const gui::GridView* grid = window.gridMain();
    // Rows are 1-based, hence row - 1. Column 3 gives a cell inside the row.
    return grid->visualRect(grid->model()->index(row - 1, 3)).center();
}

QPoint treeItemPoint(const gui::TMain& window, const std::vector<std::string>& texts) {
    const auto path = window.view().tree().find(texts);
    if (!path)
        qFatal("no such tree node");
    const gui::CategoryTreeWidget* tree = window.treeMain();
    return tree->visualItemRect(tree->itemAt(*path)).center();
}

QPoint headerPoint(const gui::TMain& window, int column) {
    const QHeaderView* header = window.gridMain()->horizontalHeader();
    // The point is the horizontal middle of the section in viewport coordinates, at half the
    // header's height.
    return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
}

}  // namespace tunarium::testing
