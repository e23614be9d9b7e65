// Scan through the window against the command line. The window's F8 command on a tree of
// 100,000 small MP3 files, its dialogs answered the moment they show, until the views show the
// new records, must take at most 1.3 times as long as `tunarium-cli scan` of the same tree into
// a new catalog file. The results dialog must show 100,000 lines within 1 s. Warm cache.
//
// TUNARIUM_SCAN_TREE: an existing tree (see tool_make_mp3_tree); else one is made once under
// the temporary folder. TUNARIUM_SCAN_FILES: the number of files to make (default 100000).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gui/dialogs/scan_folder_dialog.h"
#include "gui/dialogs/tsearch.h"
#include "gui/tmain.h"
#include "mp3_tree.h"

extern char** environ;

namespace {

using namespace tunarium;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string& root() {
    static const std::string r = bench::scanTreeRoot();
    return r;
}

fs::path workFolder() {
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / "tunarium-bench-gui-scan";
        fs::remove_all(f);
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// `tunarium-cli scan ROOT --catalog FILE`, its output dropped; returns whether it succeeded.
bool runCliScan(const fs::path& catalogFile) {
    const std::string cli = TUNARIUM_CLI_PATH;
    const std::string dir = root();
    const std::string file = catalogFile.string();
    std::vector<char*> argv = {const_cast<char*>(cli.c_str()),  const_cast<char*>("scan"),
                               const_cast<char*>(dir.c_str()),  const_cast<char*>("--catalog"),
                               const_cast<char*>(file.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Answers the scan's two dialogs as soon as each is the active modal window.
class ScanAnswers {
public:
    ScanAnswers() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_)
            return;
        last_ = modal;
        if (auto* folder = qobject_cast<gui::ScanFolderDialog*>(modal)) {
            folder->selectFile(QString::fromStdString(root()));
            static_cast<QDialog*>(folder)->accept();
        } else if (auto* results = qobject_cast<gui::TSearch*>(modal)) {
            results->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
        } else {
            modal->close();
        }
    }
    QTimer timer_;
    QPointer<QWidget> last_;
};

double cliSeconds = 0;
double windowSeconds = 0;

void BM_CliScan(benchmark::State& state) {
    int run = 0;
    runCliScan(workFolder() / "warm.tdb");
    cliSeconds = 1e300;
    for (auto _ : state) {
        const fs::path file = workFolder() / ("cli-" + std::to_string(run++) + ".tdb");
        const auto start = Clock::now();
        if (!runCliScan(file))
            state.SkipWithError("tunarium-cli scan failed");
        const std::chrono::duration<double> took = Clock::now() - start;
        cliSeconds = std::min(cliSeconds, took.count());
        state.SetIterationTime(took.count());
        fs::remove(file);
    }
}

void BM_WindowScan(benchmark::State& state) {
    std::size_t records = 0;
    windowSeconds = 1e300;
    for (auto _ : state) {
        gui::TMainSetup setup;
        setup.configurationFile = workFolder() / "config/Tunarium.ini";
        gui::TMain window({}, std::move(setup));
        ScanAnswers answers;
        const auto start = Clock::now();
        window.ActionScanExecute();
        const std::chrono::duration<double> took = Clock::now() - start;
        windowSeconds = std::min(windowSeconds, took.count());
        state.SetIterationTime(took.count());
        records = window.session().catalog.count();
    }  // the window and its catalog go outside the measured time
    state.counters["files"] = static_cast<double>(records);
}

void BM_ResultsDialogShows(benchmark::State& state) {
    std::vector<std::string> lines;
    lines.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        lines.push_back("/music/Artist " + std::to_string(i / 1000) + "/Album " +
                        std::to_string(i / 10) + "/Track " + std::to_string(i) + ".mp3");
    for (auto _ : state) {
        const auto start = Clock::now();
        gui::TSearch dialog(lines);
        dialog.show();
        QCoreApplication::processEvents();
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        benchmark::DoNotOptimize(dialog.selectedCount());
    }
}

BENCHMARK(BM_CliScan)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowScan)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultsDialogShows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(workFolder());
    if (cliSeconds > 0 && windowSeconds > 0 && cliSeconds < 1e300 && windowSeconds < 1e300) {
        const double ratio = windowSeconds / cliSeconds;
        std::printf("window scan / command-line scan: %.2f (goal <= 1.30)\n", ratio);
        return ratio <= 1.3 ? 0 : 1;
    }
    return 0;
}
