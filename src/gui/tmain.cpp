/*
 * Builds the main window and wires it to the core's view. setUp creates the tree, grid, menus,
 * toolbar and central zone. It hands the status bar and busy widgets to the shared interaction and
 * connects widget signals to view() calls. It then reads the configuration, opens the startup
 * files and renders everything. The core reports changes through viewChanged, which redraws only
 * the flagged parts while rendering_ is set, so handlers that forward widget changes to the core
 * ignore what the window itself just drew. Settings are stored from the window before the
 * preferences dialog and before closing.
 */
#include "gui/tmain.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include "core/commands/file_commands.h"
#include "core/commands/scan_command.h"
#include "core/commands/view_settings.h"
#include "core/commands/window_lifecycle.h"
#include "core/settings/preferences.h"
#include "gui/dialogs/tabout.h"
#include "gui/dialogs/tpreferences.h"
#include "gui/export_actions.h"
#include "gui/help_actions.h"
#include "gui/scan_progress_interaction.h"
#include "gui/window_geometry.h"

namespace tunarium::gui {

namespace {

// The length is passed, so the view needs no terminating null and may hold embedded nulls.
QString qText(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QStringList chooserItems() {
    QStringList items;
    for (const std::string& item : views::findChooserItems())
        items << qText(item);
    return items;
}

// A caption label that fills the area it stands for ("No records in database", "Nothing to show").
QLabel* captionPanel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    // The caption takes the disabled text colour and a font a quarter larger, so it reads as a
    // placeholder rather than as data.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
    label->setPalette(p);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    label->setFont(f);
    return label;
}

// Only Ctrl and Shift reach the core; Alt and any other modifiers are dropped.
views::MarkKeys markKeys(Qt::KeyboardModifiers modifiers) {
    return {.ctrl = modifiers.testFlag(Qt::ControlModifier),
            .shift = modifiers.testFlag(Qt::ShiftModifier)};
}

// QString::toStdString gives UTF-8, matching what qText reads back.
std::vector<std::string> stdStrings(const QStringList& list) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& item : list)
        out.push_back(item.toStdString());
    return out;
}

}  // namespace

// Uses a ProgramState owned elsewhere and leaves ownState_ empty, so the caller must keep state
// alive for as long as the window exists.
TMain::TMain(ProgramState& state, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), state_(state), context_(state.context) {
    setUp(arguments);
}

TMain::TMain(const QStringList& arguments, QWidget* parent)
    : TMain(arguments, TMainSetup::system(), parent) {}

TMain::TMain(const QStringList& arguments, TMainSetup setup, QWidget* parent)
    : TMain(std::make_unique<ProgramState>(std::move(setup)), arguments, parent) {}

// state_ binds to the object ownState_ now holds, so ownState_ has to be initialised first; the
// member order in the class decides this.
TMain::TMain(std::unique_ptr<ProgramState> owned, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent),
      ownState_(std::move(owned)),
      state_(*ownState_),
      context_(state_.context) {
    setUp(arguments);
}

void TMain::setUp(const QStringList& arguments) {
    // A first size so the widgets built below have room; readConfiguration resizes again once
    // settings are known.
    resize(firstWindowSize(*this));
    setMinimumSize(640, 480);
    // Boxes raised while the window is still being built, such as by the configuration read,
    // already stand over this window.
    state_.ui.setDialogParent(this);

    // The tree and grid exist before the menus because buildMenus takes both.
    treeMain_ = new CategoryTreeWidget;
    gridMain_ = new GridView;
    buildMenus(this, gridMain_, treeMain_, actions_, views::sortMenuItems());
    disableCommandsNotBuilt(this, actions_);
    toolbar_ = buildToolbar(this, actions_, chooserItems());
    buildCentralZone();
    statusBar()->setSizeGripEnabled(true);

    state_.ui.setStatusBar(statusBar());
    // The tree and grid are the widgets that show the busy cursor during long work.
    state_.ui.setBusyWidgets({treeMain_, gridMain_});
    // From here on the core's changes arrive in viewChanged; the destructor removes this listener
    // again.
    view().setListener(this);

    connectCommands();
    editActions_ = new EditActions(context_, actions_, this);
    connectGrid();
    connectTree();
    connectFind();

    // The settings reach the view before startupOpening, so a file opened from the command line
    // uses them, and renderAll then draws every part once.
    readConfiguration();
    // The "SortGridBy" menu shows the grid's configured sort column from the start.
    view().GridMainClickSort(view().grid().sortColumn());
    startupOpening(arguments);
    renderAll();
    // The About window is made once, right after the window, and reads its texts now.
    about_ = new TAboutForm(state_.dataFolder, *state_.shellOpener, this);
    connectExportCommands(*this);
    connectHelpCommands(*this);
}

