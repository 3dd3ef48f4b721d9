// The cost optimiser's default search of a 220 V → 12 V 1 A order (every core
// and stack of 出厂资料, 1.0 T to each core's default in 0.05 T steps, three
// metals, the sheet's shape), each candidate pressed and priced, on 1, 2, 4
// and 8 threads and on every core. Prints the candidates, the candidates per
// second per thread and the speed-up over one thread. Figures only; nothing
// asserts a time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "explore/optimise_search.h"

namespace {

double oneThreadSeconds = 0;  // of the one-thread run, which runs first

void BM_OptimiseTwelveVolt(benchmark::State& state) {
    ei::DesignSheet sheet;
    sheet.setText(*sheet.find("cboU2"), "12");
    sheet.setText(*sheet.find("cboI2"), "1");
    const ei::CostSheet cost;
    const ei::Module1 module1;
    const ei::OptimiseOrder order{sheet, module1, cost,  ei::builtInCatalogue(), ei::factoryDataSet().prices,
                                  {},    {},      false, "2026年12月22日"};
    const ei::OptimiseSpace space;
    const ei::OptimiseLimits limits = ei::defaultLimits(sheet, {});
    const auto jobs = static_cast<unsigned>(state.range(0));
    const unsigned threads = jobs == 0 ? std::max(1u, std::thread::hardware_concurrency()) : jobs;
    std::size_t candidates = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto result = ei::optimiseOrder(order, space, limits, jobs);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        candidates = result.counts.tried;
        benchmark::DoNotOptimize(result);
    }
    const double perRun = seconds / static_cast<double>(state.iterations());
    if (jobs == 1) oneThreadSeconds = perRun;
    state.counters["threads"] = threads;
    state.counters["candidates"] = static_cast<double>(candidates);
    state.counters["per_s_per_thread"] = static_cast<double>(candidates) / perRun / threads;
    if (oneThreadSeconds > 0) state.counters["speedup"] = oneThreadSeconds / perRun;
}

}  // namespace

BENCHMARK(BM_OptimiseTwelveVolt)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
