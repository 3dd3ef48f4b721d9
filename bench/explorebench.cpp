// The sweep of the 66 catalogue cores on one core of the machine: the default
// sheet (aim under 2 ms) and seven secondaries with the hot test (aim under
// 4 ms). Figures only; nothing asserts a time.
#include <benchmark/benchmark.h>

#include "explore/core_sweep.h"

namespace {

ei::DesignSheet sevenSecondariesHot() {
    ei::DesignSheet sheet;
    const char* loads[][3] = {{"cboU2", "cboI2", "12"}, {"cboU3", "cboI3", "9"},  {"cboU4", "cboI4", "6"},
                              {"cboU5", "cboI5", "5"},  {"cboU6", "cboI6", "15"}, {"cboU7", "cboI11", "18"},
                              {"cboU8", "cboI12", "24"}};
    for (const auto& load : loads) {
        sheet.setText(*sheet.find(load[0]), load[2]);
        sheet.setText(*sheet.find(load[1]), "0.2");
    }
    sheet.select(ei::designOption("Opt5"));
    return sheet;
}

void sweep(benchmark::State& state, const ei::DesignSheet& sheet) {
    const ei::Module1 module1;
    const ei::CostSheet cost;
    const ei::SweepOptions options;
    std::size_t rows = 0;
    for (auto _ : state) {
        auto result = ei::sweepCores(sheet, module1, cost, options);
        rows = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_SweepDefaultSheet(benchmark::State& state) { sweep(state, ei::DesignSheet{}); }
void BM_SweepSevenSecondariesHot(benchmark::State& state) { sweep(state, sevenSecondariesHot()); }

}  // namespace

BENCHMARK(BM_SweepDefaultSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepSevenSecondariesHot)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