// Keeps the core from calling viewChanged on a window that is being destroyed.
TMain::~TMain() {
    view().setListener(nullptr);
}

void TMain::buildCentralZone() {
    // Page 0 of the zone is the empty-database caption and page 1 the splitter; renderTitle
    // switches between them by index.
    zone_ = new QStackedWidget(this);
    zone_->setObjectName(QStringLiteral("zonadatabase"));
    zone_->addWidget(captionPanel(QStringLiteral("No records in database"), zone_));

    splitterMain_ = new QSplitter(Qt::Horizontal, zone_);
    splitterMain_->setChildrenCollapsible(false);
    splitterMain_->setHandleWidth(5);

    // Left: the tree above its splitter above the details panel. The 50-pixel limits of
    // both splitters come from the panels' minimum sizes.
    panelMainLeft_ = new QSplitter(Qt::Vertical, splitterMain_);
    panelMainLeft_->setChildrenCollapsible(false);
    panelMainLeft_->setMinimumWidth(50);
    panelMainLeft_->setHandleWidth(5);
    treeMain_->setParent(panelMainLeft_);
    treeMain_->setMinimumHeight(50);
    panelMainLeft_->addWidget(treeMain_);
    panelDetails_ = new QWidget(panelMainLeft_);
    panelDetails_->setMinimumHeight(50);
    panelDetails_->setAutoFillBackground(true);
    auto* detailsLayout = new QVBoxLayout(panelDetails_);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    pageControl_ = new DetailsPanelWidget(panelDetails_);
    detailsLayout->addWidget(pageControl_);
    panelMainLeft_->addWidget(panelDetails_);
    // When the window grows the tree gets the room; the details keep their height.
    panelMainLeft_->setStretchFactor(0, 1);
    panelMainLeft_->setStretchFactor(1, 0);

    // Page 0 of the right panel is the "Nothing to show" caption and page 1 the grid;
    // renderGridRows picks one.
    rightPanel_ = new QStackedWidget(splitterMain_);
    rightPanel_->setMinimumWidth(50);
    rightPanel_->addWidget(captionPanel(QStringLiteral("Nothing to show"), rightPanel_));
    gridMain_->setParent(rightPanel_);
    rightPanel_->addWidget(gridMain_);

    splitterMain_->addWidget(panelMainLeft_);
    splitterMain_->addWidget(rightPanel_);
    // The grid takes any extra width, while the left side keeps its width as the window grows.
    splitterMain_->setStretchFactor(0, 0);
    splitterMain_->setStretchFactor(1, 1);
    zone_->addWidget(splitterMain_);
    setCentralWidget(zone_);

    // The model reads the view's grid and column layout in place; reload and marksChanged tell it
    // when they have changed.
    gridModel_ = new GridModel(view().grid(), view().columns(), this);
    gridMain_->setModel(gridModel_);
    // Rows are the font height plus 4, but never under 18 pixels: a 16-pixel font gives 20, a
    // 12-pixel font gives 18.
    const int rowHeight = std::max(18, gridMain_->fontMetrics().height() + 4);
    gridMain_->verticalHeader()->setDefaultSectionSize(rowHeight);
    gridMain_->setIconSize(QSize(16, 16));
}

