// The playlist name dialog: one edit box of at most 60 characters that keeps no "§", with
// "Ok" and "Cancel".
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "core/playlists/playlist_name_dialog.h"

class QLineEdit;
class QPushButton;

namespace tunarium::gui {

class TPlayListEdit : public QDialog {
    Q_OBJECT

public:
    explicit TPlayListEdit(QWidget* parent = nullptr);

    // Fills the dialog, shows it modally and returns the edit box's text on "Ok"; nothing for
    // "Cancel", Escape or the close box.
    static std::optional<std::string> run(QWidget* parent,
                                          const playlists::PlaylistNameRequest& request);

    void setRequest(const playlists::PlaylistNameRequest& request);
    std::string name() const;

    QLineEdit* edit() const { return Edit1; }

private:
    // Whenever the text changes, no "§" stays in it, typed or pasted.
    void Edit1Change(const QString& text);

    QLineEdit* Edit1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
};

}  // namespace tunarium::gui
