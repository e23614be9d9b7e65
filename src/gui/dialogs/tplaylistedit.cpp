/*
 * Builds the playlist name dialog. setRequest() sets its caption, its text and whether that text
 * starts selected; run() shows it modally and returns the text on "Ok". The edit box is limited to
 * the playlists' maximum name length, and every text change passes through Edit1Change, which
 * strips the playlist mark.
 */
#include "gui/dialogs/tplaylistedit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tunarium::gui {

namespace {

constexpr QChar kPlaylistMark(0x00A7);

}  // namespace

TPlayListEdit::TPlayListEdit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(playlists::kPlaylistNameMaxLength);
    // About forty average characters wide.
    Edit1->setMinimumWidth(Edit1->fontMetrics().averageCharWidth() * 40);
    ButtonOk = new QPushButton(QStringLiteral("Ok"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(QStringLiteral("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // Not an auto-default, so Enter in the edit box presses Ok.
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires for setText, so the write-back in Edit1Change calls it again; that
    // second call finds no mark and returns at once.
    connect(Edit1, &QLineEdit::textChanged, this, &TPlayListEdit::Edit1Change);

    auto* strip = new QHBoxLayout;
    strip->addStretch();
    strip->addWidget(ButtonOk);
    strip->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addLayout(strip);
    // A single border: the dialog keeps the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TPlayListEdit::Edit1Change(const QString& text) {
    if (!text.contains(kPlaylistMark))
        return;
    // Taking the marks out one by one, each write-back a change of its own, ends where taking
    // them all at once does; the cursor stays after the same character.
    const int cursor = Edit1->cursorPosition();
    // Marks before the cursor shift it left: in "ab§c§" with the cursor at 4, after "c", one mark
    // comes before it, so the cursor moves to 3, still after "c" in "abc".
    const auto before = static_cast<int>(text.left(cursor).count(kPlaylistMark));
    QString cleaned = text;
    cleaned.remove(kPlaylistMark);
    Edit1->setText(cleaned);
    Edit1->setCursorPosition(cursor - before);
}

void TPlayListEdit::setRequest(const playlists::PlaylistNameRequest& request) {
    setWindowTitle(QString::fromStdString(request.caption));
    Edit1->setText(QString::fromStdString(request.name));
    if (request.selectAll)
        Edit1->selectAll();
    else
        Edit1->deselect();
}

// The box's text, converted to UTF-8.
std::string TPlayListEdit::name() const {
    return Edit1->text().toStdString();
}

std::optional<std::string> TPlayListEdit::run(QWidget* parent,
                                              const playlists::PlaylistNameRequest& request) {
    TPlayListEdit dialog(parent);
    dialog.setRequest(request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.name();
}

}  // namespace tunarium::gui