void TMain::connectCommands() {
    MainActions& a = actions_;
    // Quit goes through close(), so closeEvent asks the save question and writes the configuration
    // as for any other close.
    connect(a.quit, &QAction::triggered, this, &QWidget::close);
    connect(a.fileNew, &QAction::triggered, this, &TMain::ActionNewExecute);
    connect(a.fileOpen, &QAction::triggered, this, &TMain::ActionLoadExecute);
    connect(a.fileSave, &QAction::triggered, this, &TMain::ActionSaveExecute);
    connect(a.fileSaveAs, &QAction::triggered, this, &TMain::SaveasClick);
    connect(a.scan, &QAction::triggered, this, &TMain::ActionScanExecute);
    connect(a.options, &QAction::triggered, this, &TMain::OptionsClick);
    connect(a.refreshWindows, &QAction::triggered, this, [this] { view().MainRefreshClick(); });
    connect(a.refreshAvailability, &QAction::triggered, this,
            [this] { view().MainRefreshAvailableClick(); });
    connect(a.onlyAvailable, &QAction::triggered, this,
            [this] { view().MenuOnlyAvailableClick(); });
    connect(a.differentIcons, &QAction::triggered, this,
            [this] { view().MenuDifferentIconsClick(); });
    connect(a.autoSort, &QAction::triggered, this, [this] { view().MenuAutoSortClick(); });
    connect(a.showDetails, &QAction::triggered, this, [this] { view().Showdetailswindow1Click(); });
    // Each sort item hands its caption to the core, while renderSortMenu later ticks items by the
    // number in their data().
    for (QAction* item : a.sortItems)
        connect(item, &QAction::triggered, this,
                [this, item] { view().ActionDoSortExecute(item->text().toStdString()); });

    connect(a.selectAll, &QAction::triggered, this,
            [this] { view().selectRows(views::SelectMode::All); });
    connect(a.selectInverse, &QAction::triggered, this,
            [this] { view().selectRows(views::SelectMode::Inverse); });
    connect(a.selectAvailable, &QAction::triggered, this,
            [this] { view().selectRows(views::SelectMode::Available); });
    connect(a.selectAlbum, &QAction::triggered, this,
            [this] { view().ActionSelectAlbumExecute(); });

    players_.connectTo(this, a);
    playlistMenus_.connectTo(this, a);
    // The other commands stay disabled (disableCommandsNotBuilt) until their workers arrive.
}

void TMain::connectGrid() {
    // Presses, drags, releases and key moves go to the core, which decides the marks and calls
    // back through viewChanged.
    connect(gridMain_, &GridView::rowPressed, this,
            [this](int row, Qt::KeyboardModifiers keys) { view().pressRow(row, markKeys(keys)); });
    connect(gridMain_, &GridView::rowDragged, this, [this](int row) { view().dragToRow(row); });
    connect(gridMain_, &GridView::rowReleased, this, [this] { view().releaseRow(); });
    connect(gridMain_, &GridView::rowKeyMoved, this,
            [this](int row, Qt::KeyboardModifiers keys) { view().moveToRow(row, markKeys(keys)); });
    // A current-row change made while rendering comes from the core itself and is not sent back to
    // it.
    connect(gridMain_, &GridView::currentRowChanged, this, [this](int row) {
        if (!rendering_)
            view().GridMainSelectCell(row);
    });
    connect(gridMain_, &GridView::rowActivated, this, [this](int) { ActionPlayExecute(); });
    connect(gridMain_, &GridView::rowRightClicked, this, [this](int row, const QPoint& pos) {
        // A right click on a data row makes it the core's cell first; on row 0 or below only the
        // menu opens.
        if (row > 0)
            view().GridMainRightClickCell(row);
        actions_.gridPopup->popup(pos);
    });
    // The scroll bar counts from 0 and the core's rows from 1, so value 0 is top row 1. The scroll
    // bar is not blocked during rendering, hence the rendering_ check.
    connect(gridMain_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!rendering_)
            view().setTopRow(value + 1);
    });
    connect(
        gridMain_->gridHeader(), &GridHeader::sectionClickedAt, this,
        [this](int column, int offset, int width) { view().headerClick(column, offset, width); });
    connect(gridMain_->gridHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                // renderColumns' own resizes and hidden sections of zero width never reach the
                // core. When the core refuses a width, the stored widths are drawn again.
                if (applyingColumns_ || rendering_ || width <= 0)
                    return;
                if (!view().GridMainColumnSize(column, width))
                    renderColumns();
            });
    connect(pageControl_, &DetailsPanelWidget::tabChosen, this, [this](views::DetailsTab tab) {
        if (!rendering_)
            view().PageControlChange(tab);
    });
}

void TMain::connectTree() {
    connect(treeMain_, &CategoryTreeWidget::nodePressed, this,
            [this](const views::TreePath& path) { view().TreeMainMouseDown(path); });
    connect(treeMain_, &CategoryTreeWidget::keyPressed, this,
            [this](const views::TreePath& selected) { view().TreeMainKeyDown(selected); });
    connect(treeMain_, &CategoryTreeWidget::popupRequested, this,
            [this](const QPoint& pos) { actions_.treePopup->popup(pos); });
}

