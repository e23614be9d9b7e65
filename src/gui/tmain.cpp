#include "gui/tmain.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/commands/catalog_file_commands.h"
#include "core/commands/file_commands.h"
#include "core/commands/media_commands.h"
#include "core/commands/scan_command.h"
#include "core/commands/view_settings.h"
#include "core/commands/window_lifecycle.h"
#include "core/settings/configuration_file.h"
#include "core/settings/preferences.h"
#include "gui/dialogs/tpreferences.h"
#include "gui/locale_collation.h"
#include "gui/mount_table_notifier.h"
#include "gui/row_marks.h"
#include "gui/scan_progress_interaction.h"
#include "gui/window_geometry.h"
#include "platform/linux_volume_layer.h"

namespace tunarium::gui {

namespace {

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
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
    label->setPalette(p);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    label->setFont(f);
    return label;
}

std::vector<std::string> stdStrings(const QStringList& list) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& item : list)
        out.push_back(item.toStdString());
    return out;
}

}  // namespace

TMainSetup TMainSetup::system() {
    TMainSetup setup;
    setup.configurationFile = settings::configurationFilePath();
    return setup;
}

TMain::TMain(const QStringList& arguments, QWidget* parent)
    : TMain(arguments, TMainSetup::system(), parent) {}

TMain::TMain(const QStringList& arguments, TMainSetup setup, QWidget* parent)
    : QMainWindow(parent),
      ui_(this),
      view_(session_, ui_),
      volumes_(setup.volumes ? std::move(setup.volumes)
                             : std::make_unique<platform::LinuxVolumeLayer>()),
      mediaWatcher_(setup.mediaWatcher ? std::move(setup.mediaWatcher)
                                       : std::make_unique<MountTableNotifier>(*volumes_)),
      configurationFile_(std::move(setup.configurationFile)) {
    resize(816, 504);
    setMinimumSize(640, 480);

    treeMain_ = new CategoryTreeWidget;
    gridMain_ = new GridView;
    buildMenus(this, gridMain_, treeMain_, actions_, views::sortMenuItems());
    toolbar_ = buildToolbar(this, actions_, chooserItems());
    buildCentralZone();
    statusBar()->setSizeGripEnabled(true);

    ui_.setStatusBar(statusBar());
    ui_.setBusyWidgets({treeMain_, gridMain_});

    // Sorted lists compare in the user's locale, ignoring case.
    const text::Collation collation = localeCollation();
    view_.setCollation(collation);
    session_.playlistNames.setCollation(collation);
    session_.diskNames.setCollation(collation);
    // AutoNetwork is read from the settings at every check, AutoCd at every disc change.
    view_.setAvailabilityCheck(commands::availabilityCheck(session_, *volumes_, settings_));
    commands::connectMediaWatcher(*mediaWatcher_, view_, [this] { return view_.options().autoCd; });
    view_.setListener(this);

    connectCommands();
    editActions_ = new EditActions({session_, view_, ui_, MP3Info, settings_}, actions_, this);
    connectGrid();
    connectTree();
    connectFind();

    readConfiguration();
    // The "SortGridBy" menu shows the grid's configured sort column from the start.
    view_.GridMainClickSort(view_.grid().sortColumn());
    startupOpening(arguments);
    renderAll();
}

TMain::~TMain() {
    view_.setListener(nullptr);
}

void TMain::buildCentralZone() {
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
    // The tree keeps its height (PanelTree) when the window grows; the details take the rest.
    panelMainLeft_->setStretchFactor(0, 0);
    panelMainLeft_->setStretchFactor(1, 1);

    rightPanel_ = new QStackedWidget(splitterMain_);
    rightPanel_->setMinimumWidth(50);
    rightPanel_->addWidget(captionPanel(QStringLiteral("Nothing to show"), rightPanel_));
    gridMain_->setParent(rightPanel_);
    rightPanel_->addWidget(gridMain_);

    splitterMain_->addWidget(panelMainLeft_);
    splitterMain_->addWidget(rightPanel_);
    splitterMain_->setStretchFactor(0, 0);
    splitterMain_->setStretchFactor(1, 1);
    zone_->addWidget(splitterMain_);
    setCentralWidget(zone_);

    gridModel_ = new GridModel(view_.grid(), view_.columns(), this);
    gridMain_->setModel(gridModel_);
    const int rowHeight = std::max(18, gridMain_->fontMetrics().height() + 4);
    gridMain_->verticalHeader()->setDefaultSectionSize(rowHeight);
    gridMain_->setIconSize(QSize(16, 16));
}

