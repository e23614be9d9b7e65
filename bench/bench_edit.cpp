// Speed of taking many records out of a big catalog: Remove From Database on 100,000 of a
// million records marked all over the grid (work list, one compacting pass, renumbering).
#include <benchmark/benchmark.h>

#include "catalog_generator.h"
#include "core/edit/remove_delete_reset.h"
#include "quiet_interaction.h"

namespace {

using namespace tunarium;

constexpr std::size_t kRecords = 1'000'000;
constexpr std::size_t kRemoved = 100'000;

class NoViews : public app::Refresher {
public:
    void refresh(app::RefreshSwitches) override {}
};

const catalog::Catalog& millionRecords() {
    static const catalog::Catalog catalog = bench::generateCatalog(kRecords);
    return catalog;
}

// Goal: well under a second.
void BM_RemoveTenthOfAMillion(benchmark::State& state) {
    bench::QuietInteraction ui;
    NoViews views;
    edit::SystemFileOperations files;
    tags::TMP3Info mp3Info;
    settings::Settings settings;
    for (auto _ : state) {
        state.PauseTiming();
        app::Session session;
        session.catalog = millionRecords();
        views::Grid grid(session.catalog);
        std::vector<std::uint32_t> rows(kRecords);
        // Grid order unlike record order, as after a sort.
        for (std::uint32_t i = 0; i < kRecords; ++i)
            rows[i] = static_cast<std::uint32_t>((i * 7919ULL) % kRecords);
        grid.assignRows(std::move(rows));
        bench::CatalogRandom random(42);
        while (grid.markedCount() < static_cast<int>(kRemoved))
            grid.setMark(1 + static_cast<int>(random.below(kRecords)), true);
        edit::EditContext context{session, grid, ui, ui, ui, views, files, mp3Info, settings};
        state.ResumeTiming();

        const edit::RemoveSummary summary = edit::ActionRemoveExecute(context);
        benchmark::DoNotOptimize(summary.removed);

        state.PauseTiming();
        if (session.catalog.count() != kRecords - kRemoved)
            state.SkipWithError("wrong record count");
        session.catalog.clear();  // freed outside the measured part
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveTenthOfAMillion)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
