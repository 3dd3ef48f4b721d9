// The listing of real designs: after "能绕下" the printer gets the sheet's
// final figures, typed values as typed.
#include <gtest/gtest.h>

#include <string>

#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

// Runs whole designs with the listing switched on or off and compares the printed lines with the
// texts left on the sheet. Expected figures are read back from the sheet after the press, so the
// tests fix layout, order and the source of a figure rather than its arithmetic. Lines are
// addressed by absolute index, which is why their number is asserted first.
const std::string kSeparator = "--------------------------------";

// Pads a figure as the listing does: a blank takes the place of a missing minus sign and another
// follows the figure, so 5 becomes blank, 5, blank, and -5 gets only the trailing blank.
std::string item(const std::string& fieldText) { return (fieldText.rfind('-', 0) == 0 ? "" : " ") + fieldText + " "; }

TEST(ResultListing, DesignListingShowsTheSheetsFinalFigures) {
    SheetRun run;
    run.apply({"cboU2=12", "cboI2=0.5", "cboU3=5", "cboI3=0.2", "cboU4=6", "cboI4=0.3", "cboE5=15.0", "opt12"});
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const auto& p = run.services.printed;
    auto t = [&](const char* name) { return item(run.text(name)); };
    // Ten lines up to the primary's wire, five for each of three secondaries with their separator,
    // four at the end: 29 lines, so the last index is 28.
    ASSERT_EQ(p.size(), 10u + 3 * 5 + 4);
    EXPECT_EQ(p[0], kTestDate);
    EXPECT_EQ(p[1], "  负载磁通密度   B=" + t("txtB") + "T");
    EXPECT_EQ(p[2], "  假设电压调整率 U%=15.0%");  // as typed, not the fed-back value
    EXPECT_EQ(p[3], "  实际电压调整率 U2%=" + t("txtU21") + "%");
    EXPECT_EQ(p[4], "  初  级  电  压 U1 = 220V");
    EXPECT_EQ(p[5], "  频          率  F = 50Hz");  // as typed, though the core was chosen
    // 12 × 0.5 + 5 × 0.2 + 6 × 0.3 = 8.8.
    EXPECT_EQ(p[6], "  输  出  功  率 P2= 8.8 w");
    EXPECT_EQ(p[7], kSeparator);
    EXPECT_EQ(p[8], " R1=" + t("TextR1") + "ohm  G1=" + t("txtG1") + "g ");
    EXPECT_EQ(p[9], " D1=" + t("txtd10") + "mm  N1=" + t("TextN1"));
    EXPECT_EQ(p[10], kSeparator);
    EXPECT_EQ(p[11], " U2=" + t("txtU22") + "V   I2 =0.5A");
    EXPECT_EQ(p[12], "U20=" + t("txtU20"));
    EXPECT_EQ(p[13], " R2=" + t("TextR2") + "ohm  G2=" + t("txtG2") + "g ");
    EXPECT_EQ(p[14], " D2=" + t("txtd20") + "mm  N2=" + t("TextN2"));
    EXPECT_EQ(p[15], kSeparator);
    EXPECT_EQ(p[16], " U3=" + t("txtU33") + "V    I3=0.2A");
    // Only the start is compared; the percentage that follows is not checked.
    EXPECT_EQ(p[17].rfind("U30=" + t("txtU30") + " U3%=", 0), 0u) << p[17];
    EXPECT_EQ(p[18], " R3=" + t("TextR3") + "ohm  G3=" + t("txtG3") + "g ");
    EXPECT_EQ(p[19], " D3=" + t("txtd30") + "mm  N3=" + t("TexTN3"));
    EXPECT_EQ(p[20], kSeparator);
    EXPECT_EQ(p[21], " U4=" + t("txtU44") + "V    I4=0.3A");
    EXPECT_EQ(p[22], " R4=" + t("TextR4") + "ohm  G4=" + t("txtG4") + "g ");
    EXPECT_EQ(p[23], " D4=" + t("txtd40") + "mm  N4=" + t("TextN4"));
    // In the S3 block this line comes last, after the wire, and has no blank before U4%; for S2 it
    // stands second.
    EXPECT_EQ(p[24].rfind("U40=" + t("txtU40") + "U4%=", 0), 0u) << p[24];
    EXPECT_EQ(p[25], kSeparator);
    EXPECT_EQ(p[26], " 铜    损 Pm=" + t("txtPm") + "w");
    EXPECT_EQ(p[27], " 铁心重量 Gc=" + t("txtG11") + "Kg");
    EXPECT_EQ(p[28], " 铁    损 Pc=" + t("txtPc") + "w");
}

TEST(ResultListing, SecondPressListsTypedTurnsAndFrequency) {
    SheetRun run;
    run.select("opt12");
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    // Kept before the second press, which appends to the same list.
    const std::size_t first = run.services.printed.size();
    ASSERT_EQ(first, 10u + 5 + 4);  // the start sheet has one secondary
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const auto& p = run.services.printed;
    ASSERT_EQ(p.size(), 2 * first);  // the second listing follows the first
    EXPECT_EQ(p[first], kTestDate);
    // Now the core is typed: F is the text of cboF1, N1 the text of txtW1.
    EXPECT_EQ(p[first + 5], "  频          率  F = 50Hz");
    // N1 is expected without item(): a typed text is listed without padding, unlike the computed
    // N1 of the first listing.
    EXPECT_EQ(p[first + 9], " D1=" + item(run.text("txtd10")) + "mm  N1=" + run.text("txtW1"));
    EXPECT_EQ(p[first + 6], "  输  出  功  率 P2= 0.9 w");
}

TEST(ResultOutput, ListingOnRequest) {
    SheetRun run;
    run.select("opt12");
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    const auto& printed = run.services.printed;
    // Guards printed[1], front() and back() below against a short or empty list.
    ASSERT_GE(printed.size(), 4u);
    EXPECT_EQ(printed.front(), kTestDate);
    EXPECT_EQ(printed[1].rfind("  负载磁通密度   B=", 0), 0u) << printed[1];
    EXPECT_EQ(printed.back().rfind(" 铁    损 Pc=", 0), 0u) << printed.back();
    EXPECT_EQ(run.services.surfaceFontSize, 10);
    EXPECT_EQ(run.services.documents, 1);
    EXPECT_EQ(run.text("txtRO"), kTestDate);
}

// The font size and document count stay at 0, so nothing is begun on the printer. The date in
// txtRO appears all the same: it goes with a design that fits, not with the listing.
TEST(ResultOutput, NoListingWithoutRequest) {
    SheetRun run;
    run.select("opt13");
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    EXPECT_TRUE(run.services.printed.empty());
    EXPECT_EQ(run.services.surfaceFontSize, 0);
    EXPECT_EQ(run.services.documents, 0);
    EXPECT_EQ(run.text("txtRO"), kTestDate);
}

}  // namespace
}  // namespace ei::testing