void TMain::connectCommands() {
    MainActions& a = actions_;
    connect(a.quit, &QAction::triggered, this, &QWidget::close);
    connect(a.fileNew, &QAction::triggered, this, &TMain::ActionNewExecute);
    connect(a.fileOpen, &QAction::triggered, this, &TMain::ActionLoadExecute);
    connect(a.fileSave, &QAction::triggered, this, &TMain::ActionSaveExecute);
    connect(a.fileSaveAs, &QAction::triggered, this, &TMain::SaveasClick);
    connect(a.scan, &QAction::triggered, this, &TMain::ActionScanExecute);
    connect(a.options, &QAction::triggered, this, &TMain::OptionsClick);
    connect(a.refreshWindows, &QAction::triggered, this, [this] { view_.MainRefreshClick(); });
    connect(a.refreshAvailability, &QAction::triggered, this,
            [this] { view_.MainRefreshAvailableClick(); });
    connect(a.onlyAvailable, &QAction::triggered, this, [this] { view_.MenuOnlyAvailableClick(); });
    connect(a.differentIcons, &QAction::triggered, this,
            [this] { view_.MenuDifferentIconsClick(); });
    connect(a.autoSort, &QAction::triggered, this, [this] { view_.MenuAutoSortClick(); });
    connect(a.showDetails, &QAction::triggered, this, [this] { view_.Showdetailswindow1Click(); });
    for (QAction* item : a.sortItems)
        connect(item, &QAction::triggered, this,
                [this, item] { view_.ActionDoSortExecute(item->text().toStdString()); });

    connect(a.selectAll, &QAction::triggered, this,
            [this] { view_.selectRows(views::SelectMode::All); });
    connect(a.selectInverse, &QAction::triggered, this,
            [this] { view_.selectRows(views::SelectMode::Inverse); });
    connect(a.selectAvailable, &QAction::triggered, this,
            [this] { view_.selectRows(views::SelectMode::Available); });
    connect(a.selectAlbum, &QAction::triggered, this, [this] { view_.ActionSelectAlbumExecute(); });

    // The other commands (pendingCommands) are present and join as their workers arrive.
    connect(a.toolPlay, &QAction::triggered, this, &TMain::ActionPlayExecute);
    connect(a.play, &QAction::triggered, this, &TMain::ActionPlayExecute);
}

void TMain::connectGrid() {
    connect(gridMain_, &GridView::rowMarking, this, [this](int row, RowPress how, int anchor) {
        applyRowPress(view_.grid(), row, how, anchor);
        gridModel_->marksChanged();
    });
    connect(gridMain_, &GridView::clicked, this, [this] { view_.GridMainClick(); });
    connect(gridMain_, &GridView::currentRowChanged, this, [this](int row) {
        if (rendering_)
            return;
        view_.GridMainSelectCell(row);
    });
    connect(gridMain_, &GridView::rowActivated, this, [this](int) { ActionPlayExecute(); });
    connect(gridMain_, &GridView::rowRightClicked, this, [this](int row, const QPoint& pos) {
        if (row > 0)
            view_.GridMainRightClickCell(row);
        actions_.gridPopup->popup(pos);
    });
    connect(gridMain_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!rendering_)
            view_.setTopRow(value + 1);
    });
    connect(
        gridMain_->gridHeader(), &GridHeader::sectionClickedAt, this,
        [this](int column, int offset, int width) { view_.headerClick(column, offset, width); });
    connect(gridMain_->gridHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (applyingColumns_ || rendering_ || width <= 0)
                    return;
                if (!view_.GridMainColumnSize(column, width))
                    renderColumns();
            });
    connect(pageControl_, &DetailsPanelWidget::tabChosen, this, [this](views::DetailsTab tab) {
        if (!rendering_)
            view_.PageControlChange(tab);
    });
}

