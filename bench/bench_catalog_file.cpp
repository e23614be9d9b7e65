// Saving and loading a catalog of a million records, and the memory the loaded catalog holds.
// CPU times are of the whole process: the load and the save use more than one thread.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "catalog_generator.h"
#include "core/catalog/catalog_text.h"
#include "core/commands/catalog_file_commands.h"
#include "core/container/container_memory.h"
#include "quiet_interaction.h"

namespace {

using namespace tunarium;

// The generator gets this many records; the text size, which sets every bytes-per-second figure
// here, follows from it.
constexpr std::size_t kRecords = 1'000'000;

// A Refresher whose refresh does nothing, so a load or save here updates no views.
class NoViews : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

// One folder, one catalog text and one catalog file for the whole run.
struct Fixture {
    // A fresh folder made by mkdtemp; the destructor removes it with everything written into it.
    std::filesystem::path folder;
    // The generated catalog text: the source of the catalog file and the byte count that every
    // benchmark reports throughput against.
    std::string text;
    std::filesystem::path catalogFile;

    // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is a writable
    // std::string. Without the folder no benchmark can run, so a failure aborts.
    Fixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tunarium-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        text = bench::generateCatalogText(kRecords);
        catalogFile = folder / "big.tdb";
        // The temporary ofstream is closed at the end of this statement, so the file is complete
        // before any benchmark loads it.
        std::ofstream(catalogFile, std::ios::binary) << container::CompressToContainer(text);
    }
    // The error_code form of remove_all keeps the teardown of the static fixture at exit from
    // throwing.
    ~Fixture() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// The function-local static is built on the first call. Each benchmark calls this before its timed
// loop, so generating the million records is never timed.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_LoadCatalogFile(benchmark::State& state) {
    Fixture& f = fixture();
    bench::QuietInteraction ui;
    NoViews views;
    for (auto _ : state) {
        // Held by unique_ptr so that the session can be destroyed while timing is paused; freeing
        // a million records is not part of the load.
        auto session = std::make_unique<app::Session>();
        commands::CatalogFileContext context{*session, ui, views};
        if (!commands::LoadCatalog(context, f.catalogFile.string()))
            state.SkipWithError("load");
        benchmark::DoNotOptimize(session->catalog.count());
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    // Throughput counts text bytes, not file bytes, so load, save, parse and write figures compare
    // directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_SaveCatalogFile(benchmark::State& state) {
    Fixture& f = fixture();
    app::Session session;
    // The catalog is parsed once, outside timing; each iteration saves the same session over the
    // same target file.
    session.catalog = catalog::ReadCatalogText(f.text).catalog;
    bench::QuietInteraction ui;
    NoViews views;
    commands::CatalogFileContext context{session, ui, views};
    // The target sits in the fixture folder, so the destructor removes it.
    const std::string target = (f.folder / "saved.tdb").string();
    for (auto _ : state) {
        if (!commands::SaveCatalog(context, target))
            state.SkipWithError("save");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_ParseCatalogText(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        auto result = catalog::ReadCatalogText(f.text);
        benchmark::DoNotOptimize(result.catalog.count());
        state.PauseTiming();
        // Assigning an empty result frees the parsed catalog while timing is paused.
        result = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_WriteCatalogText(benchmark::State& state) {
    Fixture& f = fixture();
    const auto parsed = catalog::ReadCatalogText(f.text);
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog::WriteCatalogText(parsed.catalog));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

// The container's share of a load and of a save.
void BM_DecompressContainer(benchmark::State& state) {
    Fixture& f = fixture();
    // Packed once, outside the loop, with the same one-argument call that wrote the catalog file.
    const std::string packed = container::CompressToContainer(f.text);
    for (auto _ : state)
        benchmark::DoNotOptimize(container::DecompressContainer(packed, "big.tdb"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_CompressContainer(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(container::CompressToContainer(f.text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    // The second field of statm is resident pages. For example, 50,000 pages at 4096 bytes give
    // 204,800,000. If the file can't be read, both values stay 0 and the result is 0.
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Memory the loaded catalog holds, as a multiple of its text: heap bytes in use (allocator
// overhead included) and resident-set growth, measured around a load with the text released.
void BM_LoadedCatalogMemory(benchmark::State& state) {
    Fixture& f = fixture();
    const double textBytes = static_cast<double>(f.text.size());
    double heapRatio = 0;
    double rssRatio = 0;
    for (auto _ : state) {
        ::malloc_trim(0);
        // uordblks counts bytes in allocated chunks and hblkhd bytes in mmapped blocks; their sum
        // is the heap in use.
        const auto heapBefore = ::mallinfo2();
        const std::size_t rssBefore = residentBytes();
        auto session = std::make_unique<app::Session>();
        bench::QuietInteraction ui;
        NoViews views;
        commands::CatalogFileContext context{*session, ui, views};
        if (!commands::LoadCatalog(context, f.catalogFile.string()))
            state.SkipWithError("load");
        ::malloc_trim(0);
        const auto heapAfter = ::mallinfo2();
        const std::size_t rssAfter = residentBytes();
        // For example, 600 MB of heap growth on a 200 MB text gives 3.0.
        heapRatio = static_cast<double>((heapAfter.uordblks + heapAfter.hblkhd) -
                                        (heapBefore.uordblks + heapBefore.hblkhd)) /
                    textBytes;
        rssRatio = static_cast<double>(rssAfter - rssBefore) / textBytes;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    // Counters take the last iteration's values; with one iteration that is the only measurement.
    state.counters["heap_per_text_byte"] = heapRatio;
    state.counters["rss_per_text_byte"] = rssRatio;
    state.counters["text_MB"] = textBytes / 1e6;
}

}  // namespace

BENCHMARK(BM_LoadCatalogFile)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_SaveCatalogFile)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_ParseCatalogText)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_WriteCatalogText)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_DecompressContainer)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_CompressContainer)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
// One iteration, because the counters describe a single load.
BENCHMARK(BM_LoadedCatalogMemory)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

BENCHMARK_MAIN();
