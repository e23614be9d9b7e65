/*
 * Builds the preferences dialog with three tabs (visible grid columns, the two players' paths, and
 * startup and checking options) and moves a settings Preferences value in and out of its widgets.
 * setPreferences() keeps the given value and fills every widget; preferences() starts from that
 * kept value and overwrites only the fields the widgets show. The Browse buttons go through the
 * choosers in browsers_, then round-trip all widgets through a Preferences so that a settings rule
 * can apply the choice. accept() asks settings for a problem and keeps the dialog open while there
 * is one.
 */
#include "gui/dialogs/tpreferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/dialogs/executable_file_dialog.h"
#include "gui/qt_interaction.h"

namespace tunarium::gui {

namespace {

using settings::Player;
using settings::Preferences;

// Check1 to Check12, in grid column order: the left column holds the first six.
constexpr std::array<const char*, settings::kStoredColumnCount> kColumnBoxCaptions{
    "Artist",    "Album", "Title", "Genre",     "Year", "Comment",
    "File Name", "Path",  "Disk",  "File Size", "Time", "Play Counter"};

// Minimum width of each path edit box, in pixels.
constexpr int kPathEditWidth = 320;

// Returns the same widget, so creating and naming fit in one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* browseButton(QWidget* parent, const char* name) {
    auto* button = named(new QPushButton(QStringLiteral("Browse..."), parent), name);
    // Not an auto-default, so Enter in a path box reaches Ok rather than Browse.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* pathEdit(QWidget* parent, const char* name) {
    auto* edit = named(new QLineEdit(parent), name);
    edit->setMinimumWidth(kPathEditWidth);
    return edit;
}

}  // namespace

// The choosers backed by real dialogs: an executable picker for the players and the interaction's
// open-file dialog for the catalog. Other choosers can be passed to the constructor instead.
PreferencesBrowsers PreferencesBrowsers::qtDialogs() {
    PreferencesBrowsers browsers;
    browsers.chooseExecutable = [](QWidget* parent, const QString& title, const QString& current) {
        return ExecutableFileDialog::run(parent, title, current);
    };
    browsers.chooseCatalog = [](QWidget* parent, const app::FileDialogOptions& options) {
        return QtInteraction(parent).chooseOpenFile(options);
    };
    return browsers;
}

// browsers_ is moved in and used by each Browse click; the tabs are built before the buttons so
// that PageControl comes first in the layout.
TPreferences::TPreferences(QWidget* parent, PreferencesBrowsers browsers)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      browsers_(std::move(browsers)) {
    setWindowTitle(QStringLiteral("Preferences"));

    PageControl = named(new QTabWidget(this), "PageControl");
    PageControl->addTab(makeVisualizationTab(), QStringLiteral("Visualization"));
    PageControl->addTab(makePlayersTab(), QStringLiteral("Players"));
    PageControl->addTab(makeOptionsTab(), QStringLiteral("Options"));
    PageControl->setCurrentIndex(0);

    ButtonOk = named(new QPushButton(QStringLiteral("Ok"), this), "ButtonOk");
    ButtonCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "ButtonCancel");
    ButtonOk->setDefault(true);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* strip = new QHBoxLayout;
    strip->addStretch();
    strip->addWidget(ButtonOk);
    strip->addWidget(ButtonCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(strip);
    // A fixed border: the dialog keeps the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Fills the widgets from the default value in filled_, so they agree with a Preferences before
    // run() or a caller sets real preferences.
    setPreferences(filled_);
}

QWidget* TPreferences::makeVisualizationTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(named(new QLabel(QStringLiteral("Grid visualization"), page), "Label1"), 0, 0,
                    1, 2);
    // With six per column, i = 7 ("Path") goes to row 1 + 7 % 6 = 2 and column 7 / 6 = 1; row 0
    // holds the heading.
    constexpr int kPerColumn = static_cast<int>(settings::kStoredColumnCount) / 2;
    for (std::size_t i = 0; i < Check.size(); ++i) {
        Check[i] = new QCheckBox(QString::fromLatin1(kColumnBoxCaptions[i]), page);
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        const int n = static_cast<int>(i);
        grid->addWidget(Check[i], 1 + n % kPerColumn, n / kPerColumn);
    }
    grid->setColumnMinimumWidth(0, 160);
    // The stretch row under the last box keeps the boxes at the top.
    grid->setRowStretch(1 + kPerColumn, 1);
    return page;
}

