// The window's editing commands: the tag editor, rename, remove, delete and reset from the grid's
// and the tree's popup menus, wired to the core's commands.
#pragma once

#include <QObject>

#include "core/commands/command_context.h"
#include "core/edit/edit_context.h"
#include "core/edit/file_operations.h"
#include "gui/main_menus.h"

namespace tunarium::gui {

class EditActions : public QObject {
    Q_OBJECT

public:
    // Connects the popup menus' editing items; the context outlives this object.
    EditActions(commands::CommandContext& context, const MainActions& actions,
                QObject* parent = nullptr);

    // The grid popup's commands.
    void ActionEditTagsExecute();
    void ActionFileRenameExecute();
    void ActionRemoveExecute();
    void ActionFileDeleteExecute();
    void ActionResetCounterExecute();
    // The tree popup's: every row of the grid, marked first.
    void MenuTreeIdClick();
    void MenuTreeRenameClick();
    void MenuTreeDeleteClick();
    void MenuTreeDeleteFilesClick();
    void MenuTreeResetClick();

    // Where renames and deletes go; the tests put failing operations here.
    void setFileOperations(edit::FileOperations& files) { files_ = &files; }

private:
    edit::EditContext context();

    commands::CommandContext& context_;
    edit::SystemFileOperations systemFiles_;
    edit::FileOperations* files_ = &systemFiles_;
};

}  // namespace tunarium::gui
