/*
 * The scan's results dialog lists one line per found file in a read-only list backed by a
 * QStringListModel, with every line selected at first, and offers three duplicate policies. The
 * three selection buttons go through changeSelection, which clears, selects or toggles every row
 * in one call and then refreshes the title. The title also follows selectionChanged, but only
 * while the dialog is visible, so it is first set in showEvent. run returns choice() only when
 * "Add Selected" accepted the dialog.
 */
#include "gui/dialogs/tsearch.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>

namespace tunarium::gui {

namespace {

QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // With autoDefault off, Enter stays with the one default button, "Add Selected".
    button->setAutoDefault(false);
    return button;
}

// Radio buttons that share the group box as parent exclude each other, so at most one policy is
// checked.
QRadioButton* namedRadio(const QString& caption, const QString& name, QWidget* parent) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    return radio;
}

}  // namespace

TSearch::TSearch(const std::vector<std::string>& lines, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Search Results"));
    setMinimumSize(600, 400);

    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    // The model is parented to the dialog and lives as long as it does.
    lines_ = new QStringListModel(texts, this);

    GridResult = new QListView(this);
    GridResult->setObjectName(QStringLiteral("GridResult"));
    // Uniform sizes let the view lay out a hundred thousand lines without measuring each.
    GridResult->setUniformItemSizes(true);
    // Extended selection lets Shift and Ctrl build ranges, which choice() and selectedCount() read
    // as ranges.
    GridResult->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridResult->setModel(lines_);

    ButtonAll = namedButton(QStringLiteral("Select All"), QStringLiteral("ButtonAll"), this);
    ButtonNone = namedButton(QStringLiteral("Select None"), QStringLiteral("ButtonNone"), this);
    Button4 = namedButton(QStringLiteral("Select Inverse"), QStringLiteral("Button4"), this);
    ButtonOk = namedButton(QStringLiteral("Add Selected"), QStringLiteral("ButtonOk"), this);
    ButtonCancel = namedButton(QStringLiteral("Cancel"), QStringLiteral("ButtonCancel"), this);
    ButtonOk->setDefault(true);

    auto* policy = new QGroupBox(this);
    RadioCheckNone = namedRadio(QStringLiteral("Dont check for duplicates"),
                                QStringLiteral("RadioCheckNone"), policy);
    RadioCheckNormal = namedRadio(QStringLiteral("Dont insert files with same path and filename"),
                                  QStringLiteral("RadioCheckNormal"), policy);
    RadioCheckAll = namedRadio(QStringLiteral("Dont insert files with same filename"),
                               QStringLiteral("RadioCheckAll"), policy);
    RadioCheckNormal->setChecked(true);
    auto* policyLayout = new QVBoxLayout(policy);
    policyLayout->addWidget(RadioCheckNone);
    policyLayout->addWidget(RadioCheckNormal);
    policyLayout->addWidget(RadioCheckAll);

    // The selection buttons in one column, the closing buttons beside them, top-aligned.
    auto* buttons = new QGridLayout;
    buttons->addWidget(ButtonAll, 0, 0);
    buttons->addWidget(ButtonNone, 1, 0);
    buttons->addWidget(Button4, 2, 0);
    buttons->addWidget(ButtonOk, 0, 2);
    buttons->addWidget(ButtonCancel, 1, 2);
    // An empty 12-pixel column separates the two button columns; the stretching fourth row keeps
    // the buttons at the top.
    buttons->setColumnMinimumWidth(1, 12);
    buttons->setRowStretch(3, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(policy);
    bottom->addStretch();
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GridResult, 1);
    layout->addLayout(bottom);

    connect(ButtonAll, &QPushButton::clicked, this, &TSearch::ButtonAllClick);
    connect(ButtonNone, &QPushButton::clicked, this, &TSearch::ButtonNoneClick);
    connect(Button4, &QPushButton::clicked, this, &TSearch::Button4Click);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    // This runs before selectionChanged is connected, and updateCaption returns early while
    // hidden, so the title stays "Search Results" here.
    changeSelection(Change::All);
    // The current row moves to the first line without changing the selection; NoUpdate leaves the
    // select-all in place.
    GridResult->selectionModel()->setCurrentIndex(lines_->index(0), QItemSelectionModel::NoUpdate);
    connect(GridResult->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TSearch::updateCaption);
    GridResult->setFocus();
}

std::optional<scan::ScanResultsChoice> TSearch::run(QWidget* parent,
                                                    const std::vector<std::string>& lines) {
    TSearch dialog(lines, parent);
    // Cancel, Escape and the close box all reject, giving nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

scan::ScanResultsChoice TSearch::choice() const {
    scan::ScanResultsChoice result;
    // After toggles the selection can hold several ranges in any order, so rows are gathered range
    // by range and sorted; inverting rows 2 to 3 of 6 leaves ranges 0 to 1 and 4 to 5.
    for (const QItemSelectionRange& range : GridResult->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            result.selected.push_back(static_cast<std::size_t>(row));
    std::sort(result.selected.begin(), result.selected.end());
    if (RadioCheckNone->isChecked())
        result.policy = scan::DuplicatePolicy::CheckNone;
    else if (RadioCheckAll->isChecked())
        result.policy = scan::DuplicatePolicy::CheckAll;
    else
        result.policy = scan::DuplicatePolicy::CheckNormal;
    return result;
}

std::size_t TSearch::selectedCount() const {
    // The selection model keeps its ranges apart, so their heights add up to the count
    // without listing a hundred thousand indexes.
    std::size_t count = 0;
    for (const QItemSelectionRange& range : GridResult->selectionModel()->selection())
        count += static_cast<std::size_t>(range.height());
    return count;
}

QString TSearch::captionFor(std::size_t lines, std::size_t selected) {
    // captionFor(120, 7) gives "120 files found.  [7 selected]".
    return QStringLiteral("%1 files found.  [%2 selected]").arg(lines).arg(selected);
}

void TSearch::ButtonAllClick() {
    changeSelection(Change::All);
}

void TSearch::ButtonNoneClick() {
    changeSelection(Change::None);
}

void TSearch::Button4Click() {
    changeSelection(Change::Inverse);
}

void TSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    updateCaption();
}

void TSearch::changeSelection(Change change) {
    const int rows = lines_->rowCount();
    QItemSelectionModel* selection = GridResult->selectionModel();
    // The list is hidden while the whole selection changes, so it repaints once.
    const bool visible = GridResult->isVisible();
    GridResult->setUpdatesEnabled(false);
    // With no rows, index(0) is invalid, so an empty list is always cleared.
    if (change == Change::None || rows == 0) {
        selection->clearSelection();
    } else {
        // One selection covering row 0 to the last row. ClearAndSelect replaces what was selected;
        // Toggle inverts each row, so with rows 1 and 3 of 5 selected, rows 0, 2 and 4 remain.
        const QItemSelection all(lines_->index(0), lines_->index(rows - 1));
        selection->select(all, change == Change::All ? QItemSelectionModel::ClearAndSelect
                                                     : QItemSelectionModel::Toggle);
    }
    GridResult->setUpdatesEnabled(true);
    // A hidden list needs no repaint; it paints when shown.
    if (visible)
        GridResult->viewport()->update();
    // Called directly as well, because the constructor runs this before the selectionChanged
    // connection exists.
    updateCaption();
}

void TSearch::updateCaption() {
    if (!isVisible())
        return;  // "Search Results" until the dialog is shown
    // The count comes from the range heights, not from listing each index.
    setWindowTitle(captionFor(static_cast<std::size_t>(lines_->rowCount()), selectedCount()));
}

}  // namespace tunarium::gui
