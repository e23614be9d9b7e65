// The About window: the program's picture with its name, authors and links, and the texts that
// ship with it (credits, history, frequent questions), read once when the window is made.
#pragma once

#include <QDialog>
#include <filesystem>

#include "core/web/shell_opener.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace tunarium::gui {

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    // Reads the three texts from `dataFolder` (FormCreate); the links open through `shell`,
    // which must outlive the window.
    TAboutForm(const std::filesystem::path& dataFolder, web::ShellOpener& shell,
               QWidget* parent = nullptr);

    // The name opens the program's site, the author's name a mail to the authors.
    void Label1Click();
    void Label3Click();

    QTabWidget* pageControl() const { return PageControl; }
    QLabel* label1() const { return Label1; }
    QLabel* label3() const { return Label3; }
    QPlainTextEdit* memoCredits() const { return MemoCredits; }
    QPlainTextEdit* memoHistory() const { return MemoHistory; }
    QPlainTextEdit* memoFaq() const { return MemoFaq; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* aboutPage();
    QPlainTextEdit* memoPage(const std::filesystem::path& file, const char* name);

    web::ShellOpener& shell_;
    QTabWidget* PageControl;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* MemoCredits;
    QPlainTextEdit* MemoHistory;
    QPlainTextEdit* MemoFaq;
};

}  // namespace tunarium::gui
