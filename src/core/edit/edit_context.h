// What the editing commands (tag editor, rename, remove, delete, reset) work with.
#pragma once

#include <functional>

#include "core/app/message_boxes.h"
#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/edit/file_operations.h"
#include "core/edit/rename_form.h"
#include "core/edit/tag_form.h"
#include "core/settings/settings.h"
#include "core/tags/mp3_info.h"
#include "core/views/acted_on.h"
#include "core/views/grid.h"

namespace tunarium::edit {

struct EditContext {
    app::Session& session;
    const views::Grid& grid;  // the rows the commands act on
    app::MessageBoxes& messages;
    TagFormDialog& tagForm;
    RenameFormDialog& renameForm;
    app::Refresher& refresher;
    FileOperations& files;
    tags::TMP3Info& mp3Info;
    settings::Settings& settings;  // RenameCombo and RenameCheck
    // The tree popup's variants give every grid row its selected mark first ("Select All"),
    // through the window's view so the marks show; nothing where no grid is shown.
    std::function<void()> selectAllRows = {};
};

// The number of rows a command counts as selected: the marked rows, or every row of a grid that
// is not empty.
int selectedRowCount(const views::Grid& grid, views::ActOn scope);

}  // namespace tunarium::edit
