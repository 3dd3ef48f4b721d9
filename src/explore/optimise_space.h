// The space the cost optimiser searches: every core of the data set with
// each of its stack heights, the flux density in steps up to the core's
// default, each wire metal and bobbin shape ticked and, for 王字, both
// answers to the section question. Candidates are listed in the order that
// breaks ties: catalogue, B ascending, metal, shape, section.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalogue.h"

namespace ei {

enum class OptimiseMetal : std::uint8_t { Copper, CopperCladAluminium, Aluminium };
enum class OptimiseShape : std::uint8_t { Equal, Shared, BigSmall };

// clang-format off
// One metal: its name on the command line and its option of 导线种类.
struct MetalName { OptimiseMetal metal; std::string_view name; std::string_view option; };
inline constexpr MetalName kOptimiseMetals[] = {
    {OptimiseMetal::Copper,              "cu",  "opt14"},
    {OptimiseMetal::CopperCladAluminium, "cca", "opt15"},
    {OptimiseMetal::Aluminium,           "al",  "opt16"},
};
// One bobbin shape: its name on the command line and its option of 胶心形状.
struct ShapeName { OptimiseShape shape; std::string_view name; std::string_view option; };
inline constexpr ShapeName kOptimiseShapes[] = {
    {OptimiseShape::Equal,    "equal",    "opt7"},  // 套装
    {OptimiseShape::Shared,   "shared",   "opt8"},  // 工字
    {OptimiseShape::BigSmall, "bigsmall", "opt9"},  // 王字
};
// clang-format on

// The ranges the flux-density steps may take [T].
inline constexpr double kLowestFluxDensity = 0.5, kHighestFluxDensity = 2.5;
inline constexpr double kSmallestFluxStep = 0.01, kLargestFluxStep = 0.5;

struct OptimiseSpace {
    double lowestB = 1.0;  // [T]
    double stepB = 0.05;   // [T]
    std::vector<OptimiseMetal> metals = {OptimiseMetal::Copper, OptimiseMetal::CopperCladAluminium,
                                         OptimiseMetal::Aluminium};
    std::vector<OptimiseShape> shapes;  // empty: the sheet's
};

// One design to press: the texts typed for size, stack and B, the metal,
// the shape and the section answer (王字 only).
struct Candidate {
    std::string size;   // TxtEI
    std::string stack;  // txtH [mm]
    double B = 0;       // txtB [T], at most 3 decimals
    OptimiseMetal metal = OptimiseMetal::Copper;
    OptimiseShape shape = OptimiseShape::Equal;
    std::optional<int> section;  // 0 or 1 for 王字
};

std::string_view metalName(OptimiseMetal metal);
std::string_view metalOption(OptimiseMetal metal);
std::string_view shapeName(OptimiseShape shape);
std::string_view shapeOption(OptimiseShape shape);
std::optional<OptimiseMetal> metalNamed(std::string_view name);
std::optional<OptimiseShape> shapeNamed(std::string_view name);
std::optional<OptimiseShape> shapeOfOption(std::string_view option);

// The flux densities of one core: from `lowest` in steps of `step` while
// below `highest`, then `highest` itself; each rounded to 3 decimals. None
// when `highest` is below `lowest`.
std::vector<double> listFluxDensities(double lowest, double step, double highest);

// Every candidate of the space in tie-break order; `sheetShape` stands for
// an empty list of shapes.
std::vector<Candidate> listCandidates(const OptimiseSpace& space, const Catalogue& catalogue, OptimiseShape sheetShape);

}  // namespace ei
