// The printed listing of a finished design: its lines item by item, typed
// values as typed and numbers as listing items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../design/sheet_fixtures.h"
#include "design/calculation.h"
#include "report/result_listing.h"

namespace ei::testing {
namespace {

// Checks the listing that resultListing builds from a Calculation: a head of ten lines, a block of
// five for each secondary with turns, and four closing lines. The first three tests fill a
// Calculation by hand through HandCalculation; the last two press a real sheet through SheetRun
// and compare the lines its services printed with the fields the sheet then shows. A typed value
// appears as its text, while a computed number is a listing item: a space or minus sign in front
// and a space behind.
const std::string kSeparator = "--------------------------------";

// A listing built from working values set by hand.
struct HandCalculation {
    // The listing numbers windings from 1 with the primary first, so index 0 of winding, G and d
    // prints as R1, G1 and D1, and index 1 (S1) as R2, G2 and D2. The currents cover secondaries
    // only, which puts S1 at I[0].
    HandCalculation() : c(sheet, module1, services) {
        c.U1 = {"220", 220};
        c.typedRegulation = {"15", 15};
        // Without a text, the frequency can only come from the number 50, which prints as an item.
        c.F = {"", 50};
        c.frequencyFromSheet = false;  // set by the automatic core choice
        c.B = 1.55;
        c.P2 = 9.9;
        c.primaryTurnsInput = {"2800", 2800};
        c.primaryTurnsTyped = false;
        c.N1 = 2800;
        c.winding[0].resistance = 120.5;
        module1.G[0] = 10.25f;
        // 0.1f is not exactly 0.1, so the expected "D1= 0.1 mm" holds only when the value is
        // printed to float precision; with double digits it would read 0.10000000149.
        module1.d[0] = 0.1f;
        module1.Gc = 0.289f;
        c.Pm = 1.23;
        c.Pc = 0.801;
        // S1's regulation stands in the head as U2%, so its own block shows just the no-load
        // voltage.
        c.regulationOf[1] = 11.95;
        // S1
        c.N[1] = 150;
        c.I[0] = {"0.5", 0.5};
        c.loadVoltage[1] = 8.91;
        c.noLoadVoltage[1] = 10.12;
        c.winding[1].resistance = 0.835;
        module1.G[1] = 3.5f;
        module1.d[1] = 0.45f;
    }
    // Secondary k (S1 is 1) with its figures.
    void secondary(std::size_t k, double turns, const char* current, double load, double noLoad, double regulation,
                   double resistance, float weight, float diameter) {
        c.N[k] = turns;
        c.I[k - 1] = {current, *parseNumber(current)};
        c.loadVoltage[k] = load;
        c.noLoadVoltage[k] = noLoad;
        c.regulationOf[k] = regulation;
        c.winding[k].resistance = resistance;
        module1.G[k] = weight;
        module1.d[k] = diameter;
    }