void TMain::connectTree() {
    connect(treeMain_, &CategoryTreeWidget::nodePressed, this,
            [this](const views::TreePath& path) { view_.TreeMainMouseDown(path); });
    connect(treeMain_, &CategoryTreeWidget::keyPressedBeforeMove, this,
            [this] { view_.TreeMainKeyDown(); });
    connect(treeMain_, &CategoryTreeWidget::nodeMovedByKey, this,
            [this](const views::TreePath& path) { view_.selectTreeNode(path); });
    connect(treeMain_, &CategoryTreeWidget::popupRequested, this,
            [this](const QPoint& pos) { actions_.treePopup->popup(pos); });
}

void TMain::connectFind() {
    connect(toolbar_.comboFind, &QComboBox::currentIndexChanged, this, [this](int line) {
        if (!rendering_)
            view_.ComboFindChange(line);
    });
    connect(toolbar_.editFind, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!rendering_)
            view_.EditFindChange(text.toStdString());
    });
}

void TMain::readConfiguration() {
    if (!configurationFile_.empty())
        commands::readStartupConfiguration(ui_, configurationFile_, settings_);
    commands::applySettingsToView(settings_, view_);
    applyWindowSettings(settings_, *this);
    applyPanelSettings(settings_, {panelMainLeft_, splitterMain_});
}

void TMain::storeInSettings() {
    commands::storeViewInSettings(view_, settings_);
    storeWindowSettings(*this, settings_);
    storePanelSettings({panelMainLeft_, splitterMain_}, settings_);
}

void TMain::startupOpening(const QStringList& arguments) {
    commands::StartupOpeningInput input = commands::startupOpeningInput(
        settings_, stdStrings(arguments), QDir::currentPath().toStdString());
    input.markFirstGridRow = [this] {
        view_.grid().setMark(1, true);
        view_.GridMainClick();
    };
    commands::CatalogFileContext context{session_, ui_, view_};
    commands::StartupOpening(context, input);
}

// FormCloseQuery: the save question, then the configuration written whatever the answer.
void TMain::closeEvent(QCloseEvent* event) {
    storeInSettings();
    commands::CatalogFileContext context{session_, ui_, view_};
    const commands::CloseQueryResult result =
        commands::FormCloseQuery(context, settings_, configurationFile_);
    if (result.mayClose)
        event->accept();
    else
        event->ignore();
}

void TMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (panelsSized_)
        return;
    // Until the window is laid out at its real size the splitters only guess; give the
    // panels their stored sizes once they have room.
    panelsSized_ = true;
    applyPanelSettings(settings_, {panelMainLeft_, splitterMain_});
}

void TMain::ActionNewExecute() {
    commands::CatalogFileContext context{session_, ui_, view_};
    commands::ActionNewExecute(context);
}

void TMain::ActionLoadExecute() {
    commands::CatalogFileContext context{session_, ui_, view_};
    commands::ActionLoadExecute(context);
}

void TMain::ActionSaveExecute() {
    commands::CatalogFileContext context{session_, ui_, view_};
    commands::ActionSaveExecute(context);
}

void TMain::SaveasClick() {
    commands::CatalogFileContext context{session_, ui_, view_};
    commands::SaveasClick(context);
}

void TMain::ActionScanExecute() {
    ScanProgressInteraction progress(ui_);
    commands::ScanCommandContext context{session_,
                                         progress,
                                         view_,
                                         MP3Info,
                                         *volumes_,
                                         disableRecursion_,
                                         commands::homeFolder(),
                                         localeTimeSeparator()};
    commands::ActionScanExecute(context);
}

void TMain::OptionsClick() {
    storeInSettings();
    const std::optional<settings::Preferences> chosen =
        TPreferences::run(this, settings::preferencesOf(settings_));
    if (!chosen)
        return;
    // The file written at once holds the window as it is now, besides the dialog's values.
    storeInSettings();
    commands::OptionsConfirmed(*chosen, settings_, view_, ui_, configurationFile_);
}

