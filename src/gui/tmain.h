// TMain: the main window. It owns the session and the view core, renders the core's state
// and forwards the user's events to it; every decision is the core's.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QStackedWidget>
#include <QStringList>
#include <filesystem>
#include <memory>

#include "core/app/session.h"
#include "core/media/media_watcher.h"
#include "core/media/volume_layer.h"
#include "core/settings/settings.h"
#include "core/tags/mp3_info.h"
#include "core/views/main_view.h"
#include "gui/category_tree.h"
#include "gui/details_panel.h"
#include "gui/edit_actions.h"
#include "gui/grid_model.h"
#include "gui/grid_view.h"
#include "gui/main_menus.h"
#include "gui/main_toolbar.h"
#include "gui/qt_interaction.h"

namespace tunarium::gui {

// What the window reaches outside itself; the tests put temporary files and fakes here.
struct TMainSetup {
    // Tunarium.ini; empty means no configuration is read or written.
    std::filesystem::path configurationFile;
    std::unique_ptr<media::VolumeLayer> volumes;        // none: the system's mount table
    std::unique_ptr<media::MediaWatcher> mediaWatcher;  // none: the mount table's watcher
    // The user's configuration file, the system's volumes and disc watcher.
    static TMainSetup system();
};

class TMain : public QMainWindow, private views::ViewListener {
    Q_OBJECT
public:
    // `arguments` are the program's command-line arguments without the program name.
    explicit TMain(const QStringList& arguments = {}, QWidget* parent = nullptr);
    TMain(const QStringList& arguments, TMainSetup setup, QWidget* parent = nullptr);
    ~TMain() override;

    // What the tests and later commands reach.
    app::Session& session() { return session_; }
    views::MainView& view() { return view_; }
    const views::MainView& view() const { return view_; }
    QtInteraction& interaction() { return ui_; }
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
    const settings::Settings& settings() const { return settings_; }
    const std::filesystem::path& configurationFile() const { return configurationFile_; }
    media::MediaWatcher& mediaWatcher() { return *mediaWatcher_; }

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
    void viewChanged(const views::ViewChanges& changes) override;

    void buildCentralZone();
    void connectCommands();
    void connectGrid();
    void connectTree();
    void connectFind();

    void renderGridRows();
    void renderGridPosition();
    void renderColumns();
    void renderSortMenu();
    void renderEnabling();
    void renderOptions();
    void renderTitle();
    void renderAll();

    void ActionPlayExecute();

    // ReadConfiguration's values in the view, the window and its panels.
    void readConfiguration();
    // The view's, the window's and the panels' state back into the settings.
    void storeInSettings();

    app::Session session_;
    QtInteraction ui_;
    views::MainView view_;
    std::unique_ptr<media::VolumeLayer> volumes_;
    std::unique_ptr<media::MediaWatcher> mediaWatcher_;
    settings::Settings settings_;
    std::filesystem::path configurationFile_;
    tags::TMP3Info MP3Info;
    bool disableRecursion_ = false;  // "Disable Recursion": kept while the program runs
    bool panelsSized_ = false;       // the stored panel sizes met the first real layout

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

    bool rendering_ = false;        // applying the core's state: the widgets' signals are ours
    bool applyingColumns_ = false;  // width changes are ours, not the user's
};

}  // namespace tunarium::gui
