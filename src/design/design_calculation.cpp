#include "design/design_calculation.h"

#include <stdexcept>
#include <utility>
#include <variant>

#include "design/calculation.h"
#include "design/steps.h"

namespace ei {

namespace {

// One pass; it ends the passes with its verdict, or lets the next run.
Halt runPass(Calculation& c) {
    if (Halt h = computeTurns(c)) return h;
    if (Halt h = readWireMaterial(c)) return h;
    if (Halt h = computeCurrentsAndIronLoss(c)) return h;
    if (Halt h = computePrimaryWinding(c)) return h;
    if (Halt h = computeNoLoadAndLoadCurrents(c)) return h;
    if (Halt h = writePrimaryWinding(c)) return h;
    if (Halt h = computeSecondaryWindings(c)) return h;
    if (Halt h = computeTemperature(c)) return h;
    return checkFitAndRegulation(c);
}

// The whole design: never returns before a stop, a question or a verdict.
Halt runDesign(Calculation& c) {
    if (Halt h = readDesignInputs(c)) return h;
    if (Halt h = selectCore(c)) return h;
    if (Halt h = computeCore(c)) return h;
    if (Halt h = computeBobbinWindow(c)) return h;
    for (;;) {
        if (Halt h = runPass(c)) return h;
    }
}

}  // namespace

WindingWindowFigures windingWindowOf(const Calculation& c) {
    WindingWindowFigures f;
    f.valid = true;
    const BobbinWindow& b = c.bobbin;
    const WindowSize big{b.windingWidth, b.windingDepth};
    switch (b.shape) {
        case BobbinShape::EqualSections:
            f.sections = WindowSections::Separate;
            f.primaryWindow = f.secondaryWindow = big;
            break;
        case BobbinShape::SharedWindow:
            f.sections = WindowSections::Shared;
            f.primaryWindow = big;
            break;
        case BobbinShape::BigSmallSections: {
            f.sections = WindowSections::BigSmall;
            const WindowSize small{b.smallSectionWidth, b.smallSectionDepth};
            // The primary got the small section when the areas were exchanged.
            const bool exchanged = b.primaryWindowArea != b.windingWidth * b.windingDepth;
            f.primaryWindow = exchanged ? small : big;
            f.secondaryWindow = exchanged ? big : small;
            break;
        }
    }
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        WindingFill& fill = f.windings[w];
        fill.inUse = w <= c.inputs.secondariesInUse;
        fill.turns = w == 0 ? c.turns.N1 : c.turns.N[w];
        fill.strands = c.inputs.strands[w];
        fill.bareDiameter = c.windings.result[w].bareDiameter;
        fill.fill = windingFill(c, w);
    }
    f.K1 = c.regulation.K1;
    f.K2 = c.regulation.K2;
    return f;
}

namespace {

// Made in place in the result (one return, so no copy and no move of the figures).
PressResult finish(Calculation& c, Verdict verdict) {
    PressResult result(std::in_place_type<FinishedPress>);
    FinishedPress& done = std::get<FinishedPress>(result);
    done.verdict = verdict;
    done.window = windingWindowOf(c);
    if (verdict == Verdict::Fits) done.listing = writeResultListing(c);
    done.words = &c.words;
    done.printListing = verdict == Verdict::Fits && c.inputs.printListing;
    done.module1 = c.module1;
    done.figures = std::move(static_cast<PressFigures&>(c));  // the press ends here
    done.writes = std::move(c.writes);
    done.surface = std::move(c.surface);
    return result;
}

}  // namespace

PressResult pressDesign(const PressInputs& inputs, const std::vector<std::string>& answers) {
    if (!inputs.words) throw std::invalid_argument("pressDesign: no words given");
    Calculation c(inputs.sheet, inputs.module1, *inputs.words, answers, inputs.date, *inputs.catalogue);
    if (inputs.documents) c.documents = *inputs.documents;
    const Halt end = runDesign(c);
    if (const Verdict* verdict = end.verdict()) return finish(c, *verdict);
    if (const Question* asked = end.question()) {
        return PressQuestion{asked->kind, asked->prompt, std::move(c.writes), std::move(c.surface)};
    }
    return PressStop{*end.stop(), std::move(c.writes)};
}

PressResult pressAnswering(const PressInputs& inputs, const AnswerQuestion& answer) {
    std::vector<std::string> answers;
    PressResult result = pressDesign(inputs, answers);
    while (const auto* question = std::get_if<PressQuestion>(&result)) {
        answers.push_back(answer(*question));
        result = pressDesign(inputs, answers);
    }
    return result;
}

}  // namespace ei