// Play hands the selection to the player; the player bridge joins here.
void TMain::ActionPlayExecute() {}

// --- rendering the core's state ---

void TMain::viewChanged(const views::ViewChanges& c) {
    const bool wasRendering = rendering_;
    rendering_ = true;
    const QSignalBlocker blockGrid(gridMain_);
    if (c.grid)
        renderGridRows();
    else if (c.gridPosition)
        gridMain_->viewport()->update();  // the user moved the current row; the rows stand
    if (c.columns && !c.grid)
        renderColumns();
    if (c.selection && !c.grid)
        gridModel_->marksChanged();
    if (c.sortMenu)
        renderSortMenu();
    if (c.tree)
        treeMain_->render(view_.tree());
    if (c.details)
        pageControl_->render(view_.details());
    if (c.enabling)
        renderEnabling();
    if (c.options)
        renderOptions();
    if (c.title)
        renderTitle();
    if (c.summary)
        toolbar_.labelInfo->setText(qText(view_.summary()));
    rendering_ = wasRendering;
}

void TMain::renderGridRows() {
    gridModel_->reload();
    renderColumns();
    rightPanel_->setCurrentWidget(view_.grid().visible() ? static_cast<QWidget*>(gridMain_)
                                                         : rightPanel_->widget(0));
    // The details tab control shows only while the grid has rows.
    pageControl_->setVisible(view_.grid().visible());
    panelDetails_->setBackgroundRole(view_.grid().visible() ? QPalette::Button : QPalette::Base);
    renderGridPosition();
}

void TMain::renderGridPosition() {
    const views::Grid& grid = view_.grid();
    if (grid.dataRowCount() == 0)
        return;
    gridMain_->setCurrentGridRow(std::clamp(grid.currentRow(), 1, grid.dataRowCount()));
    gridMain_->setTopGridRow(std::clamp(grid.topRow(), 1, grid.dataRowCount()));
}

void TMain::renderColumns() {
    applyingColumns_ = true;
    QHeaderView* header = gridMain_->horizontalHeader();
    const views::ColumnLayout& layout = view_.columns();
    for (int c = 0; c < views::kColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        header->setSectionHidden(c, !layout.visible[i]);
        if (layout.visible[i] && header->sectionSize(c) != layout.widths[i])
            header->resizeSection(c, layout.widths[i]);
    }
    header->setSectionResizeMode(0, QHeaderView::Fixed);  // the availability column keeps its width
    renderSortMenu();
    applyingColumns_ = false;
}

void TMain::renderSortMenu() {
    const int checked = view_.sortMenuChecked();
    for (QAction* item : actions_.sortItems)
        item->setChecked(item->data().toInt() == checked);
    QHeaderView* header = gridMain_->horizontalHeader();
    if (checked == 0) {
        header->setSortIndicator(-1, Qt::AscendingOrder);
    } else {
        header->setSortIndicator(view_.grid().sortColumn(), view_.grid().sortDescending()
                                                                ? Qt::DescendingOrder
                                                                : Qt::AscendingOrder);
    }
}

void TMain::renderEnabling() {
    const views::Enabling& e = view_.enabling();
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
    mediaWatcher_->setEnabled(e.cdNotifications);
}

void TMain::renderOptions() {
    const views::ViewOptions& o = view_.options();
    actions_.onlyAvailable->setChecked(o.showOnlyAvailable);
    actions_.differentIcons->setChecked(o.differentIcons);
    actions_.autoSort->setChecked(o.autoSort);
    actions_.showDetails->setChecked(o.showDetails);
    // The details panel and the splitter above it show exactly when "Show Details" is ticked.
    panelDetails_->setVisible(o.showDetails);
}

void TMain::renderTitle() {
    setWindowTitle(qText(view_.title()));
    zone_->setCurrentIndex(view_.panelsVisible() ? 1 : 0);
}

void TMain::renderAll() {
    views::ViewChanges all;
    all.grid = all.selection = all.tree = all.title = all.enabling = all.summary = all.details =
        true;
    all.sortMenu = all.columns = all.options = true;
    viewChanged(all);
}

}  // namespace tunarium::gui
