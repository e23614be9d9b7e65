/*
 * Each dialog method first records what it was shown and then takes the next answer from its own
 * queue. When a queue is empty, ask, the tag form, the rename form and the playlist name dialog
 * report a test failure and return a default. The file, scan and disk dialogs return nullopt, the
 * same as a scripted cancel. The two free functions build form answers that start from what the
 * form showed.
 */
#include "support/scripted_interaction.h"

#include <utility>

#include <gtest/gtest.h>

namespace tunarium::testing {

using app::Answer;
using app::Buttons;

app::Answer ScriptedInteraction::ask(app::MessageKind kind, Buttons buttons,
                                     std::string_view text) {
    messages.push_back({kind, buttons, std::string(text)});
    // Order of precedence: scripted answers first, then otherwise, then an OK-only notice.
    // Anything left fails the test and gets Cancel.
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    if (otherwise)
        return *otherwise;
    if (buttons == Buttons::Ok)
        return Answer::Ok;  // a notice: nothing to decide
    ADD_FAILURE() << "unscripted question: " << text;
    return Answer::Cancel;
}

// Open and save dialogs share one queue, so a script lists their file names in the order the
// dialogs appear, whatever their kind.
std::optional<std::string> ScriptedInteraction::nextFile(const app::FileDialogOptions& o) {
    dialogs.push_back(o);
    if (files.empty())
        return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::string> ScriptedInteraction::chooseOpenFile(const app::FileDialogOptions& o) {
    return nextFile(o);
}

std::optional<std::string> ScriptedInteraction::chooseSaveFile(const app::FileDialogOptions& o) {
    return nextFile(o);
}

namespace {

// swap moves the stored optional out before its slot is popped. An empty script gives nullopt, the
// same as a scripted cancel.
template <typename T>
std::optional<T> takeFront(std::deque<std::optional<T>>& script) {
    std::optional<T> answer;
    if (!script.empty()) {
        answer.swap(script.front());
        script.pop_front();
    }
    return answer;
}

}  // namespace

std::optional<scan::ScanFolderChoice> ScriptedInteraction::chooseScanFolder(
    const scan::ScanFolderOptions& o) {
    scanFolderDialogs.push_back(o);
    return takeFront(scanFolders);
}

std::optional<scan::ScanResultsChoice> ScriptedInteraction::chooseScanResults(
    const std::vector<std::string>& lines) {
    scanResultLists.push_back(lines);
    return takeFront(scanResults);
}

// The scripted function receives the form as shown and computes the answer. An unscripted showing
// keeps the form's own values and locks.
edit::TagFormAnswer ScriptedInteraction::showTagForm(const edit::TagForm& form) {
    tagFormsShown.push_back(form);
    if (tagForms.empty()) {
        ADD_FAILURE() << "unscripted tag editor for " << form.currentFile;
        return {edit::TagFormResult::SkipAll, form.values, form.locked};
    }
    auto answer = std::move(tagForms.front());
    tagForms.pop_front();
    return answer(form);
}

edit::RenameFormAnswer ScriptedInteraction::showRenameForm(const edit::RenameForm& form) {
    renameFormsShown.push_back(form);
    if (renameForms.empty()) {
        ADD_FAILURE() << "unscripted rename dialog for " << form.subject.filename;
        return {edit::RenameFormResult::Cancel, form.pattern, form.proposal};
    }
    auto answer = std::move(renameForms.front());
    renameForms.pop_front();
    return answer(form);
}

// The answer starts from the form's current values and locks, so `change` only has to touch the
// fields the test cares about.
std::function<edit::TagFormAnswer(const edit::TagForm&)> tagFormAnswer(
    edit::TagFormResult result, std::function<void(edit::TagFormAnswer&)> change) {
    return [result, change = std::move(change)](const edit::TagForm& form) {
        edit::TagFormAnswer answer{result, form.values, form.locked};
        if (change)
            change(answer);
        return answer;
    };
}

std::function<edit::RenameFormAnswer(const edit::RenameForm&)> renameFormAnswer(
    edit::RenameFormResult result, std::function<void(edit::RenameFormAnswer&)> change) {
    return [result, change = std::move(change)](const edit::RenameForm& form) {
        edit::RenameFormAnswer answer{result, form.pattern, form.proposal};
        if (change)
            change(answer);
        return answer;
    };
}

std::optional<std::string> ScriptedInteraction::editPlaylistName(
    const playlists::PlaylistNameRequest& request) {
    playlistNameDialogs.push_back(request);
    // The emptiness check comes first because takeFront would silently return nullopt, which this
    // dialog treats as Cancel.
    if (playlistNames.empty()) {
        ADD_FAILURE() << "unscripted playlist name dialog: " << request.caption;
        return std::nullopt;
    }
    return takeFront(playlistNames);
}

// An empty script gives nullopt here without failing the test.
std::optional<std::string> ScriptedInteraction::chooseDisk(const std::vector<std::string>& disks) {
    diskLists.push_back(disks);
    return takeFront(diskChoices);
}

}  // namespace tunarium::testing
