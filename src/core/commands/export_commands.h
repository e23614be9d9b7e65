// The window's export commands: the grid as an HTML page, comma-separated text or an M3U
// playlist, and the disk report; the command line writes the same files through the same pages.
#pragma once

#include <functional>
#include <string>

#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/commands/user_interaction.h"
#include "core/export/grid_export.h"
#include "core/fileio/system_calls.h"
#include "core/text/name_list.h"
#include "core/views/columns.h"
#include "core/views/grid.h"

namespace tunarium::commands {

struct ExportContext {
    app::Session& session;
    UserInteraction& ui;
    app::Refresher& refresher;  // the pipeline that refills `grid`
    const views::Grid& grid;
    const views::ColumnLayout& columns;
    // The credit line's date and time as the user's locale writes them, asked for at writing.
    std::function<std::string()> dateTime;
    // The caption cells' background: six hexadecimal digits.
    std::string captionBackground;
    // How the disk report sorts its albums and lines, ignoring case.
    text::Collation collation = text::compareIgnoringCase;
    // The system calls that replace the file (tests inject failures here).
    const fileio::SystemCalls& systemCalls = fileio::SystemCalls::posix();
};

enum class ExportEnd {
    Cancelled,  // a dialog was cancelled: nothing written
    Refused,    // nothing to export or report: the reason was shown where there is one
    Failed,     // the file could not be written: the error box was shown, nothing left behind
    Written,
};

// The refill an HTML or CSV export runs before and after writing: the pipeline with the grid
// forced and the availability check, the tree left as it is. The written columns leave out the
// availability column (exporting::ExportedColumns), so the grid itself keeps it.
inline constexpr app::RefreshSwitches kRefreshForExport{false, true, true};
void PrepareGridForExport(app::Refresher& refresher);

// "Export grid to..." items: the save dialog, then (except for the playlist) the refill, the
// file, and the refill again whatever happened. Every grid row is written in the grid's order.
ExportEnd ActionExportToHtmlExecute(ExportContext& context);
ExportEnd ActionExportToCsvExecute(ExportContext& context);
ExportEnd ActionExportToTextExecute(ExportContext& context);
ExportEnd ActionExportToPlaylistExecute(ExportContext& context);

// The bytes an export of `form` writes from the grid as it stands.
std::string exportBytes(exporting::ExportForm form, const views::Grid& grid,
                        const views::ColumnLayout& columns, const exporting::HtmlPageStyle& style);

// "Export Disk Info...": no disk information shows message 22; otherwise the disk dialog, the
// save dialog proposing the choice's first eight characters, and the report.
ExportEnd ActionDiskInfoToFileExecute(ExportContext& context);

// Writes the report for `choice` to `fileName` under the busy cursor; a failure is shown.
ExportEnd WriteDiskReport(ExportContext& context, const std::string& choice,
                          const std::string& fileName);

}  // namespace tunarium::commands
