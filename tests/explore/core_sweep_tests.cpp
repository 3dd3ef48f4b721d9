// The sweep of the catalogue against single presses of the same sheet: each
// row is what the design sheet shows after 清零, typing the core and 计算.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "cost/cost_calculation.h"
#include "design/design_calculation.h"
#include "explore/core_sweep.h"
#include "explore/sweep_columns.h"
#include "files/sheet_file.h"
#include "sheets/scripted_services.h"
#include "support/sheet_fixtures.h"
#include "support/two_core_catalogue.h"
#include "words/press_wording.h"
#include "words/stop_words.h"
#include "words/sweep_words.h"

namespace ei {
namespace {

constexpr const char* kDate = "2026年12月22日";

DesignSheet loadSheet(const std::string& name) {
    DesignSheet sheet;
    std::ifstream file(std::string(EI_GOLDEN_DIR) + "/" + name + ".sheet");
    EXPECT_TRUE(file) << name;
    EXPECT_TRUE(readSheetFile(file, sheet).ok) << name;
    return sheet;
}

void setByName(DesignSheet& sheet, const char* name, const std::string& text) {
    sheet.setText(*sheet.find(name), text);
}
const std::string& textByName(const DesignSheet& sheet, const char* name) { return sheet.text(*sheet.find(name)); }

// What 清零 sets to "0".
constexpr const char* kClearedNames[] = {"txtd10", "txtd20", "txtd30", "txtd40", "txtd50", "txtd60",
                                         "txtd90", "txtd80", "txtB",   "TxtEI",  "txtH",   "txtW1"};

// One press on a cleared copy, with the core typed (or left 0), read back as
// the row's cells by field name.
struct SinglePress {
    DesignSheet sheet;
    Module1 module1;
    ScriptedServices services{{"0"}, kDate};
    ei::testing::CalculationOutcome outcome;
    std::string quote;

    SinglePress(const std::string& name, const std::string& size, const std::string& stack) : sheet(loadSheet(name)) {
        for (const char* field : kClearedNames) setByName(sheet, field, "0");
        setByName(sheet, "TxtEI", size);
        setByName(sheet, "txtH", stack);
        outcome = ei::testing::pressSheet(sheet, module1, services);
        CostSheet cost;
        if (std::holds_alternative<PricedDesign>(computeCost(cost, module1, kDate)))
            quote = cost.text(costField("txtQ5"));
    }

    std::string wire(const char* diameter, const char* strands) const {
        return textByName(sheet, diameter) + "×" + textByName(sheet, strands);
    }

