// The sweep: one press for every core of the catalogue on copies of the
// user's sheets, as if the sheet had been cleared and the core typed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalog/catalogue.h"
#include "dataset/data_set.h"
#include "design/press_result.h"
#include "design/stop_reason.h"
#include "design/winding_window_figures.h"
#include "report/verdict.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"

namespace ei {

// A figure of a row: the text the sheet shows and, when it reads as one, its number.
struct SweepCell {
    std::string text;
    std::optional<double> value;
};

struct SweepRow {
    bool automaticRow = false;     // the automatic design itself ("自动")
    bool automaticChoice = false;  // the core that the automatic choice picks
    Verdict verdict = Verdict::Stopped;
    SweepCell size, stack, B, N1, primaryWire;
    std::array<SweepCell, kSecondaryCount> secondaryWire;  // empty where not in use
    SweepCell Pc, Pm, noLoadCurrent, temperatureRise, regulation, K1, K2;
    std::optional<StopReason> stop;  // why the press stopped
    SweepCell coreWeight, copperWeight, quote;
    WindingWindowFigures figures;  // valid unless stopped
};

struct SweepOptions {
    bool keepDiameters = false;  // 保留线径: the diameters on the sheet stay
    // The answer to "初级大=0,次级大=1" for a 王字 bobbin; none: the sweep
    // returns that question (sweepOrAsk).
    std::optional<std::string> sectionAnswer = "0";
    std::string date;  // the long date a finished design writes
    // The quote of each row prices as the order's cost sheet does: with its
    // price list (none: 出厂资料's) and the prices its user typed.
    const PriceList* prices = nullptr;
    std::vector<FieldId> editedPrices;
};

// The typed core sizes (opt10) are not used: every core of `catalogue` gets
// its catalogue bobbin. Rows in catalogue order; the automatic design first
// when its choice also sets B from the selection table.
std::vector<SweepRow> sweepCores(const DesignSheet& sheet, const Module1& module1, const CostSheet& cost,
                                 const SweepOptions& options, const Catalogue& catalogue = builtInCatalogue());

// The rows, or the question that a press of the sweep asks and `options`
// does not answer: the 王字 section question without a section answer. The
// caller asks it and sweeps again with the answer. sweepCores answers it
// with "0" when no answer is given.
using SweepOutcome = std::variant<std::vector<SweepRow>, PressQuestion>;
SweepOutcome sweepOrAsk(const DesignSheet& sheet, const Module1& module1, const CostSheet& cost,
                        const SweepOptions& options, const Catalogue& catalogue = builtInCatalogue());

// The row of one finished press on a typed core: every cell from the press's
// figures, the quote priced with its design as the sweep prices it.
SweepRow sweepRowOf(const FinishedPress& done, const CostSheet& cost, const SweepOptions& options,
                    const Catalogue& catalogue = builtInCatalogue());

}  // namespace ei
