/*
 * Turns a search space and a catalogue into the flat list of designs to try, and maps metals and
 * shapes to and from their names and options. listCandidates first lists the flux densities of
 * each core and counts what they will yield, then nests core, flux density, metal, shape and
 * section, so that a candidate's place in the list is its rank in a tie. Nothing is kept between
 * calls.
 */
#include "explore/optimise_space.h"

#include <algorithm>
#include <cmath>

#include "base/number_rules.h"
#include "explore/catalogue_cores.h"

namespace ei {

namespace {

double toMilli(double value) { return std::round(value * 1000) / 1000; }

template <class T>
void sortUnique(std::vector<T>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

// Indexes the table by the enum's value, so the rows of kOptimiseMetals must stay in the order of
// the enumerators; the shape lookups lean on the same rule.
std::string_view metalName(OptimiseMetal metal) { return kOptimiseMetals[static_cast<int>(metal)].name; }
std::string_view metalOption(OptimiseMetal metal) { return kOptimiseMetals[static_cast<int>(metal)].option; }
std::string_view shapeName(OptimiseShape shape) { return kOptimiseShapes[static_cast<int>(shape)].name; }
std::string_view shapeOption(OptimiseShape shape) { return kOptimiseShapes[static_cast<int>(shape)].option; }

std::optional<OptimiseMetal> metalNamed(std::string_view name) {
    for (const MetalName& m : kOptimiseMetals) {
        if (m.name == name) return m.metal;
    }
    return std::nullopt;
}

std::optional<OptimiseShape> shapeNamed(std::string_view name) {
    for (const ShapeName& s : kOptimiseShapes) {
        if (s.name == name) return s.shape;
    }
    return std::nullopt;
}

std::optional<OptimiseShape> shapeOfOption(std::string_view option) {
    for (const ShapeName& s : kOptimiseShapes) {
        if (s.option == option) return s.shape;
    }
    return std::nullopt;
}

std::vector<double> listFluxDensities(double lowest, double step, double highest) {
    std::vector<double> values;
    const double top = toMilli(highest);
    // Negated so that a NaN step is refused too; with a zero or negative step the loop below would
    // never reach the top.
    if (!(step > 0) || top < toMilli(lowest)) return values;
    // Counted in steps from the bound, so that no sum of steps drifts.
    for (int i = 0;; ++i) {
        const double B = toMilli(lowest + i * step);
        // The top is added once after the loop, so a step that lands on it gives no duplicate and
        // one that misses it still ends there: 1.0, 0.05 and 1.12 give 1.0, 1.05, 1.1, 1.12.
        if (B >= top) break;
        values.push_back(B);
    }
    values.push_back(top);
    return values;
}

std::vector<Candidate> listCandidates(const OptimiseSpace& space, const Catalogue& catalogue,
                                      OptimiseShape sheetShape) {
    // Ticked in any order, tried in the order that breaks ties.
    std::vector<OptimiseShape> shapes = space.shapes.empty() ? std::vector<OptimiseShape>{sheetShape} : space.shapes;
    std::vector<OptimiseMetal> metals = space.metals;
    sortUnique(shapes);
    sortUnique(metals);
    std::size_t slots = 0;  // a core's candidates at one B
    // BigSmall takes a slot for each section answer: all three shapes and two metals make (1 + 1 +
    // 2) * 2 = 8. With no metals the slots are 0 and the result is empty.
    for (OptimiseShape shape : shapes) slots += shape == OptimiseShape::BigSmall ? 2 : 1;
    slots *= metals.size();
    const std::vector<CatalogueCore> cores = listCatalogueCores(catalogue);
    std::vector<std::vector<double>> fluxDensities;
    std::size_t count = 0;
    for (const CatalogueCore& core : cores) {
        // The parse is not checked here, so the size of each core listed must read as a number.
        const float size = toSingle(*parseNumber(core.size));
        fluxDensities.push_back(listFluxDensities(space.lowestB, space.stepB, catalogue.defaultFluxDensity(size)));
        count += fluxDensities.back().size() * slots;
    }
    std::vector<Candidate> candidates;
    // The count is exact, so the list does not reallocate while it fills.
    candidates.reserve(count);
    for (std::size_t c = 0; c < cores.size(); ++c) {
        const CatalogueCore& core = cores[c];
        for (double B : fluxDensities[c]) {
            for (OptimiseMetal metal : metals) {
                for (OptimiseShape shape : shapes) {
                    if (shape != OptimiseShape::BigSmall) {
                        candidates.push_back({core.size, core.stack, B, metal, shape, std::nullopt});
                        continue;
                    }
                    for (int section : {0, 1}) candidates.push_back({core.size, core.stack, B, metal, shape, section});
                }
            }
        }
    }
    return candidates;
}

}  // namespace ei