// Each player gets a radio button above its path box and Browse button, with an 8-pixel gap row
// between the players and before the note.
QWidget* TPreferences::makePlayersTab() {
    auto* page = new QWidget;
    CheckWinamp = named(new QRadioButton(QStringLiteral("Winamp"), page), "CheckWinamp");
    EditWinamp = pathEdit(page, "EditWinamp");
    BrowseWinamp = browseButton(page, "BrowseWinamp");
    CheckSonique = named(new QRadioButton(QStringLiteral("Sonique"), page), "CheckSonique");
    EditSonique = pathEdit(page, "EditSonique");
    BrowseSonique = browseButton(page, "BrowseSonique");
    // One group, so that choosing one player unselects the other.
    auto* players = new QButtonGroup(page);
    players->addButton(CheckWinamp);
    players->addButton(CheckSonique);

    auto* note = named(
        new QLabel(QStringLiteral(
                       "Winamp stands for a music player on the D-Bus session bus (MPRIS2), found "
                       "by the file name of its program above, else the first one running. Known "
                       "to work: VLC (/usr/bin/vlc): Play replaces its list and starts it, Enqueue "
                       "appends, the remote buttons drive it. A player without an editable track "
                       "list is started afresh with the files as arguments on Play, and is handed "
                       "enqueued files one by one to open.\n\n"
                       "Sonique stands for a player driven by its command line: its program is "
                       "started once per command (-clearplaylist, -appendonly FILE, -play, "
                       "-pause, -resume, -stop, -seekprev, -seeknext)."),
                   page),
        "LabelPlayers");
    note->setWordWrap(true);
    note->setEnabled(false);  // a quieter colour: a hint, not a control

    auto* grid = new QGridLayout(page);
    grid->addWidget(CheckWinamp, 0, 0, 1, 2);
    grid->addWidget(EditWinamp, 1, 0);
    grid->addWidget(BrowseWinamp, 1, 1);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(CheckSonique, 3, 0, 1, 2);
    grid->addWidget(EditSonique, 4, 0);
    grid->addWidget(BrowseSonique, 4, 1);
    grid->setRowMinimumHeight(5, 8);
    grid->addWidget(note, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);

    connect(BrowseWinamp, &QPushButton::clicked, this, &TPreferences::BrowseWinampClick);
    connect(BrowseSonique, &QPushButton::clicked, this, &TPreferences::BrowseSoniqueClick);
    return page;
}

QWidget* TPreferences::makeOptionsTab() {
    auto* page = new QWidget;
    CheckDefaultDatabase = named(new QCheckBox(QStringLiteral("Open this DB at Startup"), page),
                                 "CheckDefaultDatabase");
    EditDefaultDatabase = pathEdit(page, "EditDefaultDatabase");
    EditDefaultDatabase->setReadOnly(true);  // set only through "Browse..."
    BrowseDefaultDatabase = browseButton(page, "BrowseDefaultDatabase");
    CheckAutoCd =
        named(new QCheckBox(QStringLiteral("Auto Check Cd Insert/Remove"), page), "CheckAutoCd");
    CheckNetwork =
        named(new QCheckBox(QStringLiteral("Check Network Files (Slower)"), page), "CheckNetwork");

    // Same pattern as the players tab: the database row, a gap, then the two check boxes, with row
    // 5 taking the spare height.
    auto* grid = new QGridLayout(page);
    grid->addWidget(CheckDefaultDatabase, 0, 0, 1, 2);
    grid->addWidget(EditDefaultDatabase, 1, 0);
    grid->addWidget(BrowseDefaultDatabase, 1, 1);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(CheckAutoCd, 3, 0, 1, 2);
    grid->addWidget(CheckNetwork, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);

    connect(BrowseDefaultDatabase, &QPushButton::clicked, this,
            &TPreferences::BrowseDefaultDatabaseClick);
    return page;
}

