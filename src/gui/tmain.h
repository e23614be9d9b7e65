// TMain: the main window. It renders the core's state and forwards the user's events and
// commands to it; every decision is the core's. The session, the views and the command
// context live in the program's state, made once at start-up.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QStackedWidget>
#include <QStringList>
#include <filesystem>
#include <memory>

#include "core/app/session.h"
#include "core/commands/command_context.h"
#include "core/commands/window_lifecycle.h"
#include "core/media/media_watcher.h"
#include "core/settings/settings.h"
#include "core/views/main_view.h"
#include "gui/category_tree.h"
#include "gui/details_panel.h"
#include "gui/edit_actions.h"
#include "gui/grid_model.h"
#include "gui/grid_view.h"
#include "gui/main_menus.h"
#include "gui/main_toolbar.h"
#include "gui/player_actions.h"
#include "gui/playlist_menus.h"
#include "gui/program_state.h"
#include "gui/qt_interaction.h"

namespace tunarium::gui {

class TAboutForm;

class TMain : public QMainWindow, private views::ViewListener {
    Q_OBJECT
public:
    // The window over the program's state made at start-up. `arguments` are the program's
    // command-line arguments without the program name.
    TMain(ProgramState& state, const QStringList& arguments, QWidget* parent = nullptr);
    // The window over a state of its own (the tests' windows).
    explicit TMain(const QStringList& arguments = {}, QWidget* parent = nullptr);
    TMain(const QStringList& arguments, TMainSetup setup, QWidget* parent = nullptr);
    ~TMain() override;

    // What the tests and later commands reach.
    app::Session& session() { return state_.session; }
    views::MainView& view() { return state_.view; }
    const views::MainView& view() const { return state_.view; }
    QtInteraction& interaction() { return state_.ui; }
    // What every command of the window is handed.
    commands::CommandContext& commandContext() { return state_.context; }
    EditActions& editActions() { return *editActions_; }
    const MainActions& actions() const { return actions_; }
    GridView* gridMain() const { return gridMain_; }
    GridModel* gridModel() const { return gridModel_; }
    CategoryTreeWidget* treeMain() const { return treeMain_; }
    DetailsPanelWidget* pageControl() const { return pageControl_; }
    QComboBox* comboFind() const { return toolbar_.comboFind; }
    QLineEdit* editFind() const { return toolbar_.editFind; }
    QLabel* labelInfo() const { return toolbar_.labelInfo; }
    QStackedWidget* zonadatabase() const { return zone_; }
    QStackedWidget* panelmainright() const { return rightPanel_; }
    QWidget* paneldetails() const { return panelDetails_; }
    QSplitter* splitterMain() const { return splitterMain_; }
    QSplitter* splitterTree() const { return panelMainLeft_; }
    const settings::Settings& settings() const { return state_.settings; }
    const std::filesystem::path& configurationFile() const {
        return state_.context.configurationFile;
    }
    media::MediaWatcher& mediaWatcher() { return *state_.mediaWatcher; }
    web::ShellOpener& shellOpener() { return *state_.shellOpener; }
    const std::filesystem::path& dataFolder() const { return state_.dataFolder; }
    TAboutForm* aboutForm() const { return about_; }

    // Start-up opening: the catalog named by the first argument when it ends in "tdb"
    // (any case; a bare name is looked for in the current folder), else the default catalog
    // when the settings ask for it, else a new empty catalog.
    void startupOpening(const QStringList& arguments);

    // --- commands ---
    void ActionNewExecute();
    void ActionLoadExecute();
    void ActionSaveExecute();
    void SaveasClick();
    void ActionScanExecute();
    void OptionsClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TMain(std::unique_ptr<ProgramState> owned, const QStringList& arguments, QWidget* parent);
    void setUp(const QStringList& arguments);
    void viewChanged(const views::ViewChanges& changes) override;

    void buildCentralZone();
    void connectCommands();
    void connectGrid();
    void connectTree();
    void connectFind();

    void renderGridRows();
    void renderGridPosition();
    void renderCurrentRow();
    void renderColumns();
    void renderSortMenu();
    void renderEnabling();
    void renderOptions();
    void renderTitle();
    void renderFind();
    void renderAll();

    void ActionPlayExecute();

    // ReadConfiguration's values in the view, the window and its panels.
    void readConfiguration();
    // The font's and the tree's sizes a first start fits its layout to.
    commands::FirstStartMeasures firstStartMeasures() const;
    // The window's width that shows the tree's panel and every visible column side by side.
    int widthShowingEveryColumn() const;
    // The view's, the window's and the panels' state back into the settings.
    void storeInSettings();

    std::unique_ptr<ProgramState> ownState_;  // only for a window over a state of its own
    ProgramState& state_;
    commands::CommandContext& context_;
    PlayerActions players_{state_, [this] { OptionsClick(); }};
    PlaylistMenus playlistMenus_{state_, players_};
    bool panelsSized_ = false;  // the stored panel sizes met the first real layout

    MainActions actions_;
    EditActions* editActions_ = nullptr;  // tag editor, rename, remove, delete, reset
    MainToolbar toolbar_;
    QStackedWidget* zone_ = nullptr;      // zonadatabase: caption or the two panels
    QSplitter* splitterMain_ = nullptr;   // SplitterMain between left and right panels
    QSplitter* panelMainLeft_ = nullptr;  // tree above details (splittertree)
    CategoryTreeWidget* treeMain_ = nullptr;
    QWidget* panelDetails_ = nullptr;
    DetailsPanelWidget* pageControl_ = nullptr;
    QStackedWidget* rightPanel_ = nullptr;  // "Nothing to show" behind the grid
    GridView* gridMain_ = nullptr;
    GridModel* gridModel_ = nullptr;
    TAboutForm* about_ = nullptr;  // made with the window, shown as often as asked

    bool rendering_ = false;        // applying the core's state: the widgets' signals are ours
    bool applyingColumns_ = false;  // width changes are ours, not the user's
};

}  // namespace tunarium::gui
