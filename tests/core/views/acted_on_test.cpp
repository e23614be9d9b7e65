/*
 * Tests RecordsActedOn, which lists record indexes in the order the grid shows them. With
 * MarkedRows it returns only the marked rows, with AllRows every row, and it returns nothing while
 * the grid is hidden.
 */
#include "core/views/acted_on.h"

#include <gtest/gtest.h>

#include "core/views/sort.h"
#include "view_fixture.h"

namespace tunarium::views {
namespace {

TEST(RecordsActedOn, MarkedRowsInGridOrderOrEveryRow) {
    catalog::Catalog catalog;
    Grid grid{catalog};
    testing::fillGrid(catalog, grid, {{.title = "c"}, {.title = "a"}, {.title = "b"}});
    grid.setSortColumn(3);  // Title
    sortGrid(grid);         // rows now show records 1, 2, 0
    EXPECT_TRUE(RecordsActedOn(grid, ActOn::MarkedRows).empty());
    // Rows are numbered from 1, so rows 3 and 1 show records 0 and 1; the result follows row
    // order, giving 1 before 0.
    grid.setMark(3, true);
    grid.setMark(1, true);
    EXPECT_EQ(RecordsActedOn(grid, ActOn::MarkedRows), (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(RecordsActedOn(grid, ActOn::AllRows), (std::vector<std::size_t>{1, 2, 0}));
    grid.setVisible(false);  // a hidden grid shows nothing to act on
    EXPECT_TRUE(RecordsActedOn(grid, ActOn::AllRows).empty());
}

}  // namespace
}  // namespace tunarium::views
