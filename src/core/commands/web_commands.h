// The window's web and help commands: the three web searches for the current track, the help
// page, the program's site and the mail to its authors, all opened through the desktop.
#pragma once

#include <filesystem>
#include <optional>

#include "core/app/message_boxes.h"
#include "core/views/grid.h"
#include "core/web/shell_opener.h"

namespace tunarium::commands {

// The record of the grid's current row, else of the first row; nothing while GridIsEmpty or
// when neither row names a record.
std::optional<std::size_t> CurrentTrack(const views::Grid& grid);

// The searches do nothing while GridIsEmpty. Each returns whether it opened an address.
// Store: artist and album as one query; guide: the artist alone; lyrics: artist and album.
bool ActionAlbumAtAmazonExecute(const views::Grid& grid, web::ShellOpener& shell);
bool ActionAlbumInfoExecute(const views::Grid& grid, web::ShellOpener& shell);
bool ActionAlbumLyrichsExecute(const views::Grid& grid, web::ShellOpener& shell);

// Opens the help page of the data folder; when it is missing, message 26 in an error box.
bool ActionHelpExecute(const std::filesystem::path& dataFolder, web::ShellOpener& shell,
                       app::MessageBoxes& boxes);
void ActionHelpSiteExecute(web::ShellOpener& shell);
void ActionHelpMailExecute(web::ShellOpener& shell);

}  // namespace tunarium::commands
