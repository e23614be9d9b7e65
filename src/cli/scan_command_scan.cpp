// tunarium-cli scan: add every MP3 file below a folder to a catalog file.
#include <unistd.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "cli/catalog_loading.h"
#include "cli/cli_command.h"
#include "cli/console_interaction.h"
#include "core/commands/catalog_file_commands.h"
#include "core/media/availability.h"
#include "core/scan/scan_engine.h"
#include "core/scan/scan_texts.h"
#include "platform/linux_volume_layer.h"

namespace tunarium::cli {
namespace {

struct ScanOptions {
    std::string folder;
    std::string catalogPath;
    bool noRecursion = false;
    std::string duplicates = "path";
};

// Every file that cannot be read is reported and the scan goes on; the status line becomes a
// progress line on standard error when that is a terminal, redrawn at most ten times a second.
class ScanConsole : public ConsoleInteraction {
public:
    ScanConsole() : ConsoleInteraction(std::cerr, app::Answer::Ok) {}

    app::Answer ask(app::MessageKind, app::Buttons, std::string_view text) override {
        clearProgress();
        std::cerr << text << '\n';
        return app::Answer::Ok;
    }

    void setStatus(std::string_view text) override {
        if (!terminal_)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (!text.empty() && now - lastDrawn_ < std::chrono::milliseconds(100))
            return;
        lastDrawn_ = now;
        std::cerr << "\r\033[K" << text << std::flush;
        shown_ = !text.empty();
    }

    // Whether setStatus shows anything: only on a terminal.
    bool showsProgress() const { return terminal_; }

    void clearProgress() {
        if (shown_)
            std::cerr << "\r\033[K" << std::flush;
        shown_ = false;
    }

private:
    bool terminal_ = ::isatty(STDERR_FILENO) == 1;
    bool shown_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

// An existing catalog file loads on a thread of its own while the folder is searched. What the
// load has to say is held back until finish(), so it reads as if the load had come first.
class CatalogLoader {
public:
    CatalogLoader(app::Session& session, const std::string& path) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            return;
        hadFile_ = true;
        thread_ = std::jthread([this, &session, path] {
            try {
                loaded_ = loadCatalogForCommand(session, path, false, messages_);
            } catch (...) {
                error_ = std::current_exception();
            }
        });
    }

    // Whether there was a catalog file to load.
    bool hadFile() const { return hadFile_; }

    // Waits for the load; false after printing why it failed on standard error.
    bool finish() {
        if (thread_.joinable())
            thread_.join();
        if (error_)
            std::rethrow_exception(error_);
        std::cerr << messages_.str();
        return loaded_;
    }

private:
    bool hadFile_ = false;
    bool loaded_ = true;  // nothing to load is no failure
    std::ostringstream messages_;
    std::exception_ptr error_;
    std::jthread thread_;  // last: joined before the rest goes
};

// Record by record, whether it counts as available.
std::vector<bool> availableFlags(const catalog::Catalog& catalog) {
    std::vector<bool> flags(catalog.count());
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = catalog.IsAvailable(static_cast<catalog::Catalog::Index>(i));
    return flags;
}

scan::DuplicatePolicy policyNamed(const std::string& name) {
    if (name == "none")
        return scan::DuplicatePolicy::CheckNone;
    if (name == "filename")
        return scan::DuplicatePolicy::CheckAll;
    return scan::DuplicatePolicy::CheckNormal;
}

int runScan(const ScanOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.folder, ec))
        return fail("No such folder: " + options.folder);
    const std::string folder =
        std::filesystem::absolute(options.folder, ec).lexically_normal().string();

    // Held until the catalog is saved: another Tunarium's save cannot come in between.
    const auto lock = lockCatalogForCommand(options.catalogPath);
    if (!lock)
        return 1;
    app::Session session;
    CatalogLoader loader(session, options.catalogPath);

    ScanConsole ui;
    scan::SearchOptions search;
    search.recursive = !options.noRecursion;
    // Sizes only for the progress line: the files added get theirs as they are read, and a file
    // skipped as a duplicate is then never looked up.
    search.fileSizes = ui.showsProgress();
    search.onProcess = [&ui](std::string_view dir, std::size_t count, std::uint64_t sizeSum) {
        ui.setStatus(scan::ProgressText(count, sizeSum, dir));
    };
    const std::vector<scan::FoundFile> found = scan::SearchFolders(folder, search);
    if (!loader.finish()) {
        ui.clearProgress();
        return 1;
    }
    if (found.empty()) {
        ui.clearProgress();
        return fail(scan::NoFilesFoundText(options.noRecursion));
    }

    std::vector<std::size_t> all(found.size());
    std::iota(all.begin(), all.end(), 0);
    const platform::LinuxVolumeLayer volumes;
    tags::TMP3Info mp3Info;
    scan::ScanContext context{session, ui, mp3Info, volumes};
    scan::ScanOutcome outcome =
        scan::AddFoundFiles(context, found, all, policyNamed(options.duplicates));
    ui.clearProgress();

    // A catalog file the scan leaves as it was is not written again.
    const bool mayBeUnchanged = loader.hadFile() && outcome.added.empty();
    const std::vector<bool> wasAvailable =
        mayBeUnchanged ? availableFlags(session.catalog) : std::vector<bool>();
    // The files the search has just found count as present without a second look.
    session.justFoundOnDisk = std::move(outcome.foundOnDisk);
    const media::AvailabilitySummary checked =
        media::CheckAvailability(session, volumes, false, media::fileExistsOnDisk);
    const bool unchanged =
        mayBeUnchanged && checked.moved == 0 && availableFlags(session.catalog) == wasAvailable;
    NoViews views;
    // The save's questions are refused: a file changed behind the lock is not overwritten.
    ConsoleInteraction saveUi(std::cerr);
    commands::CatalogFileContext fileContext{session, saveUi, views};
    lock->applyTo(fileContext);
    if (!unchanged && !commands::SaveCatalog(fileContext, options.catalogPath))
        return 1;
    std::cout << "Found=" << found.size() << "\nAdded=" << outcome.added.size()
              << "\nSkipped=" << outcome.skipped.size() << "\nFailed=" << outcome.failed.size()
              << '\n';
    return std::cout.flush() ? 0 : fail("Unable to write to standard output.");
}

}  // namespace

void addScanRunCommand(CLI::App& app, CommandList& commands) {
    auto options = std::make_shared<ScanOptions>();
    CLI::App* scanApp =
        app.add_subcommand("scan", "Add every MP3 file below a folder to a catalog file");
    scanApp->add_option("DIR", options->folder, "Folder to scan")->required();
    scanApp->add_option("--catalog", options->catalogPath, "Catalog file (.tdb), made when missing")
        ->required();
    scanApp->add_flag("--no-recursion", options->noRecursion, "Scan the folder only, not below");
    scanApp
        ->add_option("--duplicates", options->duplicates,
                     "none: add every file; path: skip a file whose name and folder the catalog "
                     "holds (default); filename: skip a file whose name it holds")
        ->check(CLI::IsMember({"none", "path", "filename"}));
    commands.push_back({scanApp, [options] { return runScan(*options); }});
}

}  // namespace tunarium::cli
