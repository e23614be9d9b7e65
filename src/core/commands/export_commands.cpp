/*
 * Runs the window's export commands. Each grid export checks that the grid has rows and asks for a
 * file name using the form's dialog settings. It then builds the bytes with exportBytes and passes
 * them to writeFile, which turns the outcome into an ExportEnd. HTML, CSV and text exports refill
 * the grid through the refresher before writing and again afterwards, even when writing throws,
 * while the playlist is written from the rows as they stand. The disk report lists the disk names,
 * lets the user pick one and a file, then builds its page under the busy cursor and writes it the
 * same way.
 */
#include "core/commands/export_commands.h"

#include "core/app/messages.h"
#include "core/export/disk_report.h"
#include "core/export/export_file.h"

namespace tunarium::commands {
namespace {

using exporting::ExportForm;

// writeExportFile returns a failure text only when writing failed, and that text goes straight to
// the error box, so callers only see Failed or Written and never show the error themselves.
ExportEnd writeFile(ExportContext& context, const std::string& fileName, std::string_view bytes) {
    if (const auto failure = exporting::writeExportFile(fileName, bytes, context.systemCalls)) {
        context.ui.inform(app::MessageKind::Error, *failure);
        return ExportEnd::Failed;
    }
    return ExportEnd::Written;
}

std::string askFileName(ExportContext& context, ExportForm form) {
    const exporting::ExportDialog d = exporting::exportDialogOf(form);
    return exporting::AskExportFileName(context.ui, d.extension, d.title, d.baseName, d.filterName);
}

// The credit date is asked for at writing time; with no dateTime function set, the page gets an
// empty date.
exporting::HtmlPageStyle pageStyle(const ExportContext& context) {
    return {context.captionBackground, context.dateTime ? context.dateTime() : std::string()};
}

// An empty grid is refused before any dialog opens, and a cancelled save dialog returns before any
// refill, so the grid is only refilled once a file name is known.
ExportEnd exportGrid(ExportContext& context, ExportForm form) {
    if (context.grid.GridIsEmpty())
        return ExportEnd::Refused;
    const std::string fileName = askFileName(context, form);
    if (fileName.empty())
        return ExportEnd::Cancelled;
    if (form == ExportForm::Playlist) {
        // Written from the catalog through the rows as they stand: no refill.
        return writeFile(context, fileName, exportBytes(form, context.grid, context.columns, {}));
    }
    PrepareGridForExport(context.refresher);
    // The grid is refilled once more however the export ends, so the window shows it whole.
    ExportEnd end = ExportEnd::Failed;
    // The catch block refills and rethrows, so an exception while building or writing the bytes
    // still leaves the grid refilled for the window.
    try {
        end = writeFile(context, fileName,
                        exportBytes(form, context.grid, context.columns, pageStyle(context)));
    } catch (...) {
        PrepareGridForExport(context.refresher);
        throw;
    }
    PrepareGridForExport(context.refresher);
    return end;
}

}  // namespace

void PrepareGridForExport(app::Refresher& refresher) {
    refresher.refresh(kRefreshForExport);
}

// CSV and text share one builder, so the two forms differ only in their dialog; the final empty
// return is reached only for a value outside the enum.
std::string exportBytes(ExportForm form, const views::Grid& grid,
                        const views::ColumnLayout& columns, const exporting::HtmlPageStyle& style) {
    switch (form) {
        case ExportForm::Html:
            return exporting::GridHtmlPage(grid, columns, style);
        case ExportForm::Csv:
        case ExportForm::Text:
            return exporting::GridCsvText(grid, columns);
        case ExportForm::Playlist:
            return exporting::GridM3uText(grid);
    }
    return {};
}

ExportEnd ActionExportToHtmlExecute(ExportContext& context) {
    return exportGrid(context, ExportForm::Html);
}

ExportEnd ActionExportToCsvExecute(ExportContext& context) {
    return exportGrid(context, ExportForm::Csv);
}

ExportEnd ActionExportToTextExecute(ExportContext& context) {
    return exportGrid(context, ExportForm::Text);
}

ExportEnd ActionExportToPlaylistExecute(ExportContext& context) {
    return exportGrid(context, ExportForm::Playlist);
}

ExportEnd ActionDiskInfoToFileExecute(ExportContext& context) {
    const auto choices = exporting::DiskReportChoices(context.session.diskNames.names());
    if (!choices) {
        context.ui.inform(app::MessageKind::Error, app::Message(app::kMsgNoDisksInfo));
        return ExportEnd::Refused;
    }
    const auto choice = context.ui.chooseDisk(*choices);
    if (!choice)
        return ExportEnd::Cancelled;
    const std::string fileName =
        exporting::AskExportFileName(context.ui, "html", "Export Disk Info to file",
                                     exporting::DiskReportBaseName(*choice), "HTML");
    if (fileName.empty())
        return ExportEnd::Cancelled;
    return WriteDiskReport(context, *choice, fileName);
}

ExportEnd WriteDiskReport(ExportContext& context, const std::string& choice,
                          const std::string& fileName) {
    // The busy cursor is held until this function returns, covering both building the page and
    // writing it.
    const app::ScopedBusyCursor busy(context.ui);
    const std::string page =
        exporting::DiskReportPage(context.session.catalog, choice, context.collation,
                                  context.dateTime ? context.dateTime() : std::string());
    return writeFile(context, fileName, page);
}

}  // namespace tunarium::commands
