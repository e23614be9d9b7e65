// The main window's views in one object: the refresh pipeline, the grid, the tree, the find
// box, the view options, the details panel and the texts the window shows. The window renders
// this state and forwards its events to the handlers here.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/app/interaction.h"
#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/text/name_list.h"
#include "core/views/acted_on.h"
#include "core/views/columns.h"
#include "core/views/details.h"
#include "core/views/grid.h"
#include "core/views/grid_builder.h"
#include "core/views/row_marks.h"
#include "core/views/selection.h"
#include "core/views/tree.h"
#include "core/views/window_texts.h"

namespace tunarium::views {

// What changed since the window last rendered; handed over once per outermost pipeline run
// and after each handler that changes something outside a run.
struct ViewChanges {
    bool grid = false;          // rows, cells, visibility, current or top row
    bool gridPosition = false;  // only the current row moved; the rows are the same
    bool selection = false;     // selected marks
    bool tree = false;          // nodes or the selected node
    bool title = false;         // title text, or the left and right panels shown or hidden
    bool enabling = false;
    bool summary = false;   // selection summary label
    bool details = false;   // details panel rows or cover
    bool sortMenu = false;  // check mark of the "SortGridBy" menu, sort column or direction
    bool columns = false;   // widths, visibility
    bool options = false;   // the view option ticks
    bool find = false;      // find column, find text or the find box's placeholder

    bool any() const {
        return grid || gridPosition || selection || tree || title || enabling || summary ||
               details || sortMenu || columns || options || find;
    }
    void merge(const ViewChanges& o);
};

class ViewListener {
public:
    virtual ~ViewListener() = default;
    virtual void viewChanged(const ViewChanges& changes) = 0;
};

// The "View" menu ticks and the AutoCd option as the views read them.
struct ViewOptions {
    bool showOnlyAvailable = false;  // "Show Only Available Files"
    bool differentIcons = false;     // "Use Different Icons"
    bool autoSort = false;           // "Auto Sort Grid (Slower)"
    bool showDetails = true;         // "Show Details"
    bool autoCd = true;              // read by the enabling step
};

// What the configuration keeps of the views.
struct ViewSettings {
    ViewOptions options;
    ColumnLayout columns;  // columns 1 to 12 are taken; 0 and 13 keep their fixed layout
    int sortColumn = 1;
};

// The column and direction the grid's header shows as sorted.
struct SortIndicator {
    int column = 0;  // 0: none
    bool descending = false;
    friend bool operator==(const SortIndicator&, const SortIndicator&) = default;
};

class MainView : public app::Refresher {
public:
    MainView(app::Session& session, app::Interaction& ui);

    // --- wiring ---
    void setListener(ViewListener* listener) { listener_ = listener; }
    // The availability check run by the pipeline's third switch.
    void setAvailabilityCheck(std::function<void()> check) {
        checkAvailability_ = std::move(check);
    }
    // The locale's case-ignoring collation for the tree's children lists.
    void setCollation(text::Collation collation) { collation_ = std::move(collation); }
    void setFileExists(FileExists fileExists) { fileExists_ = std::move(fileExists); }

    // --- the refresh pipeline ---
    void refresh(app::RefreshSwitches switches) override;
    void updateEnabling() override;

    // --- state the window renders ---
    const Grid& grid() const { return grid_; }
    const CategoryTree& tree() const { return tree_; }
    const DetailsPanel& details() const { return details_; }
    const std::string& title() const { return title_; }
    const Enabling& enabling() const { return enabling_; }
    const std::string& summary() const { return summary_; }
    // Left (tree, details) and right (grid) panels: shown exactly when the catalog has records.
    bool panelsVisible() const { return panelsVisible_; }
    const ViewOptions& options() const { return options_; }
    const ColumnLayout& columns() const { return columns_; }
    int findColumn() const { return findColumn_; }
    const std::string& findText() const { return findText_; }
    // Greyed text for the empty find box: with "Show All" chosen the box finds nothing, and
    // says so.
    std::string findPlaceholder() const;
    const ViewFilter& lastFilter() const { return lastFilter_; }
    // The "SortGridBy" item with the check mark (1 to 12), 0 when none.
    int sortMenuChecked() const { return sortMenuChecked_; }
    // The header's sort mark, in step with the menu's check mark: the checked column, in the
    // grid's direction while the grid is sorted by it.
    SortIndicator sortIndicator() const;

