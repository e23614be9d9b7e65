// TTagForm, the tag editor's dialog: nine fields with their lock buttons, copied from a TagForm
// into the controls and back; the fields' rules are the core's.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/edit/tag_form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace tunarium::gui {

// What the two "Browse" buttons open; the tests put scripted answers here.
struct TagFormBrowsers {
    // The cover picture: an existing file, nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent, const QString& nameFilter,
                                             const QString& current)>
        chooseCover;
    // The folder: an existing folder, nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent, const QString& title,
                                             const QString& current)>
        chooseFolder;

    static TagFormBrowsers qtDialogs();
};

// A text field that selects its whole text when clicked (ActionSelectTextExecute).
class SelectingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TTagForm : public QDialog {
    Q_OBJECT

public:
    explicit TTagForm(QWidget* parent = nullptr,
                      TagFormBrowsers browsers = TagFormBrowsers::qtDialogs());

    // Fills the dialog, shows it modally and returns what the user did.
    static edit::TagFormAnswer run(QWidget* parent, const edit::TagForm& form);

    void setForm(const edit::TagForm& form);
    edit::TagFormValues values() const;
    edit::TagLocks locks() const;
    // The button that closed the dialog: "Skip" until one was pressed.
    edit::TagFormResult result() const { return result_; }
    edit::TagFormAnswer answer() const { return {result_, values(), locks()}; }

    void BrowseCoverClick();
    void BrowsePathClick();

    // "All (*.gif;...)" first, then every image format Qt reads.
    static QString coverNameFilter();

public Q_SLOTS:
    // Escape: "Skip All".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The close box: "Skip".
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(edit::TagFormResult result);
    QLineEdit* field(edit::TagField f) const;
    // Keeps a field to what it can hold while the user types.
    void limitWhileTyping(edit::TagField f);

    TagFormBrowsers browsers_;
    edit::TagFormResult result_ = edit::TagFormResult::Skip;

    QLineEdit* FileEdit = nullptr;
    QLabel* RemainingLabel = nullptr;
    QLabel* AllLabel = nullptr;
    QLineEdit* Title = nullptr;
    QLineEdit* Artist = nullptr;
    QLineEdit* Album = nullptr;
    QLineEdit* Year = nullptr;
    QComboBox* Genre = nullptr;
    QLineEdit* Comment = nullptr;
    QLineEdit* Cover = nullptr;
    QLineEdit* Disk = nullptr;
    QLineEdit* Path = nullptr;
    QPushButton* BrowseCover = nullptr;
    QPushButton* BrowsePath = nullptr;
    std::array<QToolButton*, edit::kTagFieldCount> Speed{};  // Speed1 to Speed9
    QPushButton* Button1 = nullptr;                          // Change
    QPushButton* Button2 = nullptr;                          // Change All
    QPushButton* Button4 = nullptr;                          // Skip
    QPushButton* Button3 = nullptr;                          // Skip All
};

}  // namespace tunarium::gui
