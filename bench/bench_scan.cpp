// Scan speed against a floor: walking a tree of 100,000 small MP3 files and adding each to the
// catalog (tag, playing time, record) must take at most 1.5 times as long as a bare walk that
// only opens each file and reads its first 4 KiB and its last 128 bytes. Warm cache, one run.
//
// TUNARIUM_SCAN_TREE: an existing tree (see tool_make_mp3_tree); else one is made once under
// the temporary folder. TUNARIUM_SCAN_FILES: the number of files to make (default 100000).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "core/scan/scan_engine.h"
#include "core/scan/scan_texts.h"
#include "mp3_tree.h"
#include "platform/linux_volume_layer.h"
#include "quiet_interaction.h"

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

// Walk, tag, time and record into `session`; the window would keep the catalog, so dropping it
// afterwards is not part of the scan.
// The folder search as the scan command runs it, progress text included.
std::vector<scan::FoundFile> search(const std::string& dir, NullInteraction& ui) {
    scan::SearchOptions options;
    options.onProcess = [&ui](std::string_view folder, std::size_t count, std::uint64_t sum) {
        ui.setStatus(scan::ProgressText(count, sum, folder));
    };
    options.processEvents = [&ui] { ui.processEvents(); };
    return scan::SearchFolders(dir, options);
}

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

double floorSeconds = 0;
double engineSeconds = 0;

// `run` gets a fresh session each time and returns the number of files it handled.
template <class Run>
void measure(benchmark::State& state, Run run, double& best) {
    std::size_t files = 0;
    {
        app::Session warm;
        files = run(warm);  // warms the cache
    }
    best = 1e300;
    for (auto _ : state) {
        app::Session session;
        const auto start = std::chrono::steady_clock::now();
        files = run(session);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
        state.SetIterationTime(took.count());
    }  // the session goes outside the measured time
    state.counters["files"] = static_cast<double>(files);
    state.counters["files/s"] = static_cast<double>(files) / best;
}

void BM_ScanFloor(benchmark::State& state) {
    measure(
        state,
        [](app::Session&) {
            std::size_t files = 0;
            floorWalk(root(), files);
            return files;
        },
        floorSeconds);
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

BENCHMARK(BM_ScanFloor)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanEngine)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWalk)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (floorSeconds > 0 && engineSeconds > 0) {
        const double ratio = engineSeconds / floorSeconds;
        std::printf("scan engine / floor: %.2f (goal <= 1.50)\n", ratio);
        return ratio <= 1.5 ? 0 : 1;
    }
    return 0;
}
