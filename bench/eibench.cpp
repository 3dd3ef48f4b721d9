// Time per press of the compute command: the default sheet, a sheet with all
// seven secondaries, and a sweep that makes the automatic selection take each
// of the 45 core choices in turn. The press alone (its result, nothing
// applied), and the press applied to a fresh copy of the sheet as a window
// or eicalc applies it (the copy is part of that time).
#include <benchmark/benchmark.h>

#include <vector>

#include "base/number_rules.h"
#include "catalog/catalogue.h"
#include "design/apply_press.h"
#include "design/design_calculation.h"
#include "sheets/design_sheet.h"
#include "sheets/scripted_services.h"
#include "words/press_wording.h"

namespace {

using namespace ei;

const char* const kDate = "2026年12月22日";

void press(const DesignSheet& start, Module1& module1) {
    DesignSheet sheet = start;
    ScriptedServices services;
    const PressResult result = pressDesign({sheet, module1, kDate, &builtInCatalogue(), &pressWording()}, {});
    const auto& done = std::get<FinishedPress>(result);
    applyPress(done, sheet, module1, services);
    benchmark::DoNotOptimize(done.verdict);
}

// The press alone: its inputs captured once, the result dropped.
void pressOnly(benchmark::State& state, const DesignSheet& sheet) {
    const PressInputs inputs{sheet, Module1{}, kDate, &builtInCatalogue(), &pressWording()};
    for (auto _ : state) {
        PressResult result = pressDesign(inputs, {});
        benchmark::DoNotOptimize(result);
    }
}

DesignSheet sevenSecondaries();

void BM_DefaultSheetPressOnly(benchmark::State& state) { pressOnly(state, DesignSheet{}); }
BENCHMARK(BM_DefaultSheetPressOnly);

void BM_SevenSecondariesPressOnly(benchmark::State& state) { pressOnly(state, sevenSecondaries()); }
BENCHMARK(BM_SevenSecondariesPressOnly);

void BM_DefaultSheet(benchmark::State& state) {
    const DesignSheet start;
    Module1 module1;
    for (auto _ : state) press(start, module1);
}
BENCHMARK(BM_DefaultSheet);

DesignSheet sevenSecondaries() {
    DesignSheet start;
    const char* voltages[] = {"12", "9", "6", "5", "15", "24", "3.0"};
    const char* currents[] = {"0.5", "0.3", "0.2", "0.4", "0.1", "0.2", "0.3"};
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        start.setText(kSecondaryFields[k].voltage, voltages[k]);
        start.setText(kSecondaryFields[k].current, currents[k]);
    }
    return start;
}

void BM_SevenSecondaries(benchmark::State& state) {
    const DesignSheet start = sevenSecondaries();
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
