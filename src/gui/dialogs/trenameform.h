// TRenameForm, the rename dialog: the pattern's three parts and the underscore box, and the
// proposed name, which the core builds again whenever the pattern changes.
#pragma once

#include <QDialog>
#include <array>

#include "core/edit/rename_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tunarium::gui {

class TRenameForm : public QDialog {
    Q_OBJECT

public:
    explicit TRenameForm(QWidget* parent = nullptr);

    // Fills the dialog, shows it modally and returns what the user did.
    static edit::RenameFormAnswer run(QWidget* parent, const edit::RenameForm& form);

    void setForm(const edit::RenameForm& form);
    edit::RenamePattern pattern() const;
    QString newName() const;
    // The button that closed the dialog: "Cancel" until another was pressed.
    edit::RenameFormResult result() const { return result_; }
    edit::RenameFormAnswer answer() const;

    // The proposal of the current record after a change of the pattern.
    void GenerateExecute();
    // Whatever is typed or pasted, the name never holds one of the nine invalid characters.
    void Edit1Change();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void finish(edit::RenameFormResult result);

    edit::RenameSubject subject_;
    edit::RenameFormResult result_ = edit::RenameFormResult::Cancel;
    bool filling_ = false;  // setForm is setting the controls: no proposal until it is done

    QLabel* Label1 = nullptr;
    std::array<QCheckBox*, 3> CheckBox{};  // CheckBox1 to CheckBox3
    std::array<QComboBox*, 3> ComboBox{};  // ComboBox1 to ComboBox3
    QCheckBox* CheckBox4 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* ButtonChange = nullptr;
    QPushButton* ButtonAll = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

}  // namespace tunarium::gui
