/*
 * The tag editor shows one file at a time: eight line edits and a genre combo box, each with a
 * padlock toggle, the counts of remaining and selected items, and four closing buttons. setForm
 * copies the core's TagForm into the controls, and values() and locks() read them back. Keystrokes
 * in a line edit pass through limitWhileTyping, which keeps what the core's limitField allows. The
 * "Browse" buttons call the injected TagFormBrowsers, whose default opens Qt file dialogs. Every
 * way of closing sets result_ and ends exec with that result plus one.
 */
#include "gui/dialogs/ttagform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/edit/tag_fields.h"
#include "core/tags/genres.h"
#include "gui/qt_interaction.h"

namespace tunarium::gui {

namespace {

using edit::TagField;

QString qText(std::string_view s) {
    // The explicit length lets the view end anywhere, with no terminating null needed.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <typename Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Drawn in 16 by 16 units: the shackle runs up from the body at x 5, arches over the top to x 11
// and comes down, and the body is a 10 by 7 rounded rectangle below it.
void paintPadlock(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(5, 8);
    shackle.lineTo(5, 5.5);
    shackle.arcTo(QRectF(5, 2, 6, 6), 180, -180);
    shackle.lineTo(11, 8);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(3, 7.5, 10, 7), 1.5, 1.5);
}

// A small padlock, drawn so it looks the same on every desktop theme: faint while the field is
// free, full while it is locked.
QIcon lockIcon(const QPalette& palette) {
    QIcon icon;
    const QColor locked = palette.color(QPalette::ButtonText);
    const QColor free = palette.color(QPalette::Disabled, QPalette::ButtonText);
    // A checkable tool button shows the On pixmaps when checked, so a locked field shows the full
    // colour and a free one the disabled colour.
    for (const auto& [state, colour] :
         {std::pair{QIcon::On, locked}, std::pair{QIcon::Off, free}}) {
        // Pixmaps of 16 and 32 pixels let high-density screens take the sharper one; the painter's
        // scale keeps the drawing in 16-unit coordinates.
        for (int scale : {1, 2}) {
            QPixmap pixmap(16 * scale, 16 * scale);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            paintPadlock(p, colour);
            // The painter must end before the pixmap is handed to the icon.
            p.end();
            icon.addPixmap(pixmap, QIcon::Normal, state);
        }
    }
    return icon;
}

// Both arrays are indexed by TagField order; kNames become the line edits' object names that the
// constructor later looks up with findChild.
constexpr std::array<const char*, edit::kTagFieldCount> kLabels{
    "Title :",   "Artist :",     "Album :",     "Year :",    "Genre :",
    "Comment :", "Cover File :", "Disk Name :", "FilePath :"};
constexpr std::array<const char*, edit::kTagFieldCount> kNames{
    "Title", "Artist", "Album", "Year", "Genre", "Comment", "Cover", "Disk", "Path"};

constexpr int kFieldWidth = 300;

// Qt's dialogs give an empty name on cancel, which becomes nothing here.
std::optional<std::string> chosen(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    return name.toStdString();
}

}  // namespace

void SelectingLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // Each click selects the whole text, so typing after a click replaces the field.
    selectAll();
}

TagFormBrowsers TagFormBrowsers::qtDialogs() {
    TagFormBrowsers browsers;
    browsers.chooseCover = [](QWidget* parent, const QString& filter, const QString& current) {
        // The dialog opens in the folder of the current cover path, filtered by coverNameFilter.
        QFileDialog dialog(parent, QString(), QFileInfo(current).absolutePath(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::optional<std::string>();
        return chosen(dialog.selectedFiles().front());
    };
    browsers.chooseFolder = [](QWidget* parent, const QString& title, const QString& current) {
        // QDir of an empty string is the working folder, which exists, so an empty path is tested
        // apart and falls back to the home folder.
        const QString start =
            QDir(current).exists() && !current.isEmpty() ? current : QDir::homePath();
        return chosen(QFileDialog::getExistingDirectory(parent, title, start));
    };
    return browsers;
}

QString TTagForm::coverNameFilter() {
    // qtNameFilter turns the core's filter into Qt's form; an "Images" entry may follow it.
    QString filter = qtNameFilter(edit::kCoverFilter);
    // Then what this machine's image readers take, for covers the old list does not name.
    QStringList patterns;
    QSet<QString> seen;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString lower = QString::fromLatin1(format).toLower();
        // Formats are compared in lower case, so one reader listed as "jpg" and "JPG" adds a
        // single pair, "*.jpg *.JPG".
        if (seen.contains(lower))
            continue;
        seen.insert(lower);
        patterns << QStringLiteral("*.") + lower << QStringLiteral("*.") + lower.toUpper();
    }
    // Without any image readers, only the core's filter is offered.
    if (!patterns.isEmpty())
        filter += QStringLiteral(";;Images (%1)").arg(patterns.join(QLatin1Char(' ')));
    return filter;
}

TTagForm::TTagForm(QWidget* parent, TagFormBrowsers browsers)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      browsers_(std::move(browsers)) {
    setWindowTitle(QStringLiteral("Tag Editor"));

    FileEdit = named(new QLineEdit(this), QStringLiteral("FileEdit"));
    // Read-only and unfocusable, so Tab skips the file path.
    FileEdit->setReadOnly(true);
    FileEdit->setFrame(false);
    FileEdit->setFocusPolicy(Qt::NoFocus);
    FileEdit->setStyleSheet(QStringLiteral("background: transparent"));
    RemainingLabel = named(new QLabel(this), QStringLiteral("RemainingLabel"));
    AllLabel = named(new QLabel(this), QStringLiteral("AllLabel"));

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    // One icon serves every padlock.
    const QIcon padlock = lockIcon(palette());
    int row = 0;
    for (std::size_t i = 0; i < edit::kTagFieldCount; ++i) {
        const auto f = static_cast<TagField>(i);
        // The fields from Cover on are database fields: their heading takes a row of its own
        // across all four columns, so row runs one ahead of i from there.
        if (f == TagField::Cover) {
            auto* heading = named(new QLabel(QStringLiteral("Database Fields :"), this),
                                  QStringLiteral("LabelDatabase"));
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            fields->addWidget(heading, row++, 0, 1, 4);
        }
        fields->addWidget(new QLabel(QString::fromLatin1(kLabels[i]), this), row, 0);
        QWidget* control = nullptr;
        // The genres go in kGenres order, so the combo index is the genre number held in
        // values.Genre.
        if (f == TagField::Genre) {
            Genre = named(new QComboBox(this), QStringLiteral("Genre"));
            for (const std::string_view name : tags::kGenres)
                Genre->addItem(qText(name));
            Genre->setMaxVisibleItems(20);
            control = Genre;
        } else {
            auto* line = named(new SelectingLineEdit(this), QString::fromLatin1(kNames[i]));
            line->setMinimumWidth(kFieldWidth);
            // textEdited fires only for the user, so the texts set by setForm are not cut; f is
            // captured by value for each field.
            connect(line, &QLineEdit::textEdited, this, [this, f] { limitWhileTyping(f); });
            control = line;
        }
        fields->addWidget(control, row, 1);
        if (f == TagField::Cover || f == TagField::Path) {
            auto* browse = named(new QPushButton(QStringLiteral("Browse"), this),
                                 f == TagField::Cover ? QStringLiteral("BrowseCover")
                                                      : QStringLiteral("BrowsePath"));
            browse->setAutoDefault(false);
            fields->addWidget(browse, row, 2);
            (f == TagField::Cover ? BrowseCover : BrowsePath) = browse;
        }
        // Padlocks are named Speed1 to Speed9 and take no focus, so Tab moves only between
        // editable controls.
        auto* lock = named(new QToolButton(this), QStringLiteral("Speed%1").arg(i + 1));
        lock->setCheckable(true);
        lock->setIcon(padlock);
        lock->setToolTip(QStringLiteral("Lock this field for next file"));
        lock->setAutoRaise(true);
        lock->setFocusPolicy(Qt::NoFocus);
        fields->addWidget(lock, row, 3);
        Speed[i] = lock;
        ++row;
    }
    // The loop kept no typed pointer per field, so the line edits are looked up by the object
    // names it gave them.
    Title = findChild<QLineEdit*>(QStringLiteral("Title"));
    Artist = findChild<QLineEdit*>(QStringLiteral("Artist"));
    Album = findChild<QLineEdit*>(QStringLiteral("Album"));
    Year = findChild<QLineEdit*>(QStringLiteral("Year"));
    Comment = findChild<QLineEdit*>(QStringLiteral("Comment"));
    Cover = findChild<QLineEdit*>(QStringLiteral("Cover"));
    Disk = findChild<QLineEdit*>(QStringLiteral("Disk"));
    Path = findChild<QLineEdit*>(QStringLiteral("Path"));
    // Both buttons exist here because Cover and Path are among the loop's fields.
    connect(BrowseCover, &QPushButton::clicked, this, &TTagForm::BrowseCoverClick);
    connect(BrowsePath, &QPushButton::clicked, this, &TTagForm::BrowsePathClick);

    struct ButtonSpec {
        // A reference to the member pointer, so the loop below stores each new button in Button1
        // to Button4.
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* hint;
        edit::TagFormResult result;
    };
    // The strip shows them in this order: Change, Change All, Skip, Skip All, with Button4 before
    // Button3.
    const ButtonSpec specs[] = {
        {Button1, "Button1", "Change", "Change this file", edit::TagFormResult::Change},
        {Button2, "Button2", "Change All", "Change all selected files using locked fields",
         edit::TagFormResult::ChangeAll},
        {Button4, "Button4", "Skip", "Skip this file", edit::TagFormResult::Skip},
        {Button3, "Button3", "Skip All", "Skip all selected files", edit::TagFormResult::SkipAll},
    };
    auto* strip = new QHBoxLayout;
    strip->addStretch();
    for (const ButtonSpec& spec : specs) {
        spec.button = named(new QPushButton(QString::fromLatin1(spec.caption), this),
                            QString::fromLatin1(spec.name));
        spec.button->setToolTip(QString::fromLatin1(spec.hint));
        spec.button->setAutoDefault(false);
        const edit::TagFormResult result = spec.result;
        // The result is copied into the lambda, not taken from the loop's spec.
        connect(spec.button, &QPushButton::clicked, this, [this, result] { finish(result); });
        strip->addWidget(spec.button);
    }
    Button1->setDefault(true);  // Enter

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FileEdit);
    auto* counts = new QHBoxLayout;
    counts->addWidget(RemainingLabel);
    counts->addStretch();
    counts->addWidget(AllLabel);
    layout->addLayout(counts);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(strip);
    // A fixed border: the dialog keeps the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Genre has no line edit: callers get null and skip it.
QLineEdit* TTagForm::field(TagField f) const {
    switch (f) {
        case TagField::Title:
            return Title;
        case TagField::Artist:
            return Artist;
        case TagField::Album:
            return Album;
        case TagField::Year:
            return Year;
        case TagField::Comment:
            return Comment;
        case TagField::Cover:
            return Cover;
        case TagField::Disk:
            return Disk;
        case TagField::Path:
            return Path;
        case TagField::Genre:
            break;
    }
    return nullptr;
}

void TTagForm::limitWhileTyping(TagField f) {
    // Only line-edit fields are connected, so line is never null here.
    QLineEdit* line = field(f);
    const QString typed = line->text();
    const QString held = QString::fromStdString(edit::limitField(f, typed.toStdString()));
    if (held == typed)
        return;
    // The cursor is clamped to the kept text: a cursor at 12 in a text cut to 10 characters lands
    // at 10.
    const int cursor = std::min(line->cursorPosition(), static_cast<int>(held.size()));
    line->setText(held);
    line->setCursorPosition(cursor);
}

edit::TagFormAnswer TTagForm::run(QWidget* parent, const edit::TagForm& form) {
    TTagForm dialog(parent);
    dialog.setForm(form);
    // The exec code is not needed: result_ already holds the outcome.
    dialog.exec();
    return dialog.answer();
}

void TTagForm::setForm(const edit::TagForm& form) {
    FileEdit->setText(QString::fromStdString(form.currentFile));
    RemainingLabel->setText(QString::fromStdString(form.itemsLeft));
    AllLabel->setText(QString::fromStdString(form.selectedItems));
    for (std::size_t i = 0; i < edit::kTagFieldCount; ++i) {
        const auto f = static_cast<TagField>(i);
        if (QLineEdit* line = field(f))
            line->setText(QString::fromStdString(edit::fieldText(form.values, f)));
        // Locks are set for all nine fields, Genre included.
        Speed[i]->setChecked(form.locked[i]);
    }
    Genre->setCurrentIndex(form.values.Genre);
    // Skip is what a dialog filled again reports until another outcome is recorded.
    result_ = edit::TagFormResult::Skip;
}

edit::TagFormValues TTagForm::values() const {
    edit::TagFormValues v;
    for (std::size_t i = 0; i < edit::kTagFieldCount; ++i) {
        const auto f = static_cast<TagField>(i);
        if (const QLineEdit* line = field(f))
            edit::setFieldText(v, f, line->text().toStdString());
    }
    // currentIndex is -1 when no genre is current.
    v.Genre = Genre->currentIndex();
    return v;
}

edit::TagLocks TTagForm::locks() const {
    edit::TagLocks locked{};
    for (std::size_t i = 0; i < edit::kTagFieldCount; ++i)
        locked[i] = Speed[i]->isChecked();
    return locked;
}

void TTagForm::BrowseCoverClick() {
    // On cancel the cover text is left as it was.
    if (const auto file = browsers_.chooseCover(this, coverNameFilter(), Cover->text()))
        Cover->setText(QString::fromStdString(*file));
}

void TTagForm::BrowsePathClick() {
    const QString title = qText(edit::kPathBrowseTitle);
    if (const auto folder = browsers_.chooseFolder(this, title, Path->text()))
        Path->setText(QString::fromStdString(edit::folderWithSlash(*folder)));
}

void TTagForm::finish(edit::TagFormResult result) {
    result_ = result;
    // Adding one keeps a result whose value is 0 from ending with the Rejected code.
    done(static_cast<int>(result) + 1);
}

void TTagForm::reject() {
    // Escape reaches reject(), so it means "Skip All".
    finish(edit::TagFormResult::SkipAll);
}

void TTagForm::closeEvent(QCloseEvent* event) {
    // The close box counts as "Skip"; the dialog closes without passing through reject().
    result_ = edit::TagFormResult::Skip;
    event->accept();
    // QDialog::done is called directly so the close box does not go through finish.
    QDialog::done(static_cast<int>(edit::TagFormResult::Skip) + 1);
}

void TTagForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormActivate: the cursor starts in the title every time.
    Title->setFocus();
    // The select-all is deferred to the event loop so it runs after the dialog has finished
    // showing; Title as context drops the call if the field is gone.
    QTimer::singleShot(0, Title, [title = Title] { title->selectAll(); });
}

}  // namespace tunarium::gui
