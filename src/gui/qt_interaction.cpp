/*
 * Shows the core's dialogs and messages with Qt widgets. Each question turns its core options into
 * a Qt dialog that opens modally over the window, showing the window first if it is hidden. The
 * answer comes back as a core value, or as nullopt when the dialog is cancelled. It also maps the
 * core's "description|patterns" file filters to Qt's form. It handles the status text, a nested
 * busy cursor on chosen widgets, and limited event processing during long work.
 */
#include "gui/qt_interaction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "gui/dialogs/scan_folder_dialog.h"
#include "gui/dialogs/tcomboform.h"
#include "gui/dialogs/tplaylistedit.h"
#include "gui/dialogs/trenameform.h"
#include "gui/dialogs/tsearch.h"
#include "gui/dialogs/ttagform.h"

namespace tunarium::gui {

namespace {

using app::Answer;
using app::Buttons;
using app::MessageKind;

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QMessageBox::Icon iconOf(app::MessageKind kind) {
    switch (kind) {
        case app::MessageKind::Error:
            return QMessageBox::Critical;
        case app::MessageKind::Warning:
            return QMessageBox::Warning;
        case app::MessageKind::Confirmation:
            return QMessageBox::Question;
        case app::MessageKind::Information:
            return QMessageBox::Information;
        case app::MessageKind::Plain:
            return QMessageBox::NoIcon;
    }
    // This is reached only for a value outside the listed kinds.
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    app::Answer answer;
};

// The captions of the system's message boxes by kind; a plain box carries the program's name.
QString captionOf(app::MessageKind kind) {
    switch (kind) {
        case app::MessageKind::Error:
            return QStringLiteral("Error");
        case app::MessageKind::Warning:
            return QStringLiteral("Warning");
        case app::MessageKind::Confirmation:
            return QStringLiteral("Confirm");
        case app::MessageKind::Information:
            return QStringLiteral("Information");
        case app::MessageKind::Plain:
            break;
    }
    return QApplication::applicationName();
}

// The first pair is the default button in ask. If the value matches no case, a lone Ok is offered.
std::vector<ButtonChoice> buttonsOf(app::Buttons buttons) {
    switch (buttons) {
        case app::Buttons::Ok:
            return {{QMessageBox::Ok, app::Answer::Ok}};
        case app::Buttons::OkCancel:
            return {{QMessageBox::Ok, app::Answer::Ok}, {QMessageBox::Cancel, app::Answer::Cancel}};
        case app::Buttons::YesNoCancel:
            return {{QMessageBox::Yes, app::Answer::Yes},
                    {QMessageBox::No, app::Answer::No},
                    {QMessageBox::Cancel, app::Answer::Cancel}};
        case app::Buttons::OkAbort:
            return {{QMessageBox::Ok, app::Answer::Ok}, {QMessageBox::Abort, app::Answer::Abort}};
        case app::Buttons::OkCancelAll:
            return {{QMessageBox::Ok, app::Answer::Ok},
                    {QMessageBox::Cancel, app::Answer::Cancel},
                    {QMessageBox::YesToAll, app::Answer::All}};
        case app::Buttons::OkCancelAbortAll:
            return {{QMessageBox::Ok, app::Answer::Ok},
                    {QMessageBox::Cancel, app::Answer::Cancel},
                    {QMessageBox::Abort, app::Answer::Abort},
                    {QMessageBox::YesToAll, app::Answer::All}};
    }
    return {{QMessageBox::Ok, app::Answer::Ok}};
}

// Escape (closing the box) counts as the last "negative" button offered.
app::Answer escapeAnswer(app::Buttons buttons) {
    switch (buttons) {
        case app::Buttons::Ok:
            return app::Answer::Ok;
        case app::Buttons::OkAbort:
            return app::Answer::Abort;
        default:
            return app::Answer::Cancel;
    }
}

std::optional<std::string> chosen(const QString& name) {
    // An empty path counts as no choice.
    if (name.isEmpty())
        return std::nullopt;
    return name.toStdString();
}

}  // namespace

QString qtNameFilter(std::string_view pipeFilter) {
    // Pairs of "description|patterns"; Qt wants "description (patterns)" with spaces
    // between patterns, and matches case-sensitively, so both cases are offered.
    const QStringList parts = fromUtf8(pipeFilter).split(QLatin1Char('|'));
    QStringList filters;
    // Example: "Audio (*.mp3)|*.mp3;*.WAV|All|*.*" becomes "Audio (*.mp3 *.MP3 *.wav *.WAV);;All
    // (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString lower = p.trimmed().toLower();
            if (lower == QStringLiteral("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            // Each pattern is lowered, then offered in lower and upper case without duplicates. A
            // mixed case such as "*.Mp3" matches only through these two forms.
            if (!patterns.contains(lower))
                patterns << lower;
            if (!patterns.contains(lower.toUpper()))
                patterns << lower.toUpper();
        }
        QString description = parts[i];
        const qsizetype paren = description.indexOf(QLatin1Char('('));
        // A parenthesized part already in the description is cut off, so the patterns are not
        // listed twice. A description that starts with "(" is kept whole.
        if (paren > 0)
            description = description.left(paren).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

QWidget* QtInteraction::shownParent() {
    // A hidden window is shown first, so the dialog has a visible owner. With no parent, null is
    // returned and the dialog has no owner.
    if (parent_ && !parent_->window()->isVisible())
        parent_->window()->show();
    return parent_;
}

app::Answer QtInteraction::ask(app::MessageKind kind, app::Buttons buttons, std::string_view text) {
    QMessageBox box(iconOf(kind), captionOf(kind), fromUtf8(text), QMessageBox::NoButton,
                    shownParent());
    const std::vector<ButtonChoice> choices = buttonsOf(buttons);
    for (const ButtonChoice& c : choices)
        box.addButton(c.button);
    if (QAbstractButton* all = box.button(QMessageBox::YesToAll))
        all->setText(QStringLiteral("All"));
    box.setDefaultButton(choices.front().button);
    box.exec();
    // Any pressed button found among the choices maps to its answer. Anything else, including no
    // button, falls back to escapeAnswer.
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonChoice& c : choices)
        if (c.button == pressed)
            return c.answer;
    return escapeAnswer(buttons);
}

std::optional<std::string> QtInteraction::chooseOpenFile(const app::FileDialogOptions& o) {
    QFileDialog dialog(shownParent(), fromUtf8(o.title), fromUtf8(o.startFolder),
                       qtNameFilter(o.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog accepts only an existing file when the options require one; otherwise a new name
    // is allowed.
    dialog.setFileMode(o.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(fromUtf8(o.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().front());
}

std::optional<std::string> QtInteraction::chooseSaveFile(const app::FileDialogOptions& o) {
    QFileDialog dialog(shownParent(), fromUtf8(o.title), fromUtf8(o.startFolder),
                       qtNameFilter(o.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(fromUtf8(o.defaultExtension));
    // Qt asks before overwriting by default, so that check is turned off only when the options
    // don't want it.
    if (!o.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!o.proposedName.empty())
        dialog.selectFile(fromUtf8(o.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().front());
}

std::optional<scan::ScanFolderChoice> QtInteraction::chooseScanFolder(
    const scan::ScanFolderOptions& options) {
    return ScanFolderDialog::run(shownParent(), options);
}

std::optional<scan::ScanResultsChoice> QtInteraction::chooseScanResults(
    const std::vector<std::string>& lines) {
    return TSearch::run(shownParent(), lines);
}

edit::TagFormAnswer QtInteraction::showTagForm(const edit::TagForm& form) {
    return TTagForm::run(shownParent(), form);
}

edit::RenameFormAnswer QtInteraction::showRenameForm(const edit::RenameForm& form) {
    return TRenameForm::run(shownParent(), form);
}

std::optional<std::string> QtInteraction::editPlaylistName(
    const playlists::PlaylistNameRequest& request) {
    return TPlayListEdit::run(shownParent(), request);
}

std::optional<std::string> QtInteraction::chooseDisk(const std::vector<std::string>& disks) {
    return TComboForm::run(shownParent(), disks);
}

void QtInteraction::setStatus(std::string_view text) {
    if (statusBar_)
        statusBar_->showMessage(fromUtf8(text));
}

void QtInteraction::setBusy(bool busy) {
    // The depth counts nested busy calls. For example, true, true, false leaves a depth of 1, so
    // the cursor stays busy. It never drops below zero, so an extra false does nothing.
    busyDepth_ = busy ? busyDepth_ + 1 : std::max(0, busyDepth_ - 1);
    // Only the tree and the grid show the busy cursor; the rest of the window stays usable.
    for (const QPointer<QWidget>& w : busyWidgets_) {
        // QPointer becomes null when its widget is destroyed, so widgets deleted since
        // registration are skipped.
        if (!w)
            continue;
        if (busyDepth_ > 0)
            w->setCursor(Qt::BusyCursor);
        else
            w->unsetCursor();
    }
}

void QtInteraction::processEvents() {
    constexpr qint64 kIntervalMs = 16;
    // Events are processed at most once per 16 ms. For example, calls at 0, 5 and 20 ms run at 0
    // and 20. The first call always runs, because the timer is not yet valid.
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kIntervalMs)
        return;
    // User input is left queued, so clicks and keys cannot start other commands during the work.
    // Painting and other events still run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEvents_.start();
}

}  // namespace tunarium::gui
