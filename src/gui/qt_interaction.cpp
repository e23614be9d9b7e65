#include "gui/qt_interaction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "gui/dialogs/scan_folder_dialog.h"
#include "gui/dialogs/tsearch.h"

namespace tunarium::gui {

namespace {

using commands::Answer;
using commands::Buttons;
using commands::MessageKind;

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Plain:
            return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    Answer answer;
};

// The captions of the system's message boxes by kind; a plain box carries the program's name.
QString captionOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QStringLiteral("Error");
        case MessageKind::Warning:
            return QStringLiteral("Warning");
        case MessageKind::Confirmation:
            return QStringLiteral("Confirm");
        case MessageKind::Information:
            return QStringLiteral("Information");
        case MessageKind::Plain:
            break;
    }
    return QApplication::applicationName();
}

std::vector<ButtonChoice> buttonsOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return {{QMessageBox::Ok, Answer::Ok}};
        case Buttons::OkCancel:
            return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::YesNoCancel:
            return {{QMessageBox::Yes, Answer::Yes},
                    {QMessageBox::No, Answer::No},
                    {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::OkAbort:
            return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Abort, Answer::Abort}};
        case Buttons::OkCancelAll:
            return {{QMessageBox::Ok, Answer::Ok},
                    {QMessageBox::Cancel, Answer::Cancel},
                    {QMessageBox::YesToAll, Answer::All}};
        case Buttons::OkCancelAbortAll:
            return {{QMessageBox::Ok, Answer::Ok},
                    {QMessageBox::Cancel, Answer::Cancel},
                    {QMessageBox::Abort, Answer::Abort},
                    {QMessageBox::YesToAll, Answer::All}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

// Escape (closing the box) counts as the last "negative" button offered.
Answer escapeAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkAbort:
            return Answer::Abort;
        default:
            return Answer::Cancel;
    }
}

std::optional<std::string> chosen(const QString& name) {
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
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString lower = p.trimmed().toLower();
            if (lower == QStringLiteral("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            if (!patterns.contains(lower))
                patterns << lower;
            if (!patterns.contains(lower.toUpper()))
                patterns << lower.toUpper();
        }
        QString description = parts[i];
        const qsizetype paren = description.indexOf(QLatin1Char('('));
        if (paren > 0)
            description = description.left(paren).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

Answer QtInteraction::ask(MessageKind kind, Buttons buttons, std::string_view text) {
    QMessageBox box(iconOf(kind), captionOf(kind), fromUtf8(text), QMessageBox::NoButton, parent_);
    const std::vector<ButtonChoice> choices = buttonsOf(buttons);
    for (const ButtonChoice& c : choices)
        box.addButton(c.button);
    if (QAbstractButton* all = box.button(QMessageBox::YesToAll))
        all->setText(QStringLiteral("All"));
    box.setDefaultButton(choices.front().button);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonChoice& c : choices)
        if (c.button == pressed)
            return c.answer;
    return escapeAnswer(buttons);
}

std::optional<std::string> QtInteraction::chooseOpenFile(const commands::FileDialogOptions& o) {
    QFileDialog dialog(parent_, fromUtf8(o.title), fromUtf8(o.startFolder), qtNameFilter(o.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(o.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(fromUtf8(o.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().front());
}

std::optional<std::string> QtInteraction::chooseSaveFile(const commands::FileDialogOptions& o) {
    QFileDialog dialog(parent_, fromUtf8(o.title), fromUtf8(o.startFolder), qtNameFilter(o.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(fromUtf8(o.defaultExtension));
    if (!o.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!o.proposedName.empty())
        dialog.selectFile(fromUtf8(o.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().front());
}

std::optional<commands::ScanFolderChoice> QtInteraction::chooseScanFolder(
    const commands::ScanFolderOptions& options) {
    return ScanFolderDialog::run(parent_, options);
}

std::optional<commands::ScanResultsChoice> QtInteraction::chooseScanResults(
    const std::vector<std::string>& lines) {
    return TSearch::run(parent_, lines);
}

void QtInteraction::setStatus(std::string_view text) {
    if (statusBar_)
        statusBar_->showMessage(fromUtf8(text));
}

void QtInteraction::setBusy(bool busy) {
    busyDepth_ = busy ? busyDepth_ + 1 : std::max(0, busyDepth_ - 1);
    // Only the tree and the grid show the busy cursor; the rest of the window stays usable.
    for (const QPointer<QWidget>& w : busyWidgets_) {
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
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kIntervalMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEvents_.start();
}

}  // namespace tunarium::gui
