// The listed U1, P2, rise, windings and core of a version: from the press
// behind the sheet when there is one, else the sheet's texts; the same text
// either way while the sheet shows that press's results.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "archive/order_entry.h"
#include "support/sheet_fixtures.h"

namespace ei::archive {
namespace {

OrderEntry entryOf(const DesignSheet& design, const OrderState& state) {
    DesignFileInfo info;
    ensureOrderId(info);
    const EntryResult made = orderEntry(design, CostSheet(), info, {}, state);
    EXPECT_TRUE(made.entry) << made.error.toStdString();
    return made.entry.value_or(OrderEntry{});
}

struct ListedCase {
    const char* name;
    std::vector<std::string_view> lines;  // as in a sheet file
};

void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }

class ListedFigures : public ::testing::TestWithParam<ListedCase> {};

TEST_P(ListedFigures, AsTheSheetShowsThePress) {
    testing::SheetRun run;
    for (std::string_view line : GetParam().lines) run.apply({line});
    const PressResult result =
        pressAnswering({run.sheet, run.module1, testing::kTestDate, &builtInCatalogue(), &pressWording()},
                       [](const PressQuestion&) { return std::string(); });
    const auto& press = std::get<FinishedPress>(result);
    applyPress(press, run.sheet, run.module1, run.services);
    const QString rise = QString::fromStdString(run.text("txtT"));
    const OrderEntry fromSheet = entryOf(run.sheet, {QStringLiteral("能绕下"), rise, {}});
    const OrderEntry fromPress = entryOf(run.sheet, {QStringLiteral("能绕下"), QString(), {}, &press});
    EXPECT_EQ(fromPress.u1, fromSheet.u1);
    EXPECT_EQ(fromPress.p2, fromSheet.p2);
    EXPECT_EQ(fromPress.rise, fromSheet.rise);
    EXPECT_EQ(fromPress.windings, fromSheet.windings);
    EXPECT_EQ(fromPress.core, fromSheet.core);
    EXPECT_EQ(fromPress.u1Value, fromSheet.u1Value);
    EXPECT_EQ(fromPress.p2Value, fromSheet.p2Value);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, ListedFigures,
    ::testing::Values(ListedCase{"StartSheet", {}}, ListedCase{"PrimaryWithBlanks", {"cboU1= 230 "}},
                      ListedCase{"ThreeOutputsHotTest", {"cboU3=12", "cboI3=0.2", "cboU4=5", "cboI4=0.3", "Opt5"}},
                      ListedCase{"AdapterHousing", {"cboU2=24", "cboI2=1.5", "Opt22"}},
                      ListedCase{"AutomaticCore", {"TxtEI=0", "txtH=0", "cboU2= 24 ", "cboI2=2"}},
                      ListedCase{"TypedCore", {"TxtEI=57", "txtH=25.50"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The press's figures, not the sheet's texts, when both are given.
TEST(OrderEntryFigures, FromThePressWhenOneStandsBehindTheSheet) {
    DesignSheet design;
    design.setText(kOutputPower, "typed over");
    design.setText(kCoreSize, "typed over");
    FinishedPress press;
    PressFigures& figures = press.figures;
    figures.inputs.U1 = {"230", 230};
    figures.inputs.U[0] = {"12", 12};
    figures.inputs.I[0] = {"0.8", 0.8};
    figures.inputs.P2 = 9.6;
    figures.inputs.coreSize = {"48", 48};
    press.module1.H = 23.5f;
    figures.losses.temperatureRise = 24.58;
    const OrderEntry pressed = entryOf(design, {QStringLiteral("能绕下"), QStringLiteral("99"), {}, &press});
    EXPECT_EQ(pressed.u1, QStringLiteral("230"));
    EXPECT_EQ(pressed.p2, QStringLiteral("9.6"));
    EXPECT_EQ(pressed.rise, QStringLiteral("24.58"));
    EXPECT_EQ(pressed.windings, QStringLiteral("12V 0.8A"));
    EXPECT_EQ(pressed.core, QStringLiteral("48×23.5"));
    EXPECT_EQ(pressed.u1Value, 230);
    EXPECT_EQ(pressed.p2Value, 9.6);
    const OrderEntry typed = entryOf(design, {QStringLiteral("能绕下"), QStringLiteral("99"), {}});
    EXPECT_EQ(typed.u1, QStringLiteral("220"));
    EXPECT_EQ(typed.p2, QStringLiteral("typed over"));
    EXPECT_EQ(typed.rise, QStringLiteral("99"));
    EXPECT_EQ(typed.core, QStringLiteral("typed over×") + QString::fromStdString(design.text(kStackHeight)));
    EXPECT_EQ(typed.p2Value, std::nullopt);
}

}  // namespace
}  // namespace ei::archive
