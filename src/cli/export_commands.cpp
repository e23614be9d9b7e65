// tunarium-cli export and report: the grid as the window exports it, and the disk report.
#include <clocale>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "cli/catalog_loading.h"
#include "cli/cli_command.h"
#include "cli/list_options.h"
#include "core/app/messages.h"
#include "core/commands/export_commands.h"
#include "core/commands/view_settings.h"
#include "core/export/disk_report.h"
#include "core/export/export_file.h"
#include "core/media/availability.h"
#include "core/settings/configuration_file.h"
#include "core/views/tree.h"
#include "platform/linux_volume_layer.h"

namespace tunarium::cli {
namespace {

constexpr int kUsageError = 2;

struct ExportCommand {
    std::string catalogPath;
    std::string format;
    std::string output;
    ListOptions list;
};

struct ReportCommand {
    std::string catalogPath;
    std::string disk;
    std::string output;
};

// Any format other than html, csv or txt gives Playlist. The --format check lets only m3u reach
// that case.
exporting::ExportForm formOf(const std::string& format) {
    if (format == "html")
        return exporting::ExportForm::Html;
    if (format == "csv")
        return exporting::ExportForm::Csv;
    if (format == "txt")
        return exporting::ExportForm::Text;
    return exporting::ExportForm::Playlist;
}

// The credit line's date and time in the user's locale, as the C library writes them.
std::string localDateTime() {
    // An empty locale name takes LC_TIME from the environment, so %x and %X follow the user's
    // settings. This changes the locale for the whole process.
    std::setlocale(LC_TIME, "");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's tm rather than a shared static one.
    localtime_r(&now, &local);
    char text[128];
    // strftime returns 0 when the text does not fit in 128 bytes, which gives an empty string.
    const std::size_t n = std::strftime(text, sizeof text, "%x %X", &local);
    return std::string(text, n);
}

// Returns 0 after writing, else prints the failure text and returns 1 through fail.
int writeOrFail(const std::string& output, const std::string& bytes) {
    if (const auto failure = exporting::writeExportFile(output, bytes))
        return fail(*failure);
    return 0;
}

int runExport(const ExportCommand& options) {
    const auto request = gridRequestOf(options.list);
    if (!request)
        return kUsageError;
    // The list options are checked before loading, so a bad --find or --sort returns 2 without
    // reading the catalog.
    const exporting::ExportForm form = formOf(options.format);
    app::Session session;
    if (!loadCatalogForCommand(session, options.catalogPath))
        return 1;
    // Hidden columns and the network option come from the window's configuration file.
    settings::Settings settings;
    // The read status is not checked, so a missing or unreadable configuration does not stop the
    // export.
    settings::ReadConfiguration(settings::configurationFilePath(), settings);
    // Only HTML, CSV and text output check file availability; an M3U playlist skips that step.
    if (form != exporting::ExportForm::Playlist) {
        const platform::LinuxVolumeLayer volumes;
        media::CheckAvailability(session, volumes, settings.AutoNetwork, media::fileExistsOnDisk);
    }
    views::Grid grid(session.catalog);
    if (!buildGridForCommand(session, *request, grid))
        return 1;
    // An empty grid gives status 1 and writes no file.
    if (grid.GridIsEmpty())
        return fail("The grid is empty: nothing to export.");
    views::ColumnLayout columns;
    // Column visibility follows the configuration's hidden columns.
    commands::applyColumnSettings(settings, columns);
    const exporting::HtmlPageStyle style{std::string(exporting::kDefaultCaptionBackground),
                                         localDateTime()};
    return writeOrFail(options.output, commands::exportBytes(form, grid, columns, style));
}

// Compares each record's Disk field exactly, case included, and stops at the first match.
bool someRecordOnDisk(const catalog::Catalog& catalog, const std::string& disk) {
    for (const catalog::Record& record : catalog.records()) {
        if (record[catalog::Field::Disk] == disk)
            return true;
    }
    return false;
}

int runReport(const ReportCommand& options) {
    // An empty --disk is a usage error with status 2, checked before the catalog is loaded.
    if (options.disk.empty()) {
        std::cerr << "--disk takes a disk name, or All for every record\n";
        return kUsageError;
    }
    app::Session session;
    if (!loadCatalogForCommand(session, options.catalogPath))
        return 1;
    // The disk name list as the tree builder fills it for the window.
    views::CategoryTree tree;
    // Building the tree fills session.diskNames, so it has to come before DiskReportChoices reads
    // that list.
    views::buildTree(tree, session.catalog, session.playlistNames, session.diskNames,
                     text::compareIgnoringCase);
    // A catalog without disk names gives the no-disks message and status 1.
    if (!exporting::DiskReportChoices(session.diskNames.names()))
        return fail(app::Message(app::kMsgNoDisksInfo));
    // kAllDisks skips the check. Any other name must match some record's Disk field exactly.
    if (options.disk != exporting::kAllDisks && !someRecordOnDisk(session.catalog, options.disk))
        return fail("No such disk: " + options.disk);
    return writeOrFail(options.output,
                       exporting::DiskReportPage(session.catalog, options.disk,
                                                 text::compareIgnoringCase, localDateTime()));
}

}  // namespace

void addExportCommands(CLI::App& app, CommandList& commands) {
    auto exportOptions = std::make_shared<ExportCommand>();
    CLI::App* exportApp = app.add_subcommand(
        "export", "Write the grid rows as an HTML page, comma-separated text or an M3U playlist");
    exportApp->add_option("CATALOG", exportOptions->catalogPath, "Catalog file (.tdb)")->required();
    // IsMember rejects any other format while parsing, so formOf never sees an unknown one.
    exportApp->add_option("--format", exportOptions->format, "html, csv, txt or m3u")
        ->required()
        ->check(CLI::IsMember({"html", "csv", "txt", "m3u"}));
    exportApp->add_option("--output", exportOptions->output, "The file to write")->required();
    addListOptions(*exportApp, exportOptions->list);
    commands.push_back({exportApp, [exportOptions] { return runExport(*exportOptions); }});

    auto report = std::make_shared<ReportCommand>();
    CLI::App* reportApp = app.add_subcommand(
        "report", "Write the HTML report of one disk (or All): tracks, albums, time and size");
    reportApp->add_option("CATALOG", report->catalogPath, "Catalog file (.tdb)")->required();
    reportApp->add_option("--disk", report->disk, "Disk name as the catalog holds it, or All")
        ->required();
    reportApp->add_option("--output", report->output, "The file to write")->required();
    commands.push_back({reportApp, [report] { return runReport(*report); }});
}

}  // namespace tunarium::cli
