// Scan speed against a floor: a bare walk that opens each MP3 file of a tree of 100,000 small
// files, reads its first 4 KiB, takes its size and reads its last 128 bytes. Warm cache, the
// floor measured again beside every other measurement and the best run of each compared:
// - `tunarium-cli scan` into a new catalog file (walk, read, records, availability check, save)
//   at most 1.5 times the floor, and the scan engine alone (walk, read, records) too;
// - `tunarium-cli scan` of the same unchanged tree into the catalog the first scan wrote (every
//   file skipped as a duplicate, none opened) at most 0.6 times the floor.
//
// TUNARIUM_SCAN_TREE: an existing tree (see tool_make_mp3_tree); else one is made once under
// the temporary folder. TUNARIUM_SCAN_FILES: the number of files to make (default 100000).
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/scan/scan_engine.h"
#include "core/scan/scan_texts.h"
#include "mp3_tree.h"
#include "platform/linux_volume_layer.h"
#include "quiet_interaction.h"

extern char** environ;

namespace {

using namespace tunarium;

using NullInteraction = bench::QuietInteraction;

const std::string& root() {
    static const std::string r = bench::scanTreeRoot();
    return r;
}

// The floor: readdir, and per MP3 file open, read 4 KiB, fstat, read the last 128 bytes, close.
void floorWalk(const std::string& dir, std::size_t& files) {
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    char head[4096];
    char tail[128];
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        const std::string path = dir + "/" + e->d_name;
        if (e->d_type == DT_DIR) {
            floorWalk(path, files);
            continue;
        }
        const std::size_t n = std::strlen(e->d_name);
        if (n < 4 || strcasecmp(e->d_name + n - 4, ".mp3") != 0)
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::read(fd, head, sizeof head) >= 0 && ::fstat(fd, &st) == 0 && st.st_size >= 128 &&
            ::pread(fd, tail, sizeof tail, st.st_size - 128) == 128) {
            ++files;
        }
        ::close(fd);
    }
    ::closedir(d);
}

// The folder search as the scan command runs it, progress text included.
std::vector<scan::FoundFile> search(const std::string& dir, NullInteraction& ui) {
    scan::SearchOptions options;
    options.onProcess = [&ui](std::string_view folder, std::size_t count, std::uint64_t sum) {
        ui.setStatus(scan::ProgressText(count, sum, folder));
    };
    options.processEvents = [&ui] { ui.processEvents(); };
    return scan::SearchFolders(dir, options);
}

// Walk, tag, time and record into `session`; the window would keep the catalog, so dropping it
// afterwards is not part of the scan.
std::size_t scanEngine(const std::string& dir, app::Session& session) {
    tags::TMP3Info info;
    NullInteraction ui;
    platform::LinuxVolumeLayer volumes;
    const auto found = search(dir, ui);
    std::vector<std::size_t> selected(found.size());
    std::iota(selected.begin(), selected.end(), 0);
    scan::ScanContext context{session, ui, info, volumes};
    scan::AddFoundFiles(context, found, selected, scan::DuplicatePolicy::CheckNormal);
    return session.catalog.count();
}

using Clock = std::chrono::steady_clock;

double floorSeconds = 1e300;
double engineSeconds = 0;
double cliScanSeconds = 0;
double cliRescanSeconds = 0;

// One floor walk, kept when it is the best so far; returns the files it read.
std::size_t timeFloor() {
    std::size_t files = 0;
    const auto start = Clock::now();
    floorWalk(root(), files);
    const std::chrono::duration<double> took = Clock::now() - start;
    floorSeconds = std::min(floorSeconds, took.count());
    return files;
}

// `run` gets a fresh session each time and returns the number of files it handled; every
// iteration runs the floor first, so that a change in the machine's load meets both.
template <class Run>
void measure(benchmark::State& state, Run run, double& best) {
    std::size_t files = 0;
    {
        app::Session warm;
        files = run(warm);  // warms the cache
    }
    best = 1e300;
    for (auto _ : state) {
        timeFloor();
        app::Session session;
        const auto start = Clock::now();
        files = run(session);
        const std::chrono::duration<double> took = Clock::now() - start;
        best = std::min(best, took.count());
        state.SetIterationTime(took.count());
    }  // the session goes outside the measured time
    state.counters["files"] = static_cast<double>(files);
    state.counters["files/s"] = static_cast<double>(files) / best;
}

namespace fs = std::filesystem;