// Nothing on Cancel, Escape or the close box; on Ok, the widgets' values merged into current.
std::optional<Preferences> TPreferences::run(QWidget* parent, const Preferences& current) {
    TPreferences dialog(parent);
    dialog.setPreferences(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.preferences();
}

void TPreferences::setPreferences(const Preferences& p) {
    // Kept so that fields with no widget carry through into preferences().
    filled_ = p;
    for (std::size_t i = 0; i < Check.size(); ++i)
        Check[i]->setChecked(p.ColumnVisible[i]);
    EditWinamp->setText(QString::fromStdString(p.WinampPath));
    EditSonique->setText(QString::fromStdString(p.SoniquePath));
    EditDefaultDatabase->setText(QString::fromStdString(p.DefaultDatabase));
    CheckWinamp->setChecked(p.DefaultPlayer == Player::plWinamp);
    CheckSonique->setChecked(p.DefaultPlayer == Player::plSonique);
    CheckDefaultDatabase->setChecked(p.OpenDefault);
    CheckAutoCd->setChecked(p.AutoCd);
    CheckNetwork->setChecked(p.AutoNetwork);
}

Preferences TPreferences::preferences() const {
    Preferences p = filled_;
    for (std::size_t i = 0; i < Check.size(); ++i)
        p.ColumnVisible[i] = Check[i]->isChecked();
    p.WinampPath = EditWinamp->text().toStdString();
    p.SoniquePath = EditSonique->text().toStdString();
    p.DefaultDatabase = EditDefaultDatabase->text().toStdString();
    // With neither player button checked, the kept DefaultPlayer stays.
    if (CheckWinamp->isChecked())
        p.DefaultPlayer = Player::plWinamp;
    else if (CheckSonique->isChecked())
        p.DefaultPlayer = Player::plSonique;
    p.OpenDefault = CheckDefaultDatabase->isChecked();
    p.AutoCd = CheckAutoCd->isChecked();
    p.AutoNetwork = CheckNetwork->isChecked();
    return p;
}

void TPreferences::BrowseWinampClick() {
    browsePlayer(QStringLiteral("Set Winamp Path"), *EditWinamp, settings::useBrowsedWinamp);
}

void TPreferences::BrowseSoniqueClick() {
    browsePlayer(QStringLiteral("Set Sonique Path"), *EditSonique, settings::useBrowsedSonique);
}

// Cancelling the chooser changes nothing. Otherwise every widget is read into a Preferences, the
// settings function applies the chosen path, and all widgets are refilled, so unsaved changes on
// other tabs are kept. The edit box only supplies the chooser's starting text.
void TPreferences::browsePlayer(const QString& title, const QLineEdit& edit,
                                void (*use)(Preferences&, std::string)) {
    const auto chosen = browsers_.chooseExecutable(this, title, edit.text());
    if (!chosen)
        return;
    Preferences p = preferences();
    use(p, *chosen);
    setPreferences(p);
}

void TPreferences::BrowseDefaultDatabaseClick() {
    // The same round trip as browsePlayer, with the catalog chooser and the default database rule.
    const auto chosen = browsers_.chooseCatalog(this, settings::defaultDatabaseDialogOptions());
    if (!chosen)
        return;
    Preferences p = preferences();
    settings::useBrowsedDefaultDatabase(p, *chosen);
    setPreferences(p);
}

void TPreferences::accept() {
    // A problem is shown as a warning titled like the dialog and leaves the dialog open with its
    // values; only a value without a problem closes it.
    if (const auto problem = settings::preferencesProblem(preferences())) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(*problem));
        return;
    }
    QDialog::accept();
}

// Moves the dialog's centre onto its screen's available area after the base show; without a screen
// it stays where it is.
void TPreferences::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen, not on the main window.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

}  // namespace tunarium::gui
