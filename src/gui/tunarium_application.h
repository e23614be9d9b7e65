// The program's application object: one exception barrier around every event, so an error that
// escapes a command is shown in a box and the window keeps its catalog.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace tunarium::gui {

class TunariumApplication : public QApplication {
public:
    TunariumApplication(int& argc, char** argv);

    // Every command runs from an event (a key, a click, a timer, a D-Bus or mount-table
    // notification) and so passes here: whatever it throws (no memory left, an I/O error) is
    // reported and the event counts as not handled. The catalog in memory stays, so the user
    // can still save it.
    bool notify(QObject* receiver, QEvent* event) override;

    // How a stopped command is reported; a box over the active window unless replaced (tests).
    void setErrorReporter(std::function<void(const QString&)> reporter);

    // The text the report shows for an escaped exception.
    static QString errorText(const std::exception_ptr& error);

private:
    void report(const std::exception_ptr& error);

    std::function<void(const QString&)> reporter_;
    bool reporting_ = false;  // a failure while the box is up is not reported again
};

}  // namespace tunarium::gui
