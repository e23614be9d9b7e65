/*
 * Runs every event dispatch inside a try block; an exception from any handler is turned into text
 * by errorText and handed to the installed reporter, or else shown in a critical box, and the
 * event then counts as not handled.
 */
#include "gui/tunarium_application.h"

#include <QMessageBox>
#include <new>
#include <utility>

namespace tunarium::gui {

TunariumApplication::TunariumApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TunariumApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(std::current_exception());
    }
    return false;
}

void TunariumApplication::setErrorReporter(std::function<void(const QString&)> reporter) {
    reporter_ = std::move(reporter);
}

QString TunariumApplication::errorText(const std::exception_ptr& error) {
    QString what;
    try {
        // Rethrowing is the only way to look inside an exception_ptr; bad_alloc is caught before
        // std::exception because it derives from it and gets its own text.
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        what = QStringLiteral("There is not enough memory to finish it.");
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
        what = QStringLiteral("An unknown error.");
    }
    return QStringLiteral("The command was stopped by an error:\n") + what +
           QStringLiteral("\nThe catalog stays open; save it to keep what it holds.");
}

void TunariumApplication::report(const std::exception_ptr& error) {
    if (reporting_)
        return;
    // The flag is set before the box opens because its modal loop dispatches further events, and
    // one of them may throw again.
    reporting_ = true;
    const QString text = errorText(error);
    try {
        if (reporter_)
            reporter_(text);
        else
            QMessageBox::critical(activeWindow(), applicationName(), text);
    } catch (...) {
        // Reporting must not end the program either.
    }
    reporting_ = false;
}

}  // namespace tunarium::gui