void TMain::connectFind() {
    // The combo box and the find text are not blocked during rendering, so renderFind's updates
    // would echo back without the rendering_ check.
    connect(toolbar_.comboFind, &QComboBox::currentIndexChanged, this, [this](int line) {
        if (!rendering_)
            view().ComboFindChange(line);
    });
    connect(toolbar_.editFind, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!rendering_)
            view().EditFindChange(text.toStdString());
    });
    // Ctrl+F takes the keyboard to the find text from anywhere in the window.
    auto* focusFind = new QAction(this);
    focusFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(focusFind);
    connect(focusFind, &QAction::triggered, this, [this] {
        toolbar_.editFind->setFocus(Qt::ShortcutFocusReason);
        toolbar_.editFind->selectAll();
    });
}

void TMain::readConfiguration() {
    settings::Settings& settings = state_.settings;
    // Without a configuration path the read is skipped and the status stays Missing for
    // fitFirstStartLayout.
    settings::ReadStatus status = settings::ReadStatus::Missing;
    if (!context_.configurationFile.empty())
        status =
            commands::readStartupConfiguration(state_.ui, context_.configurationFile, settings);
    commands::fitFirstStartLayout(status, firstStartMeasures(), settings);
    commands::applySettingsToView(settings, view());
    // Where the screen has room, a first window shows every column beside the tree; stored
    // bounds replace this size.
    resize(firstWindowSize(*this, QSize(widthShowingEveryColumn(), 700)));
    applyWindowSettings(settings, *this);
    // Panel sizes set here are only the splitters' guess; showEvent applies them again once the
    // window has its real size.
    applyPanelSettings(settings, {panelMainLeft_, splitterMain_});
}

commands::FirstStartMeasures TMain::firstStartMeasures() const {
    // The lambdas capture the font metrics and margins by value, so they stay valid after this
    // function returns.
    commands::FirstStartMeasures m;
    const QFontMetrics header = gridMain_->horizontalHeader()->fontMetrics();
    const QFontMetrics cells = gridMain_->fontMetrics();
    // The cell margin is the focus-frame margin plus one, on each side; cellWidth adds 4 pixels
    // more.
    const int margin = 2 * (gridMain_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // A header caption leaves room for the sort mark beside it.
    const int sortMark = gridMain_->style()->pixelMetric(QStyle::PM_HeaderMarkSize) +
                         gridMain_->style()->pixelMetric(QStyle::PM_HeaderMargin) * 3;
    m.captionWidth = [header, sortMark](std::string_view text) {
        return header.horizontalAdvance(qText(text)) + sortMark;
    };
    m.cellWidth = [cells, margin](std::string_view text) {
        return cells.horizontalAdvance(qText(text)) + margin + 4;
    };
    // The tree height fits every category row, so the first layout shows them all.
    m.treeHeight = treeMain_->heightForRows(views::kCategoryCount);
    return m;
}

// Visible column widths, plus the scroll bar, both frame edges, the stored left panel width and
// the splitter handle. For example, columns of 600, a 16-pixel scroll bar, a 1-pixel frame, a
// 200-pixel left panel and a 5-pixel handle give 823.
int TMain::widthShowingEveryColumn() const {
    int columns = 0;
    const views::ColumnLayout& layout = view().columns();
    for (int c = 0; c < views::kColumnCount; ++c)
        if (layout.visible[static_cast<std::size_t>(c)])
            columns += layout.widths[static_cast<std::size_t>(c)];
    const int grid =
        columns + gridMain_->verticalScrollBar()->sizeHint().width() + 2 * gridMain_->frameWidth();
    return state_.settings.PanelMainLeft + splitterMain_->handleWidth() + grid;
}

void TMain::storeInSettings() {
    // View, window geometry and panel sizes go into the in-memory settings; writing them to a file
    // is left to the callers.
    commands::storeViewInSettings(view(), state_.settings);
    storeWindowSettings(*this, state_.settings);
    storePanelSettings({panelMainLeft_, splitterMain_}, state_.settings);
}

void TMain::startupOpening(const QStringList& arguments) {
    commands::StartupOpeningInput input = commands::startupOpeningInput(
        state_.settings, stdStrings(arguments), QDir::currentPath().toStdString());
    // The opening marks grid row 1 through this callback, so the core needs no reference to the
    // window.
    input.markFirstGridRow = [this] { view().markRow(1); };
    commands::StartupOpening(context_.files, input);
}

// FormCloseQuery: the save question, then the configuration written whatever the answer.
void TMain::closeEvent(QCloseEvent* event) {
    // Stored first, so the configuration FormCloseQuery writes holds the window as it is at
    // closing.
    storeInSettings();
    const commands::CloseQueryResult result =
        commands::FormCloseQuery(context_.files, state_.settings, context_.configurationFile);
    if (result.mayClose)
        event->accept();
    else
        event->ignore();
}

void TMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show applies the stored panel sizes; later shows, such as after a minimise,
    // keep the user's sizes.
    if (panelsSized_)
        return;
    // Until the window is laid out at its real size the splitters only guess; give the
    // panels their stored sizes once they have room.
    panelsSized_ = true;
    applyPanelSettings(state_.settings, {panelMainLeft_, splitterMain_});
}

