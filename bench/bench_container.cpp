// Container codec throughput on a generated catalog text, beside lz4 -1 and gzip -1 run as
// commands on the same text. TUNARIUM_BENCH_RECORDS sets the catalog size (default 1,000,000
// records, about 200 MB).
#include <benchmark/benchmark.h>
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

std::size_t recordCount() {
    const char* value = std::getenv("TUNARIUM_BENCH_RECORDS");
    return value ? std::strtoull(value, nullptr, 10) : 1'000'000;
}

// The text, its two containers and a folder for the external tools, made once per run.
struct Fixture {
    std::string text = bench::generateCatalogText(recordCount());
    std::string lzrw1 = container::CompressToContainer(text, container::TCompressMode::Fast);
    std::string lzh;  // made by the LZH compression benchmark
    std::filesystem::path folder;

    Fixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tunarium-bench-container-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::abort();
        }
        folder = pattern;
        std::ofstream(folder / "catalog.txt", std::ios::binary) << text;
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string path(const char* name) const { return "'" + (folder / name).string() + "'"; }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Result {
    double megabytesPerSecond = 0;
    std::size_t packedSize = 0;
};
std::map<std::string, Result>& results() {
    static std::map<std::string, Result> r;
    return r;
}

void record(benchmark::State& state, const std::string& name, double seconds, std::size_t packed) {
    const double bytes = static_cast<double>(fixture().text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["ratio%"] = 100.0 * static_cast<double>(packed) / bytes;
    results()[name] = {bytes / 1e6 / seconds, packed};
}

template <typename Work>
double timed(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_Lzrw1khCompress(benchmark::State& state) {
    Fixture& f = fixture();
    double best = 1e9;
    for (auto _ : state) {
        std::string packed;
        best = std::min(best, timed([&] {
                            packed = container::CompressToContainer(f.text,
                                                                    container::TCompressMode::Fast);
                        }));
        benchmark::DoNotOptimize(packed.data());
    }
    record(state, "LZRW1/KH compress", best, f.lzrw1.size());
}

void BM_Lzrw1khDecompress(benchmark::State& state) {
    Fixture& f = fixture();
    double best = 1e9;
    for (auto _ : state) {
        std::string plain;
        best = std::min(best,
                        timed([&] { plain = container::DecompressContainer(f.lzrw1, "bench"); }));
        if (plain.size() != f.text.size()) {
            state.SkipWithError("LZRW1/KH round trip lost bytes");
        }
    }
    record(state, "LZRW1/KH decompress", best, f.lzrw1.size());
}

void BM_LzhCompress(benchmark::State& state) {
    Fixture& f = fixture();
    double best = 1e9;
    for (auto _ : state) {
        best = std::min(best, timed([&] {
                            f.lzh = container::CompressToContainer(f.text,
                                                                   container::TCompressMode::Good);
                        }));
    }
    record(state, "LZH compress", best, f.lzh.size());
}

void BM_LzhDecompress(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.lzh.empty()) {
        f.lzh = container::CompressToContainer(f.text, container::TCompressMode::Good);
    }
    double best = 1e9;
    for (auto _ : state) {
        std::string plain;
        best =
            std::min(best, timed([&] { plain = container::DecompressContainer(f.lzh, "bench"); }));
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
    double best = 1e9;
    for (auto _ : state) {
        int status = 0;
        best = std::min(best, timed([&] { status = std::system(command.c_str()); }));
        if (status != 0) {
            state.SkipWithError(("failed: " + command).c_str());
            return;
        }
    }
    std::error_code ignored;
    record(state, name, best, std::filesystem::file_size(f.folder / packedName, ignored));
}

void BM_Lz4Compress(benchmark::State& state) {
    const Fixture& f = fixture();
    external(state, "lz4 -1", "lz4 -1 -q -f " + f.path("catalog.txt") + " " + f.path("c.lz4"),
             "c.lz4");
}
void BM_Lz4Decompress(benchmark::State& state) {
    const Fixture& f = fixture();
    external(state, "lz4 -d", "lz4 -d -q -f " + f.path("c.lz4") + " " + f.path("back.lz4.txt"),
             "c.lz4");
}
void BM_GzipCompress(benchmark::State& state) {
    const Fixture& f = fixture();
    external(state, "gzip -1", "gzip -1 -c " + f.path("catalog.txt") + " > " + f.path("c.gz"),
             "c.gz");
}
void BM_GzipDecompress(benchmark::State& state) {
    const Fixture& f = fixture();
    external(state, "gzip -d", "gzip -d -c " + f.path("c.gz") + " > " + f.path("back.gz.txt"),
             "c.gz");
}

BENCHMARK(BM_Lzrw1khCompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Lzrw1khDecompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LzhCompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LzhDecompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Lz4Compress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Lz4Decompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_GzipCompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GzipDecompress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void printSummary() {
    const auto& r = results();
    std::printf("\nCatalog text: %zu bytes (best of the iterations, MB = 10^6 bytes)\n",
                fixture().text.size());
    for (const auto& [name, result] : r) {
        std::printf("  %-22s %9.1f MB/s   packed %5.1f%%\n", name.c_str(),
                    result.megabytesPerSecond,
                    100.0 * static_cast<double>(result.packedSize) /
                        static_cast<double>(fixture().text.size()));
    }
    auto ratio = [&](const char* ours, const char* theirs) {
        if (r.count(ours) && r.count(theirs)) {
            std::printf("  %s / %s = %.2f\n", ours, theirs,
                        r.at(ours).megabytesPerSecond / r.at(theirs).megabytesPerSecond);
        }
    };
    ratio("LZRW1/KH compress", "lz4 -1");    // goal: at least 0.5
    ratio("LZRW1/KH decompress", "lz4 -d");  // goal: at least 0.4
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
