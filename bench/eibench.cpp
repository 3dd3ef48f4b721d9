// Time per press of the compute command: the default sheet, a sheet with all
// seven secondaries, and a sweep that makes the automatic selection take each
// of the 45 core choices in turn. Each press starts from a fresh copy of the
// sheet (the copy is part of the time), so every press chooses core and wires.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/number_rules.h"
#include "catalog/catalogue.h"
#include "design/design_calculation.h"
#include "sheets/design_sheet.h"
#include "sheets/scripted_services.h"

namespace {

using namespace ei;

void press(const DesignSheet& start, Module1& module1) {
    DesignSheet sheet = start;
    ScriptedServices services;
    const CalculationOutcome outcome = DesignCalculation(sheet, module1, services);
    benchmark::DoNotOptimize(outcome.verdict);
}

void BM_DefaultSheet(benchmark::State& state) {
    const DesignSheet start;
    Module1 module1;
    for (auto _ : state) press(start, module1);
}
BENCHMARK(BM_DefaultSheet);

void BM_SevenSecondaries(benchmark::State& state) {
    DesignSheet start;
    const char* voltages[] = {"12", "9", "6", "5", "15", "24", "3.0"};
    const char* currents[] = {"0.5", "0.3", "0.2", "0.4", "0.1", "0.2", "0.3"};
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        start.setText(kSecondaryFields[k].voltage, voltages[k]);
        start.setText(kSecondaryFields[k].current, currents[k]);
    }
    Module1 module1;
    for (auto _ : state) press(start, module1);
}
BENCHMARK(BM_SevenSecondaries);

// One press per core choice of class 15, S1 at 10 V loaded to the choice's bound.
void BM_CoreChoiceSweep(benchmark::State& state) {
    std::vector<DesignSheet> sheets;
    for (const CoreChoice& choice : builtInCatalogue().coreChoices) {
        const double bound = choice.bound[1];
        if (bound == kNever) continue;
        DesignSheet sheet;
        sheet.setText(designField("cboU2"), "10");
        sheet.setText(designField("cboI2"), formatDouble(bound / 10));
        sheets.push_back(sheet);
    }
    Module1 module1;
    for (auto _ : state) {
        for (const DesignSheet& sheet : sheets) press(sheet, module1);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * sheets.size()));
    state.counters["presses"] = static_cast<double>(sheets.size());
}
BENCHMARK(BM_CoreChoiceSweep);

}  // namespace

BENCHMARK_MAIN();
