// Small catalogs for the window tests, and helpers to reach rows, nodes and headers.
#pragma once

#include <QPoint>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/catalog/catalog.h"
#include "gui/tmain.h"

namespace tunarium::testing {

struct Track {
    std::string available;  // "1" or "-1"
    std::string artist;
    std::string album;
    std::string title;
    std::string genre;
    std::string year;
    std::string time;
    std::string cover;
};

catalog::Catalog makeCatalog(const std::vector<Track>& tracks);

// Writes the catalog as a catalog file at `path` (through the core's SaveCatalog).
void saveCatalogFile(const catalog::Catalog& catalog, const std::string& path);

// Puts the catalog into a fresh window as a loaded catalog would arrive, without touching
// the files' availability: the views are rebuilt and the grid filled for "Show All".
void showCatalog(gui::TMain& window, catalog::Catalog catalog);

// Texts of one column of the grid, row 1 first.
QStringList columnTexts(const gui::TMain& window, int column);
// Grid rows (1-based) carrying the selected mark.
std::vector<int> markedRows(gui::TMain& window);

// Viewport points of a grid row, a tree item found by its texts, and a header section.
QPoint gridRowPoint(const gui::TMain& window, int row);
QPoint treeItemPoint(const gui::TMain& window, const std::vector<std::string>& texts);
QPoint headerPoint(const gui::TMain& window, int column);

}  // namespace tunarium::testing