    // These three stand before c because members are built in declaration order and c takes them
    // in its constructor. The constructor body fills module1 only afterwards, yet its weights and
    // diameters reach the listing, so c has to refer to this object and not to a copy.
    DesignSheet sheet;
    Module1 module1;
    ScriptedServices services;
    Calculation c;
};

TEST(ResultListing, LinesOfAListing) {
    HandCalculation h;
    h.secondary(2, 0, "0.2", 5, 5.5, 9.09, 1.5, 2, 0.3f);  // S2 without turns: no block
    h.secondary(3, 200, "1", 11.5, 12.3, 6.5, 0.5, 7, 0.6f);
    h.secondary(7, 40, "0.3", -0.5, 2.25, 122.22, 0.125, 0.75f, 0.25f);
    // S3 prints as winding 4 and S7 as winding 8. S4 to S6 are left alone and give no block. The
    // minus sign of -0.5 takes the place of the leading space, hence "U8=-0.5 V".
    const std::vector<std::string> expected = {
        kTestDate,
        "  负载磁通密度   B= 1.55 T",
        "  假设电压调整率 U%=15%",
        "  实际电压调整率 U2%= 11.95 %",
        "  初  级  电  压 U1 = 220V",
        "  频          率  F =  50 Hz",
        "  输  出  功  率 P2= 9.9 w",
        kSeparator,
        " R1= 120.5 ohm  G1= 10.25 g ",
        " D1= 0.1 mm  N1= 2800 ",
        kSeparator,
        " U2= 8.91 V   I2 =0.5A",
        "U20= 10.12 ",
        " R2= 0.835 ohm  G2= 3.5 g ",
        " D2= 0.45 mm  N2= 150 ",
        kSeparator,  // S3: its no-load line comes last
        " U4= 11.5 V    I4=1A",
        " R4= 0.5 ohm  G4= 7 g ",
        " D4= 0.6 mm  N4= 200 ",
        "U40= 12.3 U4%= 6.5 ",
        kSeparator,  // S7: diameter d90, current of cboI12
        " U8=-0.5 V    I8=0.3A",
        "U80= 2.25 U8%= 122.22 ",
        " R8= 0.125 ohm  G8= 0.75 g ",
        " D8= 0.25 mm  N8= 40 ",
        kSeparator,
        " 铜    损 Pm= 1.23 w",
        " 铁心重量 Gc= 0.289 Kg",
        " 铁    损 Pc= 0.801 w",
    };
    EXPECT_EQ(resultListing(h.c, kTestDate), expected);
}

TEST(ResultListing, SecondaryBlockLabels) {
    HandCalculation h;
    h.secondary(2, 60, "0.2", 5, 5.5, 9.09, 1.5, 2, 0.3f);
    h.secondary(4, 70, "0.4", 6, 6.6, 9.1, 1.25, 2.5f, 0.35f);
    h.secondary(5, 80, "0.5", 7, 7.7, 9.2, 1.125, 3, 0.4f);
    h.secondary(6, 90, "0.6", 8, 8.8, 9.3, 1, 3.5f, 0.5f);
    const auto lines = resultListing(h.c, kTestDate);
    // Finds a block by its voltage line and returns that line with the three after it, having
    // checked that a separator stands just before. If the line is absent, the empty result makes
    // the caller's comparison fail too.
    auto block = [&](const std::string& first) {
        const auto at = std::find(lines.begin(), lines.end(), first);
        EXPECT_NE(at, lines.end()) << first;
        if (at == lines.end() || at + 4 > lines.end()) return std::vector<std::string>{};
        EXPECT_EQ(*(at - 1), kSeparator) << first;
        return std::vector<std::string>(at, at + 4);
    };
    // Only S2's regulation label starts with a space.
    EXPECT_EQ(block(" U3= 5 V    I3=0.2A"), (std::vector<std::string>{" U3= 5 V    I3=0.2A", "U30= 5.5  U3%= 9.09 ",
                                                                       " R3= 1.5 ohm  G3= 2 g ",
                                                                       " D3= 0.3 mm  N3= 60 "}));
    EXPECT_EQ(block(" U5= 6 V    I5=0.4A"), (std::vector<std::string>{" U5= 6 V    I5=0.4A", "U50= 6.6 U5%= 9.1 ",
                                                                       " R5= 1.25 ohm  G5= 2.5 g ",
                                                                       " D5= 0.35 mm  N5= 70 "}));
    EXPECT_EQ(block(" U6= 7 V    I6=0.5A"), (std::vector<std::string>{" U6= 7 V    I6=0.5A", "U60= 7.7 U6%= 9.2 ",
                                                                       " R6= 1.125 ohm  G6= 3 g ",
                                                                       " D6= 0.4 mm  N6= 80 "}));
    // S6: diameter d80 and the current typed in cboI11.
    EXPECT_EQ(block(" U7= 8 V    I7=0.6A"), (std::vector<std::string>{" U7= 8 V    I7=0.6A", "U70= 8.8 U7%= 9.3 ",
                                                                       " R7= 1 ohm  G7= 3.5 g ",
                                                                       " D7= 0.5 mm  N7= 90 "}));
    // One separator before the primary, one before each of the five secondaries with turns (S1,
    // S2, S4, S5, S6) and one before the losses make 7.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kSeparator), 7);
}

TEST(ResultListing, TypedFrequencyAndTurnsAsTyped) {
    HandCalculation h;
    // These texts hold details their numbers would drop: the leading space of " 230", the zeros of
    // "2800.0" and "0.50". The two flags switch F and N1 from items to text.
    h.c.F = {"60", 60};
    h.c.frequencyFromSheet = true;
    h.c.primaryTurnsTyped = true;
    h.c.primaryTurnsInput = {"2800.0", 2800};
    h.c.U1 = {" 230", 230};
    h.c.typedRegulation = {"12.5", 12.5};
    h.c.I[0] = {"0.50", 0.5};
    const auto lines = resultListing(h.c, "D");
    // Index 11 is the highest read below, so a shorter listing stops the test here.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], "D");
    EXPECT_EQ(lines[2], "  假设电压调整率 U%=12.5%");
    EXPECT_EQ(lines[4], "  初  级  电  压 U1 =  230V");
    EXPECT_EQ(lines[5], "  频          率  F = 60Hz");
    EXPECT_EQ(lines[9], " D1= 0.1 mm  N1=2800.0");
    EXPECT_EQ(lines[11], " U2= 8.91 V   I2 =0.50A");
}

// ------------------------------------------------ listings of real designs

std::string item(const std::string& fieldText) {
    // Searching back from position 0 tests for a leading minus: "11.95" becomes " 11.95 " and
    // "-0.5" becomes "-0.5 ".
    return (fieldText.rfind('-', 0) == 0 ? "" : " ") + fieldText + " ";
}

TEST(ResultListing, DesignListingShowsTheSheetsFinalFigures) {
    SheetRun run;
    // The three secondaries give P2 = 12*0.5 + 5*0.2 + 6*0.3 = 8.8 W, the figure expected in p[6].
    run.apply({"cboU2=12", "cboI2=0.5", "cboU3=5", "cboI3=0.2", "cboU4=6", "cboI4=0.3", "cboE5=15.0", "opt12"});
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const auto& p = run.services.printed;
    // Reads the field after the press, so the expected items follow what the sheet shows and not
    // fixed results.
    auto t = [&](const char* name) { return item(run.text(name)); };
    // 29 lines: the head, blocks starting at p[10], p[15] and p[20], and the closing lines from
    // p[25]. The count must hold before the fixed indexes are used.
    ASSERT_EQ(p.size(), 10u + 3 * 5 + 4);
    EXPECT_EQ(p[0], kTestDate);
    EXPECT_EQ(p[1], "  负载磁通密度   B=" + t("txtB") + "T");
    EXPECT_EQ(p[2], "  假设电压调整率 U%=15.0%");  // as typed, not the fed-back value
    EXPECT_EQ(p[3], "  实际电压调整率 U2%=" + t("txtU21") + "%");
    EXPECT_EQ(p[4], "  初  级  电  压 U1 = 220V");
    EXPECT_EQ(p[5], "  频          率  F =  50 Hz");  // set by the automatic choice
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
    // Only the start of the line is compared; the percentage after the label is left open, as it
    // is in p[24].
    EXPECT_EQ(p[17].rfind("U30=" + t("txtU30") + " U3%=", 0), 0u) << p[17];
    EXPECT_EQ(p[18], " R3=" + t("TextR3") + "ohm  G3=" + t("txtG3") + "g ");
    EXPECT_EQ(p[19], " D3=" + t("txtd30") + "mm  N3=" + t("TexTN3"));
    EXPECT_EQ(p[20], kSeparator);
    EXPECT_EQ(p[21], " U4=" + t("txtU44") + "V    I4=0.3A");
    EXPECT_EQ(p[22], " R4=" + t("TextR4") + "ohm  G4=" + t("txtG4") + "g ");
    EXPECT_EQ(p[23], " D4=" + t("txtd40") + "mm  N4=" + t("TextN4"));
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
    // Taken before the second press because printed keeps growing: 19 lines now, 38 afterwards, so
    // p[first + i] is line i of the second listing.
    const std::size_t first = run.services.printed.size();
    ASSERT_EQ(first, 10u + 5 + 4);  // the start sheet has one secondary
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const auto& p = run.services.printed;
    ASSERT_EQ(p.size(), 2 * first);  // the second listing follows the first
    EXPECT_EQ(p[first], kTestDate);
    // Now the core is typed: F is the text of cboF1, N1 the text of txtW1.
    EXPECT_EQ(p[first + 5], "  频          率  F = 50Hz");
    // As text, N1 ends the line without the space an item would add.
    EXPECT_EQ(p[first + 9], " D1=" + item(run.text("txtd10")) + "mm  N1=" + run.text("txtW1"));
    EXPECT_EQ(p[first + 6], "  输  出  功  率 P2= 0.9 w");
}

}  // namespace
}  // namespace ei::testing
