/*
 * The rename dialog: three check box and combo box pairs choose the parts of a new name, a fourth
 * box puts underscores for spaces, and an edit holds the proposed name. setForm loads the core's
 * form with filling_ raised, so the signals its setters fire build no proposal halfway. Afterwards
 * each click or index change calls GenerateExecute, which asks the core for a fresh proposal from
 * subject_ and pattern(). Every text change passes through Edit1Change's filter. The buttons
 * record result_ through finish, and run returns answer() built from it.
 */
#include "gui/dialogs/trenameform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/edit/rename_names.h"

namespace tunarium::gui {

namespace {

QString qText(const std::string& s) {
    return QString::fromStdString(s);
}

template <typename Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

// Only the title bar and system menu hints are listed, so the window asks for no minimise or
// maximise button.
TRenameForm::TRenameForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint) {
    setWindowTitle(QStringLiteral("Rename Files"));

    Label1 = named(new QLabel(this), QStringLiteral("Label1"));
    auto* parts = new QGridLayout;
    for (std::size_t i = 0; i < 3; ++i) {
        const int column = static_cast<int>(i);
        CheckBox[i] = named(new QCheckBox(this), QStringLiteral("CheckBox%1").arg(i + 1));
        ComboBox[i] = named(new QComboBox(this), QStringLiteral("ComboBox%1").arg(i + 1));
        // Each combo holds the same list in kRenamePartNames order, so a part number doubles as
        // the combo index in setForm and pattern().
        for (const char* part : edit::kRenamePartNames)
            ComboBox[i]->addItem(QString::fromLatin1(part));
        ComboBox[i]->setMinimumWidth(130);
        auto* cell = new QHBoxLayout;
        cell->addWidget(CheckBox[i]);
        cell->addWidget(ComboBox[i], 1);
        parts->addLayout(cell, 0, column);
        // clicked fires only for the user, not for setChecked; currentIndexChanged also fires for
        // setCurrentIndex, which filling_ covers.
        connect(CheckBox[i], &QCheckBox::clicked, this, &TRenameForm::GenerateExecute);
        connect(ComboBox[i], &QComboBox::currentIndexChanged, this, &TRenameForm::GenerateExecute);
    }
    CheckBox4 = named(new QCheckBox(QStringLiteral("Use Underscore Insead of Space"), this),
                      QStringLiteral("CheckBox4"));
    connect(CheckBox4, &QCheckBox::clicked, this, &TRenameForm::GenerateExecute);
    Label2 = named(new QLabel(QStringLiteral("New File Name :"), this), QStringLiteral("Label2"));
    Edit1 = named(new QLineEdit(this), QStringLiteral("Edit1"));
    // textChanged also fires for setText, so proposals from the core go through the same filter;
    // the filter's own setText comes back once and stops at the equality check.
    connect(Edit1, &QLineEdit::textChanged, this, &TRenameForm::Edit1Change);

    ButtonChange =
        named(new QPushButton(QStringLiteral("Change"), this), QStringLiteral("ButtonChange"));
    ButtonAll =
        named(new QPushButton(QStringLiteral("Change All"), this), QStringLiteral("ButtonAll"));
    ButtonCancel =
        named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("ButtonCancel"));
    // Enter presses "Change"; with autoDefault off, focus on the other two buttons does not move
    // Enter to them.
    ButtonChange->setDefault(true);
    ButtonAll->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonChange, &QPushButton::clicked, this,
            [this] { finish(edit::RenameFormResult::Change); });
    connect(ButtonAll, &QPushButton::clicked, this,
            [this] { finish(edit::RenameFormResult::ChangeAll); });
    // result_ keeps the Cancel value set by setForm.
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* strip = new QHBoxLayout;
    strip->addStretch();
    strip->addWidget(ButtonChange);
    strip->addWidget(ButtonAll);
    strip->addWidget(ButtonCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(parts);
    layout->addWidget(CheckBox4);
    layout->addSpacing(4);
    layout->addWidget(Label2);
    layout->addWidget(Edit1);
    layout->addSpacing(6);
    layout->addLayout(strip);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

edit::RenameFormAnswer TRenameForm::run(QWidget* parent, const edit::RenameForm& form) {
    TRenameForm dialog(parent);
    dialog.setForm(form);
    // The exec code is not needed: result_ already says which button closed the dialog.
    dialog.exec();
    return dialog.answer();
}

void TRenameForm::setForm(const edit::RenameForm& form) {
    filling_ = true;
    subject_ = form.subject;
    for (std::size_t i = 0; i < 3; ++i) {
        CheckBox[i]->setChecked(form.pattern.used[i]);
        ComboBox[i]->setCurrentIndex(form.pattern.parts[i]);
    }
    CheckBox4->setChecked(form.pattern.underscore);
    filling_ = false;
    Label1->setText(qText(edit::renamingLabel(subject_)));
    Edit1->setText(qText(form.proposal));
    // Reset so a dialog filled again reports Cancel until a button is pressed.
    result_ = edit::RenameFormResult::Cancel;
}

edit::RenamePattern TRenameForm::pattern() const {
    edit::RenamePattern p;
    for (std::size_t i = 0; i < 3; ++i) {
        p.used[i] = CheckBox[i]->isChecked();
        // currentIndex is -1 for an empty combo; it is clamped to part 0.
        p.parts[i] = std::max(0, ComboBox[i]->currentIndex());
    }
    p.underscore = CheckBox4->isChecked();
    return p;
}

QString TRenameForm::newName() const {
    return Edit1->text();
}

edit::RenameFormAnswer TRenameForm::answer() const {
    return {result_, pattern(), newName().toStdString()};
}

void TRenameForm::GenerateExecute() {
    if (filling_)
        return;
    Label1->setText(qText(edit::renamingLabel(subject_)));
    // Replaces whatever the user typed in Edit1.
    Edit1->setText(qText(edit::GenerateExecute(subject_, pattern())));
}

void TRenameForm::Edit1Change() {
    const QString typed = Edit1->text();
    const QString valid = qText(edit::TogliInvalidi(typed.toStdString()));
    if (valid == typed)
        return;
    // For example, 10 characters typed with the cursor at 10 and one removed give a cursor at 9;
    // the cursor never goes below 0.
    const int removed = static_cast<int>(typed.size() - valid.size());
    const int cursor = std::max(0, Edit1->cursorPosition() - removed);
    Edit1->setText(valid);
    Edit1->setCursorPosition(cursor);
}

void TRenameForm::finish(edit::RenameFormResult result) {
    result_ = result;
    // Only Cancel maps to Rejected; Change and Change All both accept.
    done(result == edit::RenameFormResult::Cancel ? QDialog::Rejected : QDialog::Accepted);
}

void TRenameForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

}  // namespace tunarium::gui