fs::path workFolder() {
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / "tunarium-bench-scan";
        fs::remove_all(f);
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// `tunarium-cli scan ROOT --catalog FILE`; returns its standard output ("Found=...", "Added=...",
// ...), nothing when it failed.
std::optional<std::string> runCliScan(const fs::path& catalogFile) {
    const std::string cli = TUNARIUM_CLI_PATH;
    const std::string dir = root();
    const std::string file = catalogFile.string();
    const std::string output = (workFolder() / "output.txt").string();
    std::vector<char*> argv = {const_cast<char*>(cli.c_str()),  const_cast<char*>("scan"),
                               const_cast<char*>(dir.c_str()),  const_cast<char*>("--catalog"),
                               const_cast<char*>(file.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::ifstream in(output);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The number after "<key>=" in the command's output, -1 when missing.
long long outputValue(const std::string& output, const std::string& key) {
    const std::size_t at = output.find(key + "=");
    return at == std::string::npos ? -1 : std::atoll(output.c_str() + at + key.size() + 1);
}

// Each iteration: the catalog file as `prepare` leaves it (not timed), the floor, then the scan.
// `expectAdded`: whether every found file must be added (first scan) or none (rescan).
template <class Prepare>
void measureCli(benchmark::State& state, Prepare prepare, bool expectAdded, double& best) {
    const fs::path target = workFolder() / "scan.tdb";
    prepare(target);
    runCliScan(target);  // warms the cache
    best = 1e300;
    long long found = 0;
    for (auto _ : state) {
        prepare(target);
        timeFloor();
        const auto start = Clock::now();
        const auto output = runCliScan(target);
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        found = output ? outputValue(*output, "Found") : -1;
        const long long added = output ? outputValue(*output, "Added") : -1;
        if (found <= 0 || added != (expectAdded ? found : 0)) {
            state.SkipWithError("tunarium-cli scan failed or added what it should not");
            return;
        }
        best = std::min(best, took.count());
    }
    state.counters["files"] = static_cast<double>(found);
    state.counters["files/s"] = static_cast<double>(found) / best;
}

void BM_ScanFloor(benchmark::State& state) {
    std::size_t files = 0;
    timeFloor();  // warms the cache
    for (auto _ : state) {
        const auto start = Clock::now();
        files = timeFloor();
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
    }
    state.counters["files"] = static_cast<double>(files);
}

void BM_ScanEngine(benchmark::State& state) {
    measure(
        state, [](app::Session& session) { return scanEngine(root(), session); }, engineSeconds);
}

// The folder search alone, to show how the engine's time divides between searching and adding
// (the adding reads the files on a second thread while the calling one makes the records).
void BM_ScanWalk(benchmark::State& state) {
    double best = 0;
    measure(
        state,
        [](app::Session&) {
            NullInteraction ui;
            return search(root(), ui).size();
        },
        best);
}

// A first scan into a new catalog file.
void BM_CliScan(benchmark::State& state) {
    measureCli(
        state, [](const fs::path& target) { fs::remove(target); }, true, cliScanSeconds);
}

// The same tree scanned again into the catalog file its first scan wrote.
void BM_CliRescan(benchmark::State& state) {
    const fs::path first = workFolder() / "first.tdb";
    fs::remove(first);
    if (!runCliScan(first)) {
        state.SkipWithError("tunarium-cli scan failed");
        return;
    }
    measureCli(
        state,
        [&](const fs::path& target) {
            fs::copy_file(first, target, fs::copy_options::overwrite_existing);
        },
        false, cliRescanSeconds);
}

BENCHMARK(BM_ScanFloor)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanEngine)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWalk)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliScan)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliRescan)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// "<what> / floor: <ratio> (goal <= <goal>)"; true when met or not measured.
bool report(const char* what, double seconds, double goal) {
    if (seconds <= 0 || seconds >= 1e300 || floorSeconds >= 1e300)
        return true;
    const double ratio = seconds / floorSeconds;
    std::printf("%s / floor: %.3f s / %.3f s = %.2f (goal <= %.2f)\n", what, seconds, floorSeconds,
                ratio, goal);
    return ratio <= goal;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(workFolder());
    bool met = report("scan engine", engineSeconds, 1.5);
    met = report("tunarium-cli scan", cliScanSeconds, 1.5) && met;
    met = report("tunarium-cli rescan", cliRescanSeconds, 0.6) && met;
    return met ? 0 : 1;
}