    void expectRow(const SweepRow& row, bool typedCore) const {
        const auto cell = [&row](std::size_t column) { return shownSweepCell(row, column).text; };
        SCOPED_TRACE(cell(kSizeColumn) + " × " + cell(kStackColumn));
        EXPECT_EQ(cell(kSizeColumn), textByName(sheet, "TxtEI"));
        EXPECT_EQ(cell(kStackColumn), textByName(sheet, "txtH"));
        if (typedCore) {
            EXPECT_EQ(services.prompts.size(), sheet.text(designField("FrameS11")) == "opt9" ? 1u : 0u);
        }
        ASSERT_EQ(row.verdict, outcome.verdict);
        if (outcome.verdict == Verdict::Stopped) {
            ASSERT_TRUE(row.stop);
            EXPECT_EQ(row.stop->check, outcome.stop->check);
            EXPECT_EQ(row.stop->field, outcome.stop->field);
            EXPECT_EQ(cell(kVerdictColumn), stopMessage(*outcome.stop));
            EXPECT_EQ(cell(kFluxDensityColumn), "");
            EXPECT_EQ(cell(kQuoteColumn), "");
            return;
        }
        EXPECT_EQ(cell(kVerdictColumn), services.surface.back());
        const std::pair<std::size_t, const char*> fields[] = {
            {kFluxDensityColumn, "txtB"},  {kPrimaryTurnsColumn, "TextN1"}, {kIronLossColumn, "txtPc"},
            {kCopperLossColumn, "txtPm"},  {kNoLoadCurrentColumn, "txtI7"}, {kTemperatureRiseColumn, "txtT"},
            {kRegulationColumn, "txtU21"}, {kK1Column, "TextK1"},           {kK2Column, "TextK2"},
            {kCoreWeightColumn, "txtG11"}};
        for (const auto& [column, field] : fields) EXPECT_EQ(cell(column), textByName(sheet, field)) << field;
        EXPECT_EQ(cell(kPrimaryWireColumn), wire("txtd10", "txtNpp"));
        const char* diameters[] = {"txtd20", "txtd30", "txtd40", "txtd50", "txtd60", "txtd80", "txtd90"};
        const char* strands[] = {"txtNaa", "txtNbb", "txtNcc", "txtNdd", "txtNee", "txtNff", "txtNgg"};
        const char* voltages[] = {"cboU2", "cboU3", "cboU4", "cboU5", "cboU6", "cboU7", "cboU8"};
        bool inUse = true;
        for (std::size_t k = 0; k < kSecondaryCount; ++k) {
            inUse = inUse && (k == 0 || textByName(sheet, voltages[k]) != "0");
            EXPECT_EQ(cell(kFirstSecondaryWireColumn + k), inUse ? wire(diameters[k], strands[k]) : "") << "S" << k + 1;
        }
        EXPECT_EQ(cell(kQuoteColumn), quote);
    }
};

class SweepOfSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(SweepOfSheet, EveryRowEqualsOnePressWithItsCoreTyped) {
    const DesignSheet sheet = loadSheet(GetParam());
    SweepOptions options;
    options.date = kDate;
    const std::vector<SweepRow> rows = sweepCores(sheet, Module1{}, CostSheet{}, options);
    std::size_t first = 0;
    if (!rows.empty() && rows[0].automaticRow) {
        SinglePress(GetParam(), "0", "0").expectRow(rows[0], false);
        first = 1;
    }
    ASSERT_EQ(rows.size() - first, 66u);
    EXPECT_EQ(rows[first].size.text + "×" + rows[first].stack.text, "28×11.5");
    EXPECT_EQ(rows.back().size.text + "×" + rows.back().stack.text, "133.2×85");
    for (std::size_t r = first; r < rows.size(); ++r) {
        SinglePress(GetParam(), rows[r].size.text, rows[r].stack.text).expectRow(rows[r], true);
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SweepOfSheet,
                         ::testing::Values("default", "four_secondaries", "shared_window", "bigsmall_primary_big",
                                           "hot_test", "adapter_overheat", "large_core_listing"));

// The automatic choice: marked in the catalogue rows; for a large core the
// automatic design itself comes first, with the table's flux density.
TEST(SweepAutomaticChoice, MarksTheChosenCoreAndAddsTheAutomaticDesignForLargeCores) {
    struct Case {
        const char* sheet;
        const char* size;
        const char* stack;
        bool automaticRow;
    };
    for (const Case& c : {Case{"default", "35", "13.5", false}, Case{"large_core_listing", "76.2", "40.5", true}}) {
        SCOPED_TRACE(c.sheet);
        SweepOptions options;
        const auto rows = sweepCores(loadSheet(c.sheet), Module1{}, CostSheet{}, options);
        EXPECT_EQ(rows[0].automaticRow, c.automaticRow);
        int marked = 0;
        double markedB = 0;
        for (const SweepRow& row : rows) {
            if (!row.automaticChoice) continue;
            ++marked;
            markedB = row.B.value.value_or(0);
            EXPECT_EQ(row.size.text, c.size);
            EXPECT_EQ(row.stack.text, c.stack);
        }
        EXPECT_EQ(marked, 1);
        if (c.automaticRow) {
            EXPECT_EQ(rows[0].size.text, c.size);
            // Starts from the table's 1.42, not from the size's default of the typed core.
            EXPECT_NEAR(rows[0].B.value.value_or(0), 1.42, 0.005);
            EXPECT_GT(std::abs(markedB - 1.42), 0.05);
        }
    }
}

// The sweep goes through the cores of the catalogue it is given, and its
// automatic press chooses from that catalogue too.
TEST(SweepCatalogue, SweepsTheCoresOfTheGivenCatalogue) {
    SweepOptions options;
    options.date = kDate;
    const auto rows = sweepCores(DesignSheet{}, Module1{}, CostSheet{}, options, testing::twoCoreCatalogue());
    std::vector<std::string> cores, chosen;
    for (const SweepRow& row : rows) {
        cores.push_back(row.size.text + "×" + row.stack.text);
        if (row.automaticChoice) chosen.push_back(cores.back());
        EXPECT_NE(row.verdict, Verdict::Stopped) << cores.back() << ": " << shownSweepCell(row, kVerdictColumn).text;
    }
    EXPECT_EQ(cores, (std::vector<std::string>{"35×11.5", "35×13.5", "35×15.5", "57×19", "57×22", "57×25", "57×30"}));
    EXPECT_EQ(chosen, std::vector<std::string>{"57×25"});
}

// Each row's quote prices as the order's cost sheet would: with the order's
// price list, a price its user typed staying (a typed 0 over the fresh "0").
TEST(SweepPrices, QuotesWithTheOrdersPriceList) {
    PriceList prices = factoryDataSet().prices;
    prices.clamp = 7;
    const FieldId clamp = costField("txtV3");
    const struct {
        const PriceList* prices;
        std::vector<FieldId> edited;
    } runs[] = {{nullptr, {}}, {&prices, {}}, {&prices, {clamp}}};
    std::vector<std::string> quotes;
    for (const auto& run : runs) {
        SweepOptions options;
        options.date = kDate;
        options.prices = run.prices;
        options.editedPrices = run.edited;
        const auto rows = sweepCores(loadSheet("default"), Module1{}, CostSheet{}, options);
        ASSERT_FALSE(rows.empty());
        quotes.push_back(shownSweepCell(rows.front(), kQuoteColumn).text);
        SinglePress press("default", rows.front().size.text, rows.front().stack.text);
        CostSheet one;
        const PriceList& used = run.prices ? *run.prices : factoryDataSet().prices;
        ASSERT_TRUE(std::holds_alternative<PricedDesign>(
            computeCost(one, press.module1, kDate, builtInCatalogue(), used, run.edited)));
        EXPECT_EQ(quotes.back(), one.text(costField("txtQ5")));
    }
    EXPECT_NE(quotes[1], quotes[0]);  // the list's clamp price
    EXPECT_EQ(quotes[2], quotes[0]);  // the typed 0 stays
}

// Each row's wire is priced in the table of the sheet's metal: a CCA sheet
// with the set's own CCA prices, copper with the copper table.
TEST(SweepPrices, QuotesTheWireInItsMetalsTable) {
    Catalogue catalogue = builtInCatalogue();
    catalogue.metalPrices = {{"opt15", 0.04, 99}};
    SweepOptions options;
    options.date = kDate;
    for (const char* metal : {"opt14", "opt15"}) {
        DesignSheet sheet = loadSheet("default");
        sheet.select(kWireMaterial, metal);
        const auto own = sweepCores(sheet, Module1{}, CostSheet{}, options, catalogue);
        const auto builtIn = sweepCores(sheet, Module1{}, CostSheet{}, options);
        ASSERT_FALSE(own.empty());
        ASSERT_EQ(own.size(), builtIn.size());
        const std::string quote = shownSweepCell(own.front(), kQuoteColumn).text;
        const bool same = quote == shownSweepCell(builtIn.front(), kQuoteColumn).text;
        EXPECT_EQ(same, std::string(metal) == "opt14") << metal << " " << quote;
    }
}

TEST(SweepCopies, LeavesTheUsersSheetsAndModule1Untouched) {
    DesignSheet sheet = loadSheet("four_secondaries");
    setByName(sheet, "TxtEI", "48");
    setByName(sheet, "txtH", "0");  // would prompt on a press of the sheet itself
    sheet.select(designOption("opt10"));
    Module1 module1;
    module1.G[3] = 12.5f;
    CostSheet cost;
    cost.setText(costField("txtX1"), "31");
    cost.setFilledIn(costField("txtX1"), true);
    int writes = 0;
    sheet.setWriteListener([&writes](FieldId, const std::string&) { ++writes; });
    cost.setWriteListener([&writes](FieldId, const std::string&) { ++writes; });
    const DesignSheet sheetBefore = sheet;
    const CostSheet costBefore = cost;

    const auto rows = sweepCores(sheet, module1, cost, SweepOptions{});

    EXPECT_EQ(writes, 0);
    for (std::size_t f = 0; f < sheet.fields().size(); ++f) {
        EXPECT_EQ(sheet.text(static_cast<FieldId>(f)), sheetBefore.text(static_cast<FieldId>(f)));
    }
    for (std::size_t f = 0; f < cost.fields().size(); ++f) {
        EXPECT_EQ(cost.text(static_cast<FieldId>(f)), costBefore.text(static_cast<FieldId>(f)));
    }
    EXPECT_TRUE(cost.isFilledIn(costField("txtX1")));
    EXPECT_EQ(module1.G[3], 12.5f);
    EXPECT_EQ(module1.EI, 0.0f);
    EXPECT_EQ(rows.size(), 66u);  // no own bobbin sizes asked, no stack prompt
}

// 保留线径: the diameters typed on the sheet are used for every core.
TEST(SweepKeepDiameters, KeepsTheTypedWireForEveryCore) {
    DesignSheet sheet = loadSheet("default");
    setByName(sheet, "txtd20", "0.3");
    SweepOptions keep;
    keep.keepDiameters = true;
    int kept = 0, fresh = 0;
    for (const SweepRow& row : sweepCores(sheet, Module1{}, CostSheet{}, keep)) {
        if (row.verdict != Verdict::Stopped) kept += row.secondaryWire[0].text == "0.3×1";
    }
    for (const SweepRow& row : sweepCores(sheet, Module1{}, CostSheet{}, SweepOptions{})) {
        fresh += row.secondaryWire[0].text == "0.3×1";
    }
    EXPECT_EQ(kept, 66);
    EXPECT_LT(fresh, 10);
}

// The strands of a kept diameter show as typed, as the sheet shows them.
TEST(SweepKeepDiameters, ShowsTheTypedStrandsAsTyped) {
    DesignSheet sheet = loadSheet("default");
    setByName(sheet, "txtd20", "0.3");
    setByName(sheet, "txtNaa", "2.0");
    SweepOptions keep;
    keep.keepDiameters = true;
    int typed = 0, finished = 0;
    for (const SweepRow& row : sweepCores(sheet, Module1{}, CostSheet{}, keep)) {
        if (row.verdict == Verdict::Stopped) continue;
        ++finished;
        typed += row.secondaryWire[0].text == "0.3×2.0";
    }
    EXPECT_GT(finished, 0);
    EXPECT_EQ(typed, finished);
}

// Every cell comes from the press of its core: results left on the sheet by
// an earlier press (here all of them "9.99") change no cell of any row, even
// of a core too hot in its first pass, which has no fit figures at all.
struct StaleCase {
    const char* name;
    const char* sheet;
    bool loadedAdapter = false;  // in a plug-in adapter with 92.6 W on S1, too hot on the small cores at once
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class SweepOfStaleSheet : public ::testing::TestWithParam<StaleCase> {};

TEST_P(SweepOfStaleSheet, ShowsNoResultOfTheSheet) {
    DesignSheet sheet = loadSheet(GetParam().sheet);
    if (GetParam().loadedAdapter) {
        sheet.select(designOption("Opt22"));
        setByName(sheet, "cboU2", "33.06");
        setByName(sheet, "cboI2", "2.8");
    }
    DesignSheet stale = sheet;
    for (FieldId id = 0; id < stale.fields().size(); ++id) {
        if (stale.fieldSpec(id).role == FieldRole::Result) stale.setText(id, "9.99");
    }
    SweepOptions options;
    options.date = kDate;
    const std::vector<SweepRow> rows = sweepCores(sheet, Module1{}, CostSheet{}, options);
    const std::vector<SweepRow> staleRows = sweepCores(stale, Module1{}, CostSheet{}, options);
    ASSERT_EQ(staleRows.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t column = 0; column < kSweepColumnCount; ++column) {
            EXPECT_EQ(shownSweepCell(staleRows[r], column).text, shownSweepCell(rows[r], column).text)
                << rows[r].size.text << "×" << rows[r].stack.text << " column " << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SweepOfStaleSheet,
                         ::testing::Values(StaleCase{"Default", "default"}, StaleCase{"HotTest", "hot_test"},
                                           StaleCase{"LoadedAdapter", "default", true}),
                         [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

// Without a section answer, a 王字 sheet's sweep returns the press's question
// instead of rows; answered, it sweeps with that answer.
TEST(SweepSectionQuestion, IsAQuestionOfThePress) {
    DesignSheet sheet = loadSheet("default");
    sheet.select(designOption("opt9"));
    SweepOptions unanswered;
    unanswered.sectionAnswer.reset();
    const SweepOutcome asked = sweepOrAsk(sheet, Module1{}, CostSheet{}, unanswered);
    const auto* question = std::get_if<PressQuestion>(&asked);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->kind, QuestionKind::SectionChoice);
    EXPECT_EQ(question->asked.kind, PromptKind::LargerSection);

    // Answered, the answer decides which winding takes the big section.
    for (const std::string answer : {"0", "1"}) {
        SweepOptions answered;
        answered.sectionAnswer = answer;
        const SweepOutcome outcome = sweepOrAsk(sheet, Module1{}, CostSheet{}, answered);
        const auto* rows = std::get_if<std::vector<SweepRow>>(&outcome);
        ASSERT_NE(rows, nullptr) << answer;
        ASSERT_FALSE(rows->empty());
        const WindingWindowFigures& f = rows->front().figures;
        const double primary = f.primaryWindow.width * f.primaryWindow.depth;
        const double secondary = f.secondaryWindow.width * f.secondaryWindow.depth;
        EXPECT_EQ(primary > secondary, answer == "0") << answer;
    }
    // The sheet without that bobbin never asks.
    const SweepOutcome plain = sweepOrAsk(loadSheet("default"), Module1{}, CostSheet{}, unanswered);
    EXPECT_TRUE(std::holds_alternative<std::vector<SweepRow>>(plain));
}

}  // namespace
}  // namespace ei
