/*
 * Builds the About window with four tabs. The first is a page drawn on the program's picture,
 * carrying the name and author labels; the other three are read-only text pages filled from files
 * in the data folder. The name and author labels act as links, and their clicks run the help-site
 * and help-mail commands through the shell opener kept by reference. The window has a fixed size
 * and is centred on its screen each time it is shown.
 */
#include "gui/dialogs/tabout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "core/commands/web_commands.h"
#include "core/web/program_files.h"
#include "gui/program_picture.h"

namespace tunarium::gui {
namespace {

constexpr QSize kWindowSize(580, 400);

// The About page's ground: black, filled with the program's picture stretched to its size.
class PicturePanel : public QWidget {
public:
    // A black window colour fills the panel before the picture is drawn over it.
    explicit PicturePanel(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PanelPicture"));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The picture is made again only when the panel's size has changed, so repaints at the
        // same size reuse it.
        if (picture_.size() != size())
            picture_ = programPicture(size());
        QPainter(this).drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

// A transparent label on the picture; a link label calls back when clicked.
class PictureLabel : public QLabel {
public:
    PictureLabel(const QString& text, const char* name, QWidget* parent) : QLabel(text, parent) {
        setObjectName(QString::fromLatin1(name));
        // Translucent background and white text, so the picture shows through around the words.
        setAttribute(Qt::WA_TranslucentBackground);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
    }
    void makeLink(std::function<void()> onClick, qreal pointSize) {
        onClick_ = std::move(onClick);
        QFont f = font();
        f.setBold(true);
        f.setUnderline(true);
        // A size of 0 or less keeps the label's own size, as Label3 uses.
        if (pointSize > 0)
            f.setPointSizeF(pointSize);
        setFont(f);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a left-button release inside the label counts as a click, so pressing and dragging
        // off cancels it; the event still reaches QLabel.
        if (onClick_ && event->button() == Qt::LeftButton && rect().contains(event->pos()))
            onClick_();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

TAboutForm::TAboutForm(const std::filesystem::path& dataFolder, web::ShellOpener& shell,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      shell_(shell) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(kWindowSize);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(aboutPage(), QStringLiteral("About"));
    // Each memo page reads its file once, here; later changes to the file are not shown.
    MemoCredits = memoPage(dataFolder / web::kCreditsFileName, "MemoCredits");
    PageControl->addTab(MemoCredits, QStringLiteral("Credits"));
    MemoHistory = memoPage(dataFolder / web::kHistoryFileName, "MemoHistory");
    PageControl->addTab(MemoHistory, QStringLiteral("History"));
    MemoFaq = memoPage(dataFolder / web::kFaqFileName, "MemoFaq");
    PageControl->addTab(MemoFaq, QStringLiteral("Faq"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(PageControl);
}

QWidget* TAboutForm::aboutPage() {
    auto* panel = new PicturePanel(this);
    // TUNARIUM_VERSION must be a string literal supplied at build time, since QStringLiteral joins
    // it at compile time.
    const QString name = QStringLiteral("Tunarium v") + QStringLiteral(TUNARIUM_VERSION);
    auto* label1 = new PictureLabel(name, "Label1", panel);
    // The name becomes a link 1.6 times the dialog's font size; the author label keeps its size.
    label1->makeLink([this] { Label1Click(); }, font().pointSizeF() * 1.6);
    auto* label2 = new PictureLabel(QStringLiteral("Program And Concept by"), "Label2", panel);
    auto* label3 = new PictureLabel(QStringLiteral("The Tunarium authors"), "Label3", panel);
    label3->makeLink([this] { Label3Click(); }, 0);
    auto* label4 = new PictureLabel(
        QStringLiteral("Additional programming by the Tunarium contributors"), "Label4", panel);
    // Kept as members so the accessors can return them.
    Label1 = label1;
    Label2 = label2;
    Label3 = label3;
    Label4 = label4;

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(2);
    layout->addWidget(Label1, 0, Qt::AlignLeft);
    layout->addSpacing(14);
    layout->addWidget(Label2, 0, Qt::AlignLeft);
    layout->addWidget(Label3, 0, Qt::AlignLeft);
    // The stretch pushes Label4 to the bottom of the page while the others stay at the top.
    layout->addStretch(1);
    layout->addWidget(Label4, 0, Qt::AlignLeft);
    return panel;
}

QPlainTextEdit* TAboutForm::memoPage(const std::filesystem::path& file, const char* name) {
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList lines;
    for (const std::string& line : web::AboutTextLines(file))
        lines << QString::fromStdString(line);
    // The lines are joined with newlines into one text; with wrapping off, long lines scroll
    // sideways.
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    // The caret at the start, so the memo shows its first line.
    memo->moveCursor(QTextCursor::Start);
    return memo;
}

void TAboutForm::Label1Click() {
    commands::ActionHelpSiteExecute(shell_);
}

void TAboutForm::Label3Click() {
    commands::ActionHelpMailExecute(shell_);
}

// After the base show, the window is moved so its centre meets the centre of its screen's
// available area; with no screen it stays where Qt put it.
void TAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the desktop rather than on the main window.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

}  // namespace tunarium::gui
