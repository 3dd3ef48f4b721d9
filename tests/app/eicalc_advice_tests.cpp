// [advice] after [listing]: printed only when a design that fits passes a
// limit, each line with the figures the sheet shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/eicalc_fixture.h"

namespace ei::eicalc_test {
namespace {

bool hasSection(const EicalcRun& r, const std::string& name) {
    const std::vector<std::string> names = r.names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// 230 V → 12 V 1 A at 1000 Hz: 能绕下 (the 150 K stop is the adapter's),
// far past class B.
TEST(EicalcAdvice, RiseAboveTheClassAtAThousandHertz) {
    const EicalcRun r = eicalc(withDate({}), "cboU1=230\ncboU2=12\ncboI2=1\ncboF1=1000\n");
    ASSERT_EQ(r.section("outcome"), std::vector<std::string>{"能绕下"});
    const std::string rise = r.values("sheet").at("txtT");
    EXPECT_EQ(rise, "398.3");
    EXPECT_EQ(r.section("advice"),
              std::vector<std::string>{"建议：环境温度 40 ℃ + 温升 " + rise + " K = 438.3 ℃，超过 B 级绝缘温度 130 ℃"});
}

// The turns of a 50 Hz press kept, then 10 Hz typed: B beyond EI-48's
// curves, whose last step starts at 1.75 T; the regulation too.
TEST(EicalcAdvice, FluxDensityBeyondTheCurvesAtTenHertz) {
    const std::string edits = ::testing::TempDir() + "/ten_hertz.sheet";
    {
        std::FILE* f = std::fopen(edits.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("cboF1=10\n", f);
        std::fclose(f);
    }
    const EicalcRun r = eicalc(withDate({"--then", edits}), "cboU1=230\ncboU2=12\ncboI2=1\n");
    ASSERT_EQ(r.section("outcome"), std::vector<std::string>{"能绕下"});
    const auto sheet = r.values("sheet");
    EXPECT_EQ(sheet.at("txtB"), "7.748");
    EXPECT_EQ(sheet.at("TxtEI"), "48");
    const std::vector<std::string> advice = r.section("advice");
    ASSERT_EQ(advice.size(), 2u);
    EXPECT_EQ(advice[0].find("建议：S1 调整率 " + sheet.at("txtU21") + " %"), 0u) << advice[0];
    EXPECT_EQ(advice[1], "建议：磁通密度 B 7.748 T，超过铁心曲线最后一级 1.75 T：曲线达不到，铁损与空载电流在此不可信");
}

// 1 VA 220 V → 12 V: 15.14 % against 调整率 15; (U0 − U)/U from the sheet's voltages.
TEST(EicalcAdvice, RegulationAboveTheTypedOneInBothDefinitions) {
    const EicalcRun r = eicalc(withDate({}), "cboU1=220\ncboU2=12\ncboI2=0.0833\n");
    ASSERT_EQ(r.section("outcome"), std::vector<std::string>{"能绕下"});
    const auto sheet = r.values("sheet");
    EXPECT_EQ(sheet.at("txtU21"), "15.14");
    const double U0 = std::stod(sheet.at("txtU20")), U = std::stod(sheet.at("txtU22"));
    char ofLoad[16];
    std::snprintf(ofLoad, sizeof ofLoad, "%.2f", (U0 - U) / U * 100);
    EXPECT_EQ(r.section("advice"), std::vector<std::string>{"建议：S1 调整率 15.14 %（(U0 − U)/U0；按 (U0 − U)/U 为 " +
                                                            std::string(ofLoad) + " %），超过调整率 15 %"});
}

// After [listing] when both are printed; none on the start sheet, nor after 绕不下.
TEST(EicalcAdvice, AfterTheListingAndOnlyWhenThereIsAdvice) {
    const EicalcRun listed = eicalc(withDate({}), "cboU1=220\ncboU2=12\ncboI2=0.0833\nFrameQ2=opt12\n");
    const std::vector<std::string> names = listed.names();
    const auto listing = std::find(names.begin(), names.end(), "listing");
    ASSERT_NE(listing, names.end());
    ASSERT_NE(listing + 1, names.end());
    EXPECT_EQ(*(listing + 1), "advice");
    EXPECT_FALSE(hasSection(eicalc(withDate({})), "advice"));
    const EicalcRun noFit = eicalc(withDate({}), "cboU1=220\ncboU2=12\ncboI2=0.1\ncboF1=10\n");
    ASSERT_NE(noFit.section("outcome"), std::vector<std::string>{"能绕下"});
    EXPECT_FALSE(hasSection(noFit, "advice"));
}

}  // namespace
}  // namespace ei::eicalc_test
