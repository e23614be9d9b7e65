// The scan's results dialog: the found files, which of them to add, and the duplicate policy.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/user_interaction.h"

class QListView;
class QPushButton;
class QRadioButton;
class QStringListModel;

namespace tunarium::gui {

class TSearch : public QDialog {
    Q_OBJECT

public:
    // One line per found file, every line selected.
    explicit TSearch(const std::vector<std::string>& lines, QWidget* parent = nullptr);

    // Shows the dialog modally; nothing unless the user pressed "Add Selected".
    static std::optional<scan::ScanResultsChoice> run(QWidget* parent,
                                                      const std::vector<std::string>& lines);

    // What the dialog holds now: the selected lines, ascending, and the chosen policy.
    scan::ScanResultsChoice choice() const;
    std::size_t selectedCount() const;
    // "<n> files found.  [<k> selected]"
    static QString captionFor(std::size_t lines, std::size_t selected);

    void ButtonAllClick();
    void ButtonNoneClick();
    void Button4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Change { All, None, Inverse };
    void changeSelection(Change change);
    void updateCaption();

    QStringListModel* lines_;
    QListView* GridResult;
    QPushButton* ButtonAll;
    QPushButton* ButtonNone;
    QPushButton* Button4;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QRadioButton* RadioCheckNone;
    QRadioButton* RadioCheckNormal;
    QRadioButton* RadioCheckAll;
};

}  // namespace tunarium::gui