    // The records a track command acts on, in grid order: the marked rows, or every row for
    // the tree popup's commands.
    std::vector<std::size_t> recordsActedOn(ActOn scope) const {
        return RecordsActedOn(grid_, scope);
    }

    // --- settings ---
    ViewSettings viewSettings() const;
    // The options, columns 1 to 12 and the sort column as the configuration gives them. Runs
    // no refresh: the next pipeline run shows them.
    void applyViewSettings(const ViewSettings& settings);

    // --- tree events ---
    // A mouse press on the tree: selects the node under the pointer (none for an empty
    // path), then refreshes unless verifica says no.
    void TreeMainMouseDown(const TreePath& pressed);
    // A key pressed on the tree, after the key moved the selection to `selected` (the node
    // selected before when the key moved nothing): the grid follows the node now highlighted,
    // unless verifica says no.
    void TreeMainKeyDown(const TreePath& selected);

    // --- find box ---
    void ComboFindChange(int line);
    void EditFindChange(std::string_view text);

    // --- "View" menu ---
    void MenuOnlyAvailableClick();
    void MenuDifferentIconsClick();
    void MenuAutoSortClick();
    void Showdetailswindow1Click();
    void MainRefreshClick() { refresh(app::kRefreshViews); }
    void MainRefreshAvailableClick() { refresh(app::kRefreshAll); }

    // --- sorting ---
    // "SortGridBy" item chosen, by its caption ("3. Title", also with an "&" marker).
    void ActionDoSortExecute(std::string_view caption);
    void sortByColumn(int column);  // ascending, with the menu's check mark
    // A click on a header cell: sorts when the header-click rule allows. Returns whether it did.
    bool headerClick(int column, int offsetInColumn, int columnWidth);
    // After a header sort, and once at start-up with the configured sort column.
    void GridMainClickSort(int column);

    // --- selection and grid events ---
    void selectRows(SelectMode mode);  // the selection commands and the tree popup's "all"
    void ActionSelectAlbumExecute();
    void GridMainRightClickCell(int row);
    // The user's marking of rows (see row_marks.h). A press and a key move make their row
    // current and end as a click does; a drag step moves the marks and the current row, and
    // its release ends as a click.
    void pressRow(int row, MarkKeys keys);
    void dragToRow(int row);
    void releaseRow();
    void moveToRow(int row, MarkKeys keys);
    // Gives one row its mark, the others keep theirs (the first row of a catalog just opened).
    void markRow(int row);
    void GridMainClick();  // the selection summary and the enabling step
    void GridMainSelectCell(int row);
    void setTopRow(int row) { grid_.setTopRow(row); }
    void PageControlChange(DetailsTab tab);
    // The user dragged a column border: false for column 0 (no resize); otherwise the width
    // is remembered for the next refill and the configuration.
    bool GridMainColumnSize(int column, int width);

    // Fills the details panel for a row; commands that changed the record shown call it too.
    // An empty grid empties the panel.
    void fillDetails(int row);
    // Brings the selection summary up to date.
    void updateSummary();

private:
    void runPipeline(app::RefreshSwitches switches);
    void runGridBuilder(bool force);
    void titleStep();
    void setViewOption(bool onlyAvailable);
    void note(const ViewChanges& c);
    void flush();
    void markedByUser();

    app::Session& session_;
    app::Interaction& ui_;
    ViewListener* listener_ = nullptr;
    std::function<void()> checkAvailability_;
    text::Collation collation_ = text::compareIgnoringCase;
    FileExists fileExists_;

    Grid grid_;
    CategoryTree tree_;
    DetailsPanel details_;
    ViewFilter lastFilter_;
    ViewOptions options_;
    ColumnLayout columns_;
    Enabling enabling_;
    std::string title_;
    std::string summary_;
    bool panelsVisible_ = false;
    int findColumn_ = 0;
    std::string findText_;
    int sortMenuChecked_ = 0;
    RowMarking marking_;

    int depth_ = 0;    // pipeline nesting: the tree builder re-enters once
    int holding_ = 0;  // a handler gathers its changes into one notice
    ViewChanges pending_;
};

}  // namespace tunarium::views
