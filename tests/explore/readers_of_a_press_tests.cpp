// The readers of one finished press, the documents and the explorer's row of
// its core, after the sheet it was pressed from changed: each says what the
// press computed, as a fresh press of the sheet as it was says it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cost/cost_calculation.h"
#include "design/design_calculation.h"
#include "documents/datasheet.h"
#include "documents/document_defaults.h"
#include "documents/quote.h"
#include "documents/winding_card.h"
#include "explore/core_sweep.h"
#include "explore/sweep_columns.h"
#include "sheets/cleared_fields.h"
#include "words/document_words.h"
#include "words/press_wording.h"
#include "words/sweep_words.h"

namespace ei {
namespace {

constexpr const char* kDate = "2027年1月1日";
constexpr const char* kOrderId = "5f0c6a52-3b1e-4d7a-9c33-2a6f1e0b7d41";

// Lines as in a sheet file: "name=text", or an option name alone.
void applyLines(DesignSheet& sheet, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            const auto group = sheet.groupOfOption(line);
            ASSERT_TRUE(group) << "no option " << line;
            sheet.select(*group, line);
            continue;
        }
        const auto field = sheet.find(line.substr(0, eq));
        ASSERT_TRUE(field) << "no field " << line;
        sheet.setText(*field, line.substr(eq + 1));
    }
}

// The default sheet as the sweep presses it on the core 48 × 23.5.
DesignSheet sheetOfCore() {
    DesignSheet sheet;
    for (FieldId id : kClearedFields) sheet.setText(id, "0");
    applyLines(sheet, {"opt11", "TxtEI=48", "txtH=23.5"});
    return sheet;
}

struct Readers {
    std::vector<std::string> card, datasheet, quote;
    std::vector<std::string> row;  // the explorer's cells, words included
};

Readers readersOf(const FinishedPress& press) {
    const DocumentSettings settings = defaultDocumentSettings(factoryDataSet());
    const CostResult priced =
        quoteDesign(CostSheet{}, press.module1, kDate, builtInCatalogue(), factoryDataSet().prices, {});
    Readers r;
    r.card = windingCardLines(windingCardOf(press, settings));
    r.datasheet = datasheetLines(datasheetOf(press, settings, kOrderId, kDate));
    const auto* design = std::get_if<PricedDesign>(&priced);
    r.quote = quoteLines(quoteOf(design ? std::optional(*design) : std::nullopt, press.figures.inputs.notes.quantity,
                                 press.module1, settings));
    SweepOptions options;
    options.date = kDate;
    const SweepRow row = sweepRowOf(press, CostSheet{}, options);
    for (std::size_t column = 0; column < kSweepColumnCount; ++column) {
        r.row.push_back(shownSweepCell(row, column).text);
    }
    return r;
}

PressResult pressOf(const PressInputs& inputs) {
    return pressAnswering(inputs, [](const PressQuestion&) { return std::string("0"); });
}

struct SheetEdit {
    const char* name;
    std::vector<std::string> lines;
};

void PrintTo(const SheetEdit& edit, std::ostream* os) { *os << edit.name; }

class ReadersOfAPress : public ::testing::TestWithParam<SheetEdit> {};

TEST_P(ReadersOfAPress, SayWhatThePressComputedAfterAnEdit) {
    DesignSheet sheet = sheetOfCore();
    const PressInputs inputs{sheet, Module1{}, kDate, &builtInCatalogue(), &pressWording()};
    const PressResult pressed = pressOf(inputs);
    ASSERT_TRUE(std::holds_alternative<FinishedPress>(pressed));
    const FinishedPress& last = std::get<FinishedPress>(pressed);
    ASSERT_EQ(last.verdict, Verdict::Fits);

    // The edit reaches the sheet the press was made from; a press of the
    // edited sheet says something else, or the edit would show nothing.
    applyLines(sheet, GetParam().lines);
    const PressResult pressedAgain = pressOf(inputs);
    ASSERT_TRUE(std::holds_alternative<FinishedPress>(pressedAgain));
    const Readers edited = readersOf(std::get<FinishedPress>(pressedAgain));

    const DesignSheet originalSheet = sheetOfCore();
    const PressInputs original{originalSheet, Module1{}, kDate, &builtInCatalogue(), &pressWording()};
    const PressResult freshResult = pressOf(original);
    ASSERT_TRUE(std::holds_alternative<FinishedPress>(freshResult));
    const Readers fresh = readersOf(std::get<FinishedPress>(freshResult));
    const Readers ofLast = readersOf(last);

    EXPECT_EQ(ofLast.card, fresh.card);
    EXPECT_EQ(ofLast.datasheet, fresh.datasheet);
    EXPECT_EQ(ofLast.quote, fresh.quote);
    EXPECT_EQ(ofLast.row, fresh.row);
    EXPECT_TRUE(edited.card != fresh.card || edited.datasheet != fresh.datasheet || edited.quote != fresh.quote ||
                edited.row != fresh.row);

    // The row of the press is the sweep's row of that core.
    SweepOptions options;
    options.date = kDate;
    int found = 0;
    for (const SweepRow& row : sweepCores(DesignSheet{}, Module1{}, CostSheet{}, options)) {
        if (row.size.text != "48" || row.stack.text != "23.5") continue;
        ++found;
        std::vector<std::string> cells;
        for (std::size_t column = 0; column < kSweepColumnCount; ++column) {
            cells.push_back(shownSweepCell(row, column).text);
        }
        EXPECT_EQ(cells, fresh.row);
    }
    EXPECT_EQ(found, 1);
}

INSTANTIATE_TEST_SUITE_P(Edits, ReadersOfAPress,
                         ::testing::Values(SheetEdit{"TestMethod", {"Opt5"}}, SheetEdit{"WireMetal", {"opt16"}},
                                           SheetEdit{"BobbinShape", {"opt8"}}, SheetEdit{"Voltage", {"cboU2=12"}},
                                           SheetEdit{"Customer", {"Text15=乙方客户"}}),
                         [](const ::testing::TestParamInfo<SheetEdit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei
