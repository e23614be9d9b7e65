/*
 * Implements the window's web and help commands. The three searches share a template: it finds the
 * current track's record in the grid's catalog, passes the record's artist and album to an address
 * builder, and opens the result through the shell opener. The help command first checks that the
 * help file exists in the data folder and shows an error box when it does not. The site and mail
 * commands open fixed addresses.
 */
#include "core/commands/web_commands.h"

#include "core/app/messages.h"
#include "core/catalog/field.h"
#include "core/web/program_files.h"
#include "core/web/web_addresses.h"

namespace tunarium::commands {
namespace {

using catalog::Field;

// Any callable taking artist and album and returning an address fits here. Without a current
// track, nothing is opened and false is returned.
template <typename MakeAddress>
bool searchCurrentTrack(const views::Grid& grid, web::ShellOpener& shell, MakeAddress address) {
    const auto index = CurrentTrack(grid);
    if (!index)
        return false;
    const catalog::Record& record = grid.catalog()[*index];
    shell.OpenWithShell(address(record[Field::Artist], record[Field::Album]));
    return true;
}

}  // namespace

std::optional<std::size_t> CurrentTrack(const views::Grid& grid) {
    if (grid.GridIsEmpty())
        return std::nullopt;
    // A negative index means the row names no record, so the first row is tried in its place.
    std::int64_t index = grid.RecordOfRow(grid.currentRow());
    if (index < 0)
        index = grid.RecordOfRow(1);
    if (index < 0)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

bool ActionAlbumAtAmazonExecute(const views::Grid& grid, web::ShellOpener& shell) {
    return searchCurrentTrack(grid, shell, web::StoreSearchAddress);
}

bool ActionAlbumInfoExecute(const views::Grid& grid, web::ShellOpener& shell) {
    // The guide search needs only the artist, so this lambda drops the album to fit the
    // two-argument call that searchCurrentTrack makes.
    return searchCurrentTrack(grid, shell, [](std::string_view artist, std::string_view) {
        return web::GuideSearchAddress(artist);
    });
}

bool ActionAlbumLyrichsExecute(const views::Grid& grid, web::ShellOpener& shell) {
    return searchCurrentTrack(grid, shell, web::LyricsQueryAddress);
}

bool ActionHelpExecute(const std::filesystem::path& dataFolder, web::ShellOpener& shell,
                       app::MessageBoxes& boxes) {
    const std::filesystem::path help = dataFolder / web::kHelpFileName;
    // The error_code overload makes an unreadable path count as missing instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(help, ec)) {
        boxes.inform(app::MessageKind::Error, app::Message(app::kMsgNoHelpFile));
        return false;
    }
    shell.OpenWithShell(help.string());
    return true;
}

void ActionHelpSiteExecute(web::ShellOpener& shell) {
    shell.OpenWithShell(web::ProgramSitePage());
}

void ActionHelpMailExecute(web::ShellOpener& shell) {
    shell.OpenWithShell(web::AuthorsMailTarget());
}

}  // namespace tunarium::commands