void TMain::ActionNewExecute() {
    commands::ActionNewExecute(context_.files);
}

void TMain::ActionLoadExecute() {
    commands::ActionLoadExecute(context_.files);
}

void TMain::ActionSaveExecute() {
    commands::ActionSaveExecute(context_.files);
}

void TMain::SaveasClick() {
    commands::SaveasClick(context_.files);
}

void TMain::ActionScanExecute() {
    // The scan reports its progress through a wrapper that keeps the status line cheap.
    ScanProgressInteraction progress(state_.ui);
    commands::ScanCommandContext scan{context_.session,       progress,
                                      context_.view,          context_.mp3Info,
                                      context_.volumes,       context_.disableRecursion,
                                      commands::homeFolder(), context_.timeSeparator};
    commands::ActionScanExecute(scan);
}

void TMain::OptionsClick() {
    // Stored before the dialog opens, so preferencesOf sees the window's current values.
    storeInSettings();
    const std::optional<settings::Preferences> chosen =
        TPreferences::run(this, settings::preferencesOf(state_.settings));
    if (!chosen)
        return;
    // The file written at once holds the window as it is now, besides the dialog's values.
    storeInSettings();
    commands::OptionsConfirmed(*chosen, state_.settings, view(), state_.ui,
                               context_.configurationFile);
}

// Double click and Enter on the grid: Play of the marked rows.
void TMain::ActionPlayExecute() {
    players_.ActionPlayExecute();
}

// --- rendering the core's state ---

void TMain::viewChanged(const views::ViewChanges& c) {
    // The old flag is restored rather than cleared, so a viewChanged nested inside rendering
    // leaves rendering_ set for the outer call.
    const bool wasRendering = rendering_;
    rendering_ = true;
    // Blocks the grid's own signals for the whole render. The scroll bar, header and find widgets
    // are separate objects, hence the rendering_ checks in their handlers.
    const QSignalBlocker blockGrid(gridMain_);
    // A full grid render also covers the position, the columns and the marks, so those branches
    // are skipped when grid is set.
    if (c.grid)
        renderGridRows();
    else if (c.gridPosition)
        renderCurrentRow();
    if (c.columns && !c.grid)
        renderColumns();
    if (c.selection && !c.grid)
        gridModel_->marksChanged();
    if (c.sortMenu)
        renderSortMenu();
    if (c.tree)
        treeMain_->render(view().tree());
    if (c.details)
        pageControl_->render(view().details());
    if (c.find)
        renderFind();
    if (c.enabling)
        renderEnabling();
    if (c.options)
        renderOptions();
    if (c.title)
        renderTitle();
    if (c.summary)
        toolbar_.labelInfo->setText(qText(view().summary()));
    rendering_ = wasRendering;
}

void TMain::renderGridRows() {
    gridModel_->reload();
    renderColumns();
    // Page 0 is the caption panel, shown when the core reports the grid as not visible.
    rightPanel_->setCurrentWidget(view().grid().visible() ? static_cast<QWidget*>(gridMain_)
                                                          : rightPanel_->widget(0));
    // The details tab control shows only while the grid has rows.
    pageControl_->setVisible(view().grid().visible());
    // Without rows the details area takes the base colour, matching the caption panels.
    panelDetails_->setBackgroundRole(view().grid().visible() ? QPalette::Button : QPalette::Base);
    renderGridPosition();
}

// The core's rows are clamped to 1..dataRowCount: on a 5-row grid a current row of 0 becomes 1 and
// 9 becomes 5. An empty grid is left as it is.
void TMain::renderGridPosition() {
    const views::Grid& grid = view().grid();
    if (grid.dataRowCount() == 0)
        return;
    gridMain_->setCurrentGridRow(std::clamp(grid.currentRow(), 1, grid.dataRowCount()));
    gridMain_->setTopGridRow(std::clamp(grid.topRow(), 1, grid.dataRowCount()));
}

