/*
 * Ties the session's catalog to the window's state. Handlers change the grid, tree, find box and
 * options, record what changed in pending_ through note, and flush hands the batch to the listener
 * in one viewChanged call. flush waits while a refresh runs (depth_) or a Hold lives (holding_),
 * so nested steps merge into one notice. refresh drives runPipeline: an optional availability
 * check, the grid build, an optional tree rebuild, then the enabling, title and summary steps.
 * Each of those last steps notes a change only when its value differs from the stored one.
 */
#include "core/views/main_view.h"

#include <filesystem>
#include <system_error>

#include "core/app/messages.h"
#include "core/views/sort.h"

namespace tunarium::views {

// Flags are OR-ed, so a change noted by either side stays noted until flush clears pending_.
void ViewChanges::merge(const ViewChanges& o) {
    grid |= o.grid;
    gridPosition |= o.gridPosition;
    selection |= o.selection;
    tree |= o.tree;
    title |= o.title;
    enabling |= o.enabling;
    summary |= o.summary;
    details |= o.details;
    sortMenu |= o.sortMenu;
    columns |= o.columns;
    options |= o.options;
    find |= o.find;
}

namespace {

bool regularFileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

// Runs a handler's work under the busy cursor, as the window's commands do.
class BusyScope {
public:
    explicit BusyScope(app::Interaction& ui) : ui_(ui) { ui_.setBusy(true); }
    // The destructor restores the cursor even when the work throws.
    ~BusyScope() { ui_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    app::Interaction& ui_;
};

// Gathers what a handler changes into one notice: the notices wait while it is held.
class Hold {
public:
    // holding_ counts live Holds; flush returns early while any exists.
    explicit Hold(int& count) : count_(count) { ++count_; }
    ~Hold() { --count_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    int& count_;
};

}  // namespace

MainView::MainView(app::Session& session, app::Interaction& ui)
    : session_(session), ui_(ui), fileExists_(regularFileExists), grid_(session.catalog) {
    enabling_ = computeEnabling(grid_, options_.autoCd);
    titleStep();
    updateSummary();
    // Anything the constructor noted and did not flush is discarded.
    pending_ = {};
}

void MainView::note(const ViewChanges& c) {
    pending_.merge(c);
}

void MainView::flush() {
    // A nested call leaves pending_ intact; the outermost refresh or the last released Hold
    // flushes it.
    if (depth_ > 0 || holding_ > 0 || !pending_.any())
        return;
    // pending_ is copied and cleared before the listener runs, so changes noted from inside
    // viewChanged start a fresh batch.
    const ViewChanges changes = pending_;
    pending_ = {};
    if (listener_ != nullptr)
        listener_->viewChanged(changes);
}

void MainView::refresh(app::RefreshSwitches switches) {
    ++depth_;
    try {
        runPipeline(switches);
    } catch (...) {
        --depth_;
        ui_.setStatus(app::Message(app::kMsgIdle));
        ui_.setBusy(false);
        throw;
    }
    --depth_;
    flush();
}

void MainView::runPipeline(app::RefreshSwitches switches) {
    ui_.setBusy(true);
    ui_.setStatus(app::Message(app::kMsgUpdating));

    if (switches.checkAvailability && checkAvailability_) {
        checkAvailability_();
        note({.grid = true, .details = true});  // icons and paths may have changed
    }

    // The grid is built from the tree's current selection before any tree rebuild below.
    runGridBuilder(switches.forceGridRefill);

    if (switches.rebuildTree) {
        const bool selectionLost = buildTree(tree_, session_.catalog, session_.playlistNames,
                                             session_.diskNames, collation_);
        note({.tree = true});
        // The one re-entry: the grid follows "Show All" when the selected node is gone.
        if (selectionLost && depth_ == 1)
            refresh(app::kRefreshNone);
    }

    updateEnabling();
    titleStep();
    updateSummary();

    ui_.setStatus(app::Message(app::kMsgIdle));
    ui_.setBusy(false);
}

void MainView::runGridBuilder(bool force) {
    GridBuildInput input;
    input.node = tree_.selectedRef();
    input.findColumn = findColumn_;
    input.findText = findText_;
    input.onlyAvailable = options_.showOnlyAvailable;
    input.force = force;
    input.autoSort = options_.autoSort;
    if (buildGrid(grid_, lastFilter_, input, session_.playlistNames) == GridBuildResult::Skipped) {
        // A catalog emptied (New) leaves the rows alone; the panel must not keep a record.
        if (grid_.GridIsEmpty())
            fillDetails(grid_.currentRow());
        return;
    }
    note({.grid = true, .selection = true, .sortMenu = true, .columns = true});
    fillDetails(grid_.currentRow());
}

void MainView::updateEnabling() {
    const Enabling e = computeEnabling(grid_, options_.autoCd);
    // Enabling is noted only when the computed state differs from the stored one.
    if (!(e == enabling_)) {
        enabling_ = e;
        note({.enabling = true});
    }
    flush();
}

void MainView::titleStep() {
    const bool panels = !session_.catalog.empty();
    std::string title = titleText(session_.currentFileName, grid_);
    // panelsVisible_ follows whether the catalog holds any record; a change in it or in the title
    // text notes the title.
    if (panels != panelsVisible_ || title != title_) {
        panelsVisible_ = panels;
        title_ = std::move(title);
        note({.title = true});
    }
}

void MainView::updateSummary() {
    // Shown while the right panel and the grid are both visible or both hidden.
    std::string summary = selectionSummary(grid_, panelsVisible_ == grid_.visible());
    if (summary != summary_) {
        summary_ = std::move(summary);
        note({.summary = true});
    }
    flush();
}

void MainView::fillDetails(int row) {
    if (FillDetails(details_, grid_, row, fileExists_))
        note({.details = true});
    flush();
}

// --- tree ---

void MainView::TreeMainMouseDown(const TreePath& pressed) {
    // An empty path keeps the current selection.
    if (!pressed.empty()) {
        tree_.select(pressed);
        note({.tree = true});
    }
    // When tree_.verifica() is true the views are refreshed; otherwise only the noted tree change
    // is flushed.
    if (tree_.verifica())
        refresh(app::kRefreshNone);
    else
        flush();
}

void MainView::TreeMainKeyDown(const TreePath& selected) {
    // Selecting the already selected path notes nothing.
    if (!selected.empty() && selected != tree_.selectedPath()) {
        tree_.select(selected);
        note({.tree = true});
    }
    if (tree_.verifica())
        refresh(app::kRefreshNone);
    else
        flush();
}

// --- find box ---

std::string MainView::findPlaceholder() const {
    return findColumn_ == 0 ? "Choose a column to find in" : "Text to find";
}

void MainView::ComboFindChange(int line) {
    findColumn_ = line;
    note({.find = true});
    // buildGrid clears the find text when the column is 0, so typing before choosing a column
    // leaves the filter, and the grid, unchanged.
    refresh(app::kRefreshNone);
}

void MainView::EditFindChange(std::string_view text) {
    findText_ = text;
    note({.find = true});
    refresh(app::kRefreshNone);
}

// --- settings ---

ViewSettings MainView::viewSettings() const {
    return ViewSettings{options_, columns_, grid_.sortColumn()};
}

void MainView::applyViewSettings(const ViewSettings& settings) {
    options_ = settings.options;
    // Only columns 1 to 12 are copied; column 0 keeps its width and visibility.
    for (int c = 1; c <= 12; ++c) {
        const auto i = static_cast<std::size_t>(c);
        columns_.widths[i] = settings.columns.widths[i];
        columns_.visible[i] = settings.columns.visible[i];
    }
    // Only the sort column is set: the grid is not re-sorted and the descending flag stays as it
    // was.
    grid_.setSortColumn(settings.sortColumn);
    note({.sortMenu = true, .columns = true, .options = true});
    flush();
}

// --- "View" menu ---

void MainView::setViewOption(bool onlyAvailable) {
    options_.showOnlyAvailable = onlyAvailable;
    // The two menu options are kept mutually exclusive.
    options_.differentIcons = !onlyAvailable;
    note({.options = true});
    refresh(app::kRefreshViews);
}

void MainView::MenuOnlyAvailableClick() {
    setViewOption(true);
}
void MainView::MenuDifferentIconsClick() {
    setViewOption(false);
}

void MainView::MenuAutoSortClick() {
    options_.autoSort = !options_.autoSort;
    note({.options = true});
    // Turning auto-sort off leaves the current order as it is.
    if (options_.autoSort) {
        sortGrid(grid_);
        note({.grid = true, .selection = true});
        fillDetails(grid_.currentRow());
    }
    flush();
}

void MainView::Showdetailswindow1Click() {
    options_.showDetails = !options_.showDetails;
    note({.options = true});
    flush();
}

// --- sorting ---

void MainView::ActionDoSortExecute(std::string_view caption) {
    if (const auto column = sortColumnOfCaption(caption))
        sortByColumn(*column);
}

void MainView::sortByColumn(int column) {
    if (column < 0 || column >= kColumnCount)
        return;
    // A sort from the menu is always ascending.
    grid_.setSortDescending(false);
    grid_.setSortColumn(column);
    // Column 0 is sortable but checks no menu line.
    sortMenuChecked_ = column >= 1 && column <= 12 ? column : 0;
    sortGrid(grid_);
    note({.grid = true, .selection = true, .sortMenu = true});
    fillDetails(grid_.currentRow());
}

bool MainView::headerClick(int column, int offsetInColumn, int columnWidth) {
    const auto order = headerClickSort(column, offsetInColumn, columnWidth, grid_.dataRowCount(),
                                       SortOrder{grid_.sortColumn(), grid_.sortDescending()});
    if (!order)
        return false;
    grid_.setSortColumn(order->column);
    grid_.setSortDescending(order->descending);
    sortGrid(grid_);
    note({.grid = true, .selection = true});
    // GridMainClickSort flushes the grid notice together with the menu check; fillDetails then
    // sends any details change as a separate notice.
    GridMainClickSort(order->column);
    fillDetails(grid_.currentRow());
    return true;
}

SortIndicator MainView::sortIndicator() const {
    if (sortMenuChecked_ == 0)
        return {};
    // The indicator shows descending only while the checked column is still the grid's sort
    // column.
    return {sortMenuChecked_, grid_.sortColumn() == sortMenuChecked_ && grid_.sortDescending()};
}

void MainView::GridMainClickSort(int column) {
    sortMenuChecked_ = column >= 1 && column <= 12 ? column : 0;
    note({.sortMenu = true});
    flush();
}

// --- selection and grid events ---

void MainView::selectRows(SelectMode mode) {
    {
        // The busy cursor ends before updateSummary, whose flush sends the selection notice.
        const BusyScope busy(ui_);
        SelectRows(grid_, mode);
        note({.selection = true});
    }
    updateSummary();
}

void MainView::ActionSelectAlbumExecute() {
    {
        const BusyScope busy(ui_);
        SelectMarkedAlbums(grid_);
        note({.selection = true});
    }
    updateSummary();
}

void MainView::GridMainRightClickCell(int row) {
    RightClickRow(grid_, row);
    note({.selection = true});
    updateSummary();
}

void MainView::markedByUser() {
    // One notice for the marks, the current row, the details, the summary and the enabling.
    {
        // Inside the Hold, the flushes in fillDetails and GridMainClick wait, so a single notice
        // follows.
        const Hold hold(holding_);
        note({.gridPosition = true, .selection = true});
        fillDetails(grid_.currentRow());
        GridMainClick();
    }
    flush();
}

void MainView::pressRow(int row, MarkKeys keys) {
    if (marking_.press(grid_, row, keys))
        markedByUser();
}

void MainView::dragToRow(int row) {
    if (marking_.dragTo(grid_, row)) {
        note({.gridPosition = true, .selection = true});
        // fillDetails flushes the noted position and selection together with any details change.
        fillDetails(grid_.currentRow());
    }
}

void MainView::releaseRow() {
    if (marking_.release(grid_))
        GridMainClick();
}

void MainView::moveToRow(int row, MarkKeys keys) {
    if (marking_.keyMove(grid_, row, keys))
        markedByUser();
}

void MainView::markRow(int row) {
    // Marking a row this way leaves the anchor and the current row alone.
    grid_.setMark(row, true);
    GridMainClick();
}

void MainView::GridMainClick() {
    {
        const Hold hold(holding_);
        note({.selection = true});
        updateSummary();
        updateEnabling();
    }
    flush();
}

void MainView::GridMainSelectCell(int row) {
    if (row != grid_.currentRow()) {
        grid_.setCurrentRow(row);
        note({.gridPosition = true});
    }
    // The details are refilled even when the row is unchanged, because FillDetails itself reports
    // whether anything changed.
    fillDetails(row);
}

void MainView::PageControlChange(DetailsTab tab) {
    details_.tab = tab;
    // The tab switch itself changes what is shown, so details are noted even when FillDetails
    // writes nothing.
    note({.details = true});
    fillDetails(grid_.currentRow());
}

bool MainView::GridMainColumnSize(int column, int width) {
    // Column 0 and columns past the last one are rejected and report false.
    if (column <= 0 || column >= kColumnCount)
        return false;
    columns_.widths[static_cast<std::size_t>(column)] = width;
    note({.columns = true});
    flush();
    return true;
}

}  // namespace tunarium::views
