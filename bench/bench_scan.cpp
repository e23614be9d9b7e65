// Scan speed against a floor: a bare walk that opens each MP3 file of a tree of 100,000 small
// files, reads its first 4 KiB, takes its size and reads its last 128 bytes. Warm cache, the
// floor measured again beside every other measurement and the best run of each compared:
// - `tunarium-cli scan` into a new catalog file (walk, read, records, availability check, save)
//   at most 1.5 times the floor, and the scan engine alone as the window runs it (walk with the
//   sizes its progress line shows, read, records) too;
// - `tunarium-cli scan` of the same unchanged tree into the catalog the first scan wrote (every
//   file skipped as a duplicate and none opened; the catalog, unchanged, is not written again)
//   at most 0.6 times the floor.
// The command runs as from a script, its output going to files. On a machine shared with other
// work, run it as `setsid -w sh -c 'echo -20 >/proc/self/autogroup; exec nice -n -20 ...'`
// (as root) so that the others' load weighs as little as possible; the processor times
// printed beside the elapsed ones are less affected by it.
//
// TUNARIUM_SCAN_TREE: an existing tree (see tool_make_mp3_tree); else one is made once under
// the temporary folder. TUNARIUM_SCAN_FILES: the number of files to make (default 100000).
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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
#include <utility>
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

// The best of several runs: elapsed time, which the goals are about, and the processor time
// (user and system) that run took, which shows what a run costs when other programs share the
// machine.
struct Best {
    double seconds = 1e300;
    double processor = 1e300;
    void note(double s, double p) {
        seconds = std::min(seconds, s);
        processor = std::min(processor, p);
    }
    bool measured() const { return seconds < 1e300; }
};

double processorSeconds(const rusage& usage) {
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

// The processor time this process has taken so far.
double ownProcessorSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return processorSeconds(usage);
}

Best floorBest;
Best engineBest;
Best cliScanBest;
Best cliRescanBest;

// One floor walk, kept when it is the best so far; returns the files it read and its time.
std::pair<std::size_t, double> timeFloor() {
    std::size_t files = 0;
    const double processor = ownProcessorSeconds();
    const auto start = Clock::now();
    floorWalk(root(), files);
    const std::chrono::duration<double> took = Clock::now() - start;
    floorBest.note(took.count(), ownProcessorSeconds() - processor);
    return {files, took.count()};
}

// `run` gets a fresh session each time and returns the number of files it handled; every
// iteration runs the floor first, so that a change in the machine's load meets both.
template <class Run>
void measure(benchmark::State& state, Run run, Best& best) {
    std::size_t files = 0;
    {
        app::Session warm;
        files = run(warm);  // warms the cache
    }
    best = {};
    for (auto _ : state) {
        timeFloor();
        app::Session session;
        const double processor = ownProcessorSeconds();
        const auto start = Clock::now();
        files = run(session);
        const std::chrono::duration<double> took = Clock::now() - start;
        best.note(took.count(), ownProcessorSeconds() - processor);
        state.SetIterationTime(took.count());
    }  // the session goes outside the measured time
    state.counters["files"] = static_cast<double>(files);
    state.counters["files/s"] = static_cast<double>(files) / best.seconds;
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

struct CliRun {
    std::string output;  // "Found=...", "Added=...", ...
    double processor = 0;
};

// `tunarium-cli scan ROOT --catalog FILE`; nothing when it failed.
std::optional<CliRun> runCliScan(const fs::path& catalogFile) {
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
    // As in a script: no terminal, so no progress line (which would take every file's size).
    const std::string errors = (workFolder() / "errors.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::ifstream in(output);
    return CliRun{std::string(std::istreambuf_iterator<char>(in), {}), processorSeconds(usage)};
}

// The number after "<key>=" in the command's output, -1 when missing.
long long outputValue(const std::string& output, const std::string& key) {
    const std::size_t at = output.find(key + "=");
    return at == std::string::npos ? -1 : std::atoll(output.c_str() + at + key.size() + 1);
}

// Each iteration: the catalog file as `prepare` leaves it (not timed), the floor, then the scan.
// `expectAdded`: whether every found file must be added (first scan) or none (rescan).
template <class Prepare>
void measureCli(benchmark::State& state, Prepare prepare, bool expectAdded, Best& best) {
    const fs::path target = workFolder() / "scan.tdb";
    prepare(target);
    runCliScan(target);  // warms the cache
    best = {};
    long long found = 0;
    for (auto _ : state) {
        prepare(target);
        timeFloor();
        const auto start = Clock::now();
        const auto run = runCliScan(target);
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        found = run ? outputValue(run->output, "Found") : -1;
        const long long added = run ? outputValue(run->output, "Added") : -1;
        if (found <= 0 || added != (expectAdded ? found : 0)) {
            state.SkipWithError("tunarium-cli scan failed or added what it should not");
            return;
        }
        best.note(took.count(), run->processor);
    }
    state.counters["files"] = static_cast<double>(found);
    state.counters["files/s"] = static_cast<double>(found) / best.seconds;
}

void BM_ScanFloor(benchmark::State& state) {
    std::size_t files = 0;
    timeFloor();  // warms the cache
    for (auto _ : state) {
        const auto [read, seconds] = timeFloor();
        files = read;
        state.SetIterationTime(seconds);
    }
    state.counters["files"] = static_cast<double>(files);
}

void BM_ScanEngine(benchmark::State& state) {
    measure(
        state, [](app::Session& session) { return scanEngine(root(), session); }, engineBest);
}

// The folder search alone, to show how the engine's time divides between searching and adding
// (the adding reads the files on a second thread while the calling one makes the records).
void BM_ScanWalk(benchmark::State& state) {
    Best best;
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
        state, [](const fs::path& target) { fs::remove(target); }, true, cliScanBest);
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
        false, cliRescanBest);
}

BENCHMARK(BM_ScanFloor)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanEngine)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWalk)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliScan)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliRescan)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// "<what> / floor: <ratio> (goal <= <goal>)" for the elapsed times, and the ratio of the
// processor times beside it; true when the goal is met or nothing was measured.
bool report(const char* what, const Best& best, double goal) {
    if (!best.measured() || !floorBest.measured())
        return true;
    const double ratio = best.seconds / floorBest.seconds;
    std::printf(
        "%s / floor: %.3f s / %.3f s = %.2f (goal <= %.2f); processor time %.3f s / "
        "%.3f s = %.2f\n",
        what, best.seconds, floorBest.seconds, ratio, goal, best.processor, floorBest.processor,
        best.processor / floorBest.processor);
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
    bool met = report("scan engine", engineBest, 1.5);
    met = report("tunarium-cli scan", cliScanBest, 1.5) && met;
    met = report("tunarium-cli rescan", cliRescanBest, 0.6) && met;
    return met ? 0 : 1;
}