void TMain::renderCurrentRow() {
    const views::Grid& grid = view().grid();
    if (grid.dataRowCount() == 0)
        return;
    // Making the row current scrolls it into view; the core learns the new top row.
    gridMain_->setCurrentGridRow(std::clamp(grid.currentRow(), 1, grid.dataRowCount()));
    gridMain_->viewport()->update();
    // The scroll bar handler ignores changes while rendering, so the top row the scroll produced
    // is passed to the core here directly.
    view().setTopRow(gridMain_->topGridRow());
}

void TMain::renderColumns() {
    // Raised while the header is being changed, so sectionResized does not send these widths back
    // to the core.
    applyingColumns_ = true;
    QHeaderView* header = gridMain_->horizontalHeader();
    const views::ColumnLayout& layout = view().columns();
    for (int c = 0; c < views::kColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        header->setSectionHidden(c, !layout.visible[i]);
        // A section is resized only when its size differs, which avoids needless resize signals
        // and repaints.
        if (layout.visible[i] && header->sectionSize(c) != layout.widths[i])
            header->resizeSection(c, layout.widths[i]);
    }
    header->setSectionResizeMode(0, QHeaderView::Fixed);  // the availability column keeps its width
    renderSortMenu();
    applyingColumns_ = false;
}

void TMain::renderSortMenu() {
    // Sort items are ticked by the number in their data(), not by their caption.
    const int checked = view().sortMenuChecked();
    for (QAction* item : actions_.sortItems)
        item->setChecked(item->data().toInt() == checked);
    const views::SortIndicator indicator = view().sortIndicator();
    // Column 0 means no sort mark, which the header takes as -1.
    gridMain_->horizontalHeader()->setSortIndicator(
        indicator.column == 0 ? -1 : indicator.column,
        indicator.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TMain::renderEnabling() {
    const views::Enabling& e = view().enabling();
    actions_.fileCheckMenu->menuAction()->setEnabled(e.fileCheckMenu);
    actions_.refreshAvailability->setEnabled(e.refreshAvailability);
    actions_.fileSaveAs->setEnabled(e.saveAs);
    actions_.exportDiskInfo->setEnabled(e.exportDiskInfo);
    treeMain_->setEnabled(e.tree);
    toolbar_.comboFind->setEnabled(e.findColumnChooser);
    toolbar_.labelFind->setEnabled(e.findLabel);
    toolbar_.editFind->setEnabled(e.findText);
    actions_.exportGridMenu->menuAction()->setEnabled(e.exportGridMenu);
    gridMain_->setEnabled(e.grid);
    // The disc watcher is switched on and off together with the commands, from the same enabling
    // state.
    state_.mediaWatcher->setEnabled(e.cdNotifications);
}

void TMain::renderOptions() {
    const views::ViewOptions& o = view().options();
    actions_.onlyAvailable->setChecked(o.showOnlyAvailable);
    actions_.differentIcons->setChecked(o.differentIcons);
    actions_.autoSort->setChecked(o.autoSort);
    actions_.showDetails->setChecked(o.showDetails);
    // The details panel and the splitter above it show exactly when "Show Details" is ticked.
    panelDetails_->setVisible(o.showDetails);
}

void TMain::renderTitle() {
    setWindowTitle(qText(view().title()));
    // Index 1 is the splitter with the tree and the grid; 0 is the empty-database caption.
    zone_->setCurrentIndex(view().panelsVisible() ? 1 : 0);
}

void TMain::renderFind() {
    // Only values that differ are written, so a text the user is typing keeps its cursor and
    // selection, which setText would reset.
    if (toolbar_.comboFind->currentIndex() != view().findColumn())
        toolbar_.comboFind->setCurrentIndex(view().findColumn());
    const QString text = qText(view().findText());
    if (toolbar_.editFind->text() != text)
        toolbar_.editFind->setText(text);
    toolbar_.editFind->setPlaceholderText(qText(view().findPlaceholder()));
}

void TMain::renderAll() {
    // Every flag but gridPosition is set, since the grid render already places the current and top
    // rows.
    views::ViewChanges all;
    all.grid = all.selection = all.tree = all.title = all.enabling = all.summary = all.details =
        true;
    all.sortMenu = all.columns = all.options = all.find = true;
    viewChanged(all);
}

}  // namespace tunarium::gui
