// tunarium-cli check and volume: which records can be reached now, and what volume holds a path.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cli/catalog_loading.h"
#include "cli/cli_command.h"
#include "cli/console_interaction.h"
#include "core/commands/catalog_file_commands.h"
#include "core/media/availability.h"
#include "core/media/volume_lookup.h"
#include "platform/linux_volume_layer.h"

namespace tunarium::cli {
namespace {

struct CheckOptions {
    std::string catalogPath;
    // When false, files on network shares are trusted rather than tested.
    bool network = false;
};

int runCheck(const CheckOptions& options) {
    // The lock is kept until the function returns, which is after the save. So the catalog file
    // cannot be saved by anyone else between this load and this save.
    const auto lock = lockCatalogForCommand(options.catalogPath);
    if (!lock)
        return 1;
    app::Session session;
    if (!loadCatalogForCommand(session, options.catalogPath))
        return 1;
    ConsoleInteraction ui(std::cerr);
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    // The lock is applied to the save context before SaveCatalog uses it.
    lock->applyTo(context);
    const platform::LinuxVolumeLayer volumes;
    const media::AvailabilitySummary summary =
        media::CheckAvailability(session, volumes, options.network, media::fileExistsOnDisk);
    // The checked catalog is saved on every run that gets this far, whatever the counts. The
    // counts are printed only after a successful save.
    if (!commands::SaveCatalog(context, options.catalogPath))
        return 1;
    std::cout << "Available=" << summary.available << '\n'
              << "Unavailable=" << summary.unavailable << '\n'
              << "Moved=" << summary.moved << '\n';
    return std::cout.flush() ? 0 : fail("Unable to write to standard output.");
}

int runVolume(const std::string& path) {
    const platform::LinuxVolumeLayer volumes;
    // A backslash network path is answered from its text alone, without touching the disk. The
    // server name serves as both label and serial, and the mount point is left empty.
    if (media::isBackslashNetworkPath(path)) {
        const std::string server = media::serverOfBackslashPath(path);
        std::cout << "MountPoint=\nLabel=" << server << "\nSerial=" << server << "\nKind=network\n";
        return std::cout.flush() ? 0 : 1;
    }
    std::error_code ec;
    // If exists() fails with an error, ec's message is shown. A plain false, with no error, is
    // reported as a missing file.
    if (!std::filesystem::exists(path, ec))
        return fail(path + ": " + (ec ? ec.message() : "No such file or directory"));
    const std::string absolute = std::filesystem::absolute(path, ec).string();
    // The volume is looked up from the path as the volume layer resolves it. Label and serial,
    // below, are asked of the unresolved absolute path.
    const auto volume = media::volumeOfPath(volumes, volumes.resolvePath(absolute));
    if (!volume)
        return fail("No mounted volume holds " + path);
    std::cout << "MountPoint=" << volume->mount.mountPoint << '\n'
              << "Label=" << media::DiskLabelOfPath(volumes, absolute) << '\n'
              << "Serial=" << media::DiskSerialOfPath(volumes, absolute) << '\n'
              << "Kind=" << media::volumeKindName(volume->mount.kind) << '\n';
    return std::cout.flush() ? 0 : fail("Unable to write to standard output.");
}

}  // namespace

void addScanCommands(CLI::App& app, CommandList& commands) {
    auto check = std::make_shared<CheckOptions>();
    CLI::App* checkApp = app.add_subcommand(
        "check", "Mark which records of a catalog file can be reached now, and save it");
    checkApp->add_option("CATALOG", check->catalogPath, "Catalog file (.tdb)")->required();
    checkApp->add_flag("--network", check->network,
                       "Test files on network shares instead of trusting them (slower)");
    commands.push_back({checkApp, [check] { return runCheck(*check); }});

    auto volumePath = std::make_shared<std::string>();
    CLI::App* volumeApp = app.add_subcommand("volume",
                                             "Show the mounted volume holding a path: "
                                             "mount point, label, serial and kind");
    volumeApp->add_option("PATH", *volumePath, "A file or folder")->required();
    commands.push_back({volumeApp, [volumePath] { return runVolume(*volumePath); }});
}

}  // namespace tunarium::cli
