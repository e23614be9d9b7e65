// Speed of the views over a catalog of a million records: one find keystroke (a grid refill
// with a find text), a tree rebuild and a sort by Artist.
#include <benchmark/benchmark.h>

#include <numeric>

#include "catalog_generator.h"
#include "core/text/name_list.h"
#include "core/views/grid_builder.h"
#include "core/views/sort.h"
#include "core/views/tree.h"

namespace {

using namespace tunarium;

constexpr std::size_t kRecords = 1'000'000;

const catalog::Catalog& millionRecords() {
    static const catalog::Catalog catalog = bench::generateCatalog(kRecords);
    return catalog;
}

views::NodeRef showAll() {
    return views::NodeRef{1, "Show All", false, 0};
}

// Goal: 50 ms. The keystroke's refill: every record tested against the find text.
void BM_FindKeystroke(benchmark::State& state) {
    const auto& catalog = millionRecords();
    views::Grid grid(catalog);
    views::ViewFilter last;
    text::NameList playlists;
    views::GridBuildInput input;
    input.node = showAll();
    input.findColumn = 3;  // Title
    const char* texts[] = {"m", "mo", "moo", "moon"};
    std::size_t k = 0;
    for (auto _ : state) {
        input.findText = texts[k++ % 4];
        views::buildGrid(grid, last, input, playlists);
        benchmark::DoNotOptimize(grid.dataRowCount());
    }
    state.counters["rows"] = grid.dataRowCount();
}
BENCHMARK(BM_FindKeystroke)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Goal: 1 s.
void BM_TreeRebuild(benchmark::State& state) {
    const auto& catalog = millionRecords();
    views::CategoryTree tree;
    text::NameList playlists;
    text::NameList disks;
    {
        views::Grid grid(catalog);
        views::ViewFilter last;
        views::GridBuildInput input;
        input.node = showAll();
        views::buildGrid(grid, last, input, playlists);
    }
    for (auto _ : state) {
        views::buildTree(tree, catalog, playlists, disks, text::compareIgnoringCase);
        benchmark::DoNotOptimize(tree.roots().data());
    }
    state.counters["artists"] = static_cast<double>(tree.roots()[1].children.size());
}
BENCHMARK(BM_TreeRebuild)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Goal: 1.5 s, from record order each time.
void BM_SortByArtist(benchmark::State& state) {
    const auto& catalog = millionRecords();
    views::Grid grid(catalog);
    std::vector<std::uint32_t> rows(catalog.count());
    std::iota(rows.begin(), rows.end(), 0u);
    grid.setSortColumn(1);
    for (auto _ : state) {
        state.PauseTiming();
        grid.assignRows(rows);
        state.ResumeTiming();
        views::sortGrid(grid);
        benchmark::DoNotOptimize(grid.records().data());
    }
}
BENCHMARK(BM_SortByArtist)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
