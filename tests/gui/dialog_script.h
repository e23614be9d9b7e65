// Answering the modal dialogs a window command opens, step by step, in the window tests.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>

namespace tunarium::testing {

inline QString q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Answers the modal dialogs that open, one step per dialog, in order. Each step gets the
// dialog that is active when it runs; a step left unused fails the test.
class DialogScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    DialogScript() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    ~DialogScript() override {
        if (!steps_.empty())
            qWarning("%zu dialog steps were not used", steps_.size());
    }
    DialogScript& then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    bool done() const { return steps_.empty(); }
    // Stops watching; the next script takes over the dialogs.
    void finish() { timer_.stop(); }
    QStringList texts;  // the message boxes' texts, in order

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_)
            return;
        last_ = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            texts << box->text();
        if (steps_.empty()) {
            // A dialog nobody expected: noted and closed, so the test fails instead of hanging.
            texts << QStringLiteral("unexpected: ") + modal->metaObject()->className();
            modal->close();
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(modal);
    }
    QTimer timer_;
    QPointer<QWidget> last_;
    std::deque<Step> steps_;
};

inline DialogScript::Step pressBox(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box, "a message box was expected");
        box->button(button)->click();
    };
}

inline DialogScript::Step chooseFile(const std::filesystem::path& file) {
    return [file](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY2(dialog, "a file dialog was expected");
        dialog->selectFile(q(file));
        static_cast<QDialog*>(dialog)->accept();
    };
}

template <typename Dialog>
DialogScript::Step with(std::function<void(Dialog*)> act) {
    return [act = std::move(act)](QWidget* w) {
        auto* dialog = qobject_cast<Dialog*>(w);
        QVERIFY2(dialog, "another dialog was expected");
        act(dialog);
    };
}

template <typename Widget>
Widget* child(QWidget* parent, const char* name) {
    auto* found = parent->findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no child %s", name);
    return found;
}

// Runs the command in `act`; its dialogs open and are answered inside it.
inline void runScripted(DialogScript& script, const std::function<void()>& act) {
    act();
    script.finish();
    QVERIFY(script.done());
}

}  // namespace tunarium::testing
