// The preferences dialog: grid columns, the player and its program, the default catalog and
// the availability options, copied from a Preferences value into its controls and back.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/commands/user_interaction.h"
#include "core/settings/preferences.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tunarium::gui {

// What the three "Browse..." buttons open; the tests put scripted answers here.
struct PreferencesBrowsers {
    // A player's program: an executable file, nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent, const QString& title,
                                             const QString& current)>
        chooseExecutable;
    // The default catalog: an open-file dialog with the given options.
    std::function<std::optional<std::string>(QWidget* parent,
                                             const app::FileDialogOptions& options)>
        chooseCatalog;

    static PreferencesBrowsers qtDialogs();
};

class TPreferences : public QDialog {
    Q_OBJECT

public:
    explicit TPreferences(QWidget* parent = nullptr,
                          PreferencesBrowsers browsers = PreferencesBrowsers::qtDialogs());

    // Fills the dialog, shows it modally and returns the edited values on "Ok";
    // nothing for "Cancel", Escape or the close box.
    static std::optional<settings::Preferences> run(QWidget* parent,
                                                    const settings::Preferences& current);

    void setPreferences(const settings::Preferences& preferences);
    settings::Preferences preferences() const;

    void BrowseWinampClick();
    void BrowseSoniqueClick();
    void BrowseDefaultDatabaseClick();

    // OK: values the core refuses (a path holding a line break) keep the dialog open with a
    // message saying why.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeVisualizationTab();
    QWidget* makePlayersTab();
    QWidget* makeOptionsTab();
    // A player's "Browse...": the chosen program goes through the core's rule for it.
    void browsePlayer(const QString& title, const QLineEdit& edit,
                      void (*use)(settings::Preferences&, std::string));

    PreferencesBrowsers browsers_;
    // The values filled in; the default player stays as it was when no radio button is on.
    settings::Preferences filled_;

    QTabWidget* PageControl;
    std::array<QCheckBox*, settings::kStoredColumnCount> Check{};  // Check1 to Check12
    QRadioButton* CheckWinamp = nullptr;
    QLineEdit* EditWinamp = nullptr;
    QPushButton* BrowseWinamp = nullptr;
    QRadioButton* CheckSonique = nullptr;
    QLineEdit* EditSonique = nullptr;
    QPushButton* BrowseSonique = nullptr;
    QCheckBox* CheckDefaultDatabase = nullptr;
    QLineEdit* EditDefaultDatabase = nullptr;
    QPushButton* BrowseDefaultDatabase = nullptr;
    QCheckBox* CheckAutoCd = nullptr;
    QCheckBox* CheckNetwork = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

}  // namespace tunarium::gui
