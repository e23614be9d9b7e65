// Container codec throughput on a generated catalog text, beside lz4 -1 and gzip -1 run as
// commands on the same text. TUNARIUM_BENCH_RECORDS sets the catalog size (default 1,000,000
// records, about 200 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "catalog_generator.h"
#include "core/container/container_memory.h"

namespace {

using namespace tunarium;
using Clock = std::chrono::steady_clock;

// A value that doesn't begin with digits parses as 0 records; an unset variable gives the default.
std::size_t recordCount() {
    const char* value = std::getenv("TUNARIUM_BENCH_RECORDS");
    return value ? std::strtoull(value, nullptr, 10) : 1'000'000;
}

// The text, its two containers and a folder for the external tools, made once per run.
struct Fixture {
    // Members are initialized in declaration order, so the text exists before the fast container
    // below is made from it.
    std::string text = bench::generateCatalogText(recordCount());
    // Decompression reads this container, and the compression benchmark reports its size, because
    // the same text and mode give the same output.
    std::string lzrw1 = container::CompressToContainer(text, container::TCompressMode::Fast);
    // The LZH decompression benchmark makes it itself when it is still empty, so either benchmark
    // can run alone.
    std::string lzh;  // made by the LZH compression benchmark
    std::filesystem::path folder;

    Fixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tunarium-bench-container-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::abort();
        }
        folder = pattern;
        // The text is written in binary mode so that the external tools read exactly these bytes.
        std::ofstream(folder / "catalog.txt", std::ios::binary) << text;
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Built by appending: "'" + string trips a false -Wrestrict in g++ 12 at -O3.
    std::string path(const char* name) const {
        // The quotes make the shell that std::system starts treat the path as one word.
        std::string quoted = "'";
        quoted.append((folder / name).string()).append("'");
        return quoted;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Wall and CPU seconds of one run; the CPU time counts child processes, so the external
// tools and our codecs compare fairly on a busy machine.
struct Timing {
    // Both start high so that the first keepBest replaces them. Each field is minimized on its
    // own, so the best wall time and the best CPU time may come from different runs.
    double wall = 1e9;
    double cpu = 1e9;
    void keepBest(const Timing& other) {
        wall = std::min(wall, other.wall);
        cpu = std::min(cpu, other.cpu);
    }
};

double cpuSeconds() {
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    rusage self{};
    rusage children{};
    ::getrusage(RUSAGE_SELF, &self);
    ::getrusage(RUSAGE_CHILDREN, &children);
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) +
           seconds(children.ru_stime);
}

template <typename Work>
Timing timed(Work work) {
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    work();
    return {std::chrono::duration<double>(Clock::now() - start).count(), cpuSeconds() - cpuStart};
}

struct Result {
    Timing best;
    std::size_t packedSize = 0;
};
// The map is sorted by name, which is the order printSummary prints in.
std::map<std::string, Result>& results() {
    static std::map<std::string, Result> r;
    return r;
}

// A later call with the same name replaces the earlier entry.
void record(benchmark::State& state, const std::string& name, const Timing& best,
            std::size_t packed) {
    const double bytes = static_cast<double>(fixture().text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    // For example, 60 MB packed from a 200 MB text gives 30.
    state.counters["ratio%"] = 100.0 * static_cast<double>(packed) / bytes;
    state.counters["cpuMB/s"] = bytes / 1e6 / best.cpu;
    results()[name] = {best, packed};
}

void BM_Lzrw1khCompress(benchmark::State& state) {
    Fixture& f = fixture();
    Timing best;
    for (auto _ : state) {
        std::string packed;
        best.keepBest(timed([&] {
            packed = container::CompressToContainer(f.text, container::TCompressMode::Fast);
        }));
        // Passing the data pointer keeps the compression from being optimized away; packed is
        // freed outside the timed lambda.
        benchmark::DoNotOptimize(packed.data());
    }
    record(state, "LZRW1/KH compress", best, f.lzrw1.size());
}

void BM_Lzrw1khDecompress(benchmark::State& state) {
    Fixture& f = fixture();
    Timing best;
    for (auto _ : state) {
        std::string plain;
        best.keepBest(timed([&] { plain = container::DecompressContainer(f.lzrw1, "bench"); }));
        // Only the length is checked here; the LZH benchmark compares the whole text.
        if (plain.size() != f.text.size()) {
            state.SkipWithError("LZRW1/KH round trip lost bytes");
        }
    }
    record(state, "LZRW1/KH decompress", best, f.lzrw1.size());
}

void BM_LzhCompress(benchmark::State& state) {
    Fixture& f = fixture();
    Timing best;
    for (auto _ : state) {
        best.keepBest(timed([&] {
            // Storing into the fixture passes the container on to the LZH decompression benchmark.
            f.lzh = container::CompressToContainer(f.text, container::TCompressMode::Good);
        }));
    }
    record(state, "LZH compress", best, f.lzh.size());
}

void BM_LzhDecompress(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.lzh.empty()) {
        // Built outside timing when the compression benchmark didn't run first, for example when a
        // filter left it out.
        f.lzh = container::CompressToContainer(f.text, container::TCompressMode::Good);
    }
    Timing best;
    for (auto _ : state) {
        std::string plain;
        best.keepBest(timed([&] { plain = container::DecompressContainer(f.lzh, "bench"); }));
        if (plain != f.text) {
            state.SkipWithError("LZH round trip differs");
        }
    }
    record(state, "LZH decompress", best, f.lzh.size());
}

// An external tool: the command is timed whole (start-up and page-cache file I/O included).
void external(benchmark::State& state, const std::string& name, const std::string& command,
              const char* packedName) {
    Fixture& f = fixture();
    Timing best;
    for (auto _ : state) {
        int status = 0;
        // std::system returns the shell's exit status, so a failing tool gives a nonzero value.
        best.keepBest(timed([&] { status = std::system(command.c_str()); }));
        if (status != 0) {
            state.SkipWithError(("failed: " + command).c_str());
            // Returning here leaves record uncalled, so a failed tool puts no row in the summary.
            return;
        }
    }
    std::error_code ignored;
    // The size comes from the file named by packed. For a decompressor that is its compressed
    // input, so both directions show the same ratio.
    record(state, name, best, std::filesystem::file_size(f.folder / packedName, ignored));
}

BENCHMARK(BM_Lzrw1khCompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Lzrw1khDecompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// LZH runs once, and that run also fills the fixture's LZH container.
BENCHMARK(BM_LzhCompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LzhDecompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The reference tools, each reading what the one before wrote.
void registerExternalTools() {
    struct Tool {
        const char* name;
        const char* command;  // %in and %out stand for files of the fixture's folder
        const char* in;
        const char* out;
        const char* packed;
    };
    // Static, because the registered lambdas capture each entry by reference and run after this
    // function returns. Each decompressor reads the file written by the compressor before it, so
    // they rely on running in this order.
    static const Tool tools[] = {
        {"lz4 -1", "lz4 -1 -q -f %in %out", "catalog.txt", "c.lz4", "c.lz4"},
        {"lz4 -d", "lz4 -d -q -f %in %out", "c.lz4", "back.lz4.txt", "c.lz4"},
        {"gzip -1", "gzip -1 -c %in > %out", "catalog.txt", "c.gz", "c.gz"},
        {"gzip -d", "gzip -d -c %in > %out", "c.gz", "back.gz.txt", "c.gz"},
    };
    for (const Tool& tool : tools) {
        benchmark::RegisterBenchmark(("BM_External/" + std::string(tool.name)).c_str(),
                                     [&tool](benchmark::State& state) {
                                         const Fixture& f = fixture();
                                         std::string command = tool.command;
                                         // Each command contains %in and %out exactly once, so
                                         // each find succeeds.
                                         command.replace(command.find("%in"), 3, f.path(tool.in));
                                         command.replace(command.find("%out"), 4, f.path(tool.out));
                                         external(state, tool.name, command, tool.packed);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    }
}

void printSummary() {
    const auto& r = results();
    const double bytes = static_cast<double>(fixture().text.size());
    std::printf("\nCatalog text: %.0f bytes; best of the iterations, MB = 10^6 bytes\n", bytes);
    std::printf("  %-22s %12s %12s %8s\n", "", "wall MB/s", "CPU MB/s", "packed");
    for (const auto& [name, result] : r) {
        // For example, 200,000,000 bytes in a best wall time of 0.5 s print as 400.0.
        std::printf("  %-22s %12.1f %12.1f %7.1f%%\n", name.c_str(), bytes / 1e6 / result.best.wall,
                    bytes / 1e6 / result.best.cpu,
                    100.0 * static_cast<double>(result.packedSize) / bytes);
    }
    // The tool's time divided by ours, so a figure above 1 means our codec was faster. A pair
    // prints only when both were measured.
    auto ratio = [&](const char* ours, const char* theirs) {
        if (r.count(ours) && r.count(theirs)) {
            std::printf("  %s / %s: wall %.2f, CPU %.2f\n", ours, theirs,
                        r.at(theirs).best.wall / r.at(ours).best.wall,
                        r.at(theirs).best.cpu / r.at(ours).best.cpu);
        }
    };
    ratio("LZRW1/KH compress", "lz4 -1");    // goal: at least 0.5
    ratio("LZRW1/KH decompress", "lz4 -d");  // goal: at least 0.4
}

}  // namespace

int main(int argc, char** argv) {
    // Registering before Initialize lets the command-line filter select or skip the external tools
    // like any other benchmark.
    registerExternalTools();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Printed after the run, from the best times that record stored.
    printSummary();
    return 0;
}
