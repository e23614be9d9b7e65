/*
 * Routes each editing menu item to the core's edit command of the same name. The constructor
 * connects every QAction's triggered signal to a member, and each member builds a fresh
 * EditContext and hands it to the core function. Because the context is rebuilt on every call, a
 * FileOperations object passed to setFileOperations after construction is used from the next
 * command on.
 */
#include "gui/edit_actions.h"

#include "core/edit/remove_delete_reset.h"
#include "core/edit/rename_files.h"
#include "core/edit/tag_editor.h"

namespace tunarium::gui {

EditActions::EditActions(commands::CommandContext& context, const MainActions& a, QObject* parent)
    : QObject(parent), context_(context) {
    // The helper takes a pointer to an argument-less member, so each slot keeps that signature;
    // triggered's bool argument is dropped by connect.
    const auto wire = [this](QAction* action, void (EditActions::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };
    wire(a.editTags, &EditActions::ActionEditTagsExecute);
    wire(a.fileRename, &EditActions::ActionFileRenameExecute);
    wire(a.remove, &EditActions::ActionRemoveExecute);
    wire(a.fileDelete, &EditActions::ActionFileDeleteExecute);
    wire(a.resetCounter, &EditActions::ActionResetCounterExecute);
    // The tree popup's items go to their own core entry points, separate from the grid popup's
    // five above.
    wire(a.treeEditTags, &EditActions::MenuTreeIdClick);
    wire(a.treeRename, &EditActions::MenuTreeRenameClick);
    wire(a.treeRemove, &EditActions::MenuTreeDeleteClick);
    wire(a.treeDeleteFiles, &EditActions::MenuTreeDeleteFilesClick);
    wire(a.treeReset, &EditActions::MenuTreeResetClick);
}

// Gathers references from the command context, with context_.ui filling three slots and files_
// always pointing at an object, by default systemFiles_. The last member is a callback that
// selects every grid row; it captures the view by reference, and the view belongs to context_,
// which outlives this object.
edit::EditContext EditActions::context() {
    views::MainView& view = context_.view;
    return {context_.session,  view.grid(),
            context_.ui,       context_.ui,
            context_.ui,       view,
            *files_,           context_.mp3Info,
            context_.settings, [&view] { view.selectRows(views::SelectMode::All); }};
}

// Building the context here, at trigger time, means the current grid and file operations are what
// the command sees.
void EditActions::ActionEditTagsExecute() {
    auto c = context();
    edit::ActionEditTagsExecute(c);
}

void EditActions::ActionFileRenameExecute() {
    auto c = context();
    edit::ActionFileRenameExecute(c);
}

void EditActions::ActionRemoveExecute() {
    auto c = context();
    edit::ActionRemoveExecute(c);
}

void EditActions::ActionFileDeleteExecute() {
    auto c = context();
    edit::ActionFileDeleteExecute(c);
}

void EditActions::ActionResetCounterExecute() {
    auto c = context();
    edit::ActionResetCounterExecute(c);
}

void EditActions::MenuTreeIdClick() {
    auto c = context();
    edit::MenuTreeIdClick(c);
}

void EditActions::MenuTreeRenameClick() {
    auto c = context();
    edit::MenuTreeRenameClick(c);
}

void EditActions::MenuTreeDeleteClick() {
    auto c = context();
    edit::MenuTreeDeleteClick(c);
}

void EditActions::MenuTreeDeleteFilesClick() {
    auto c = context();
    edit::MenuTreeDeleteFilesClick(c);
}

void EditActions::MenuTreeResetClick() {
    auto c = context();
    edit::MenuTreeResetClick(c);
}

}  // namespace tunarium::gui
