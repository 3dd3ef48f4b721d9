// The printed listing of a finished design: its lines item by item, typed
// values as typed and numbers as listing items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/number_rules.h"
#include "words/listing_words.h"

namespace ei {
namespace {

const std::string kSeparator = "--------------------------------";

const std::string kDate = "2026年12月23日";

// A listing of figures set by hand.
struct HandListing {
    HandListing() {
        f.date = kDate;
        f.U1 = "220";
        f.typedRegulation = "15";
        f.typedFrequency = "50";
        f.B = 1.55;
        f.P2 = 9.9;
        f.winding[0] = {2800, "", 120.5, 10.25f, 0.1f, 0, 0, 0};
        f.Gc = 0.289f;
        f.Pm = 1.23;
        f.Pc = 0.801;
        secondary(1, 150, "0.5", 8.91, 10.12, 11.95, 0.835, 3.5f, 0.45f);
    }
    // Secondary k (S1 is 1) with its figures.
    void secondary(std::size_t k, double turns, const char* current, double load, double noLoad, double regulation,
                   double resistance, float weight, float diameter) {
        f.winding[k] = {turns, current, resistance, weight, diameter, noLoad, load, regulation};
    }

    ListingFigures f;
};

TEST(ResultListing, LinesOfAListing) {
    HandListing h;
    h.secondary(2, 0, "0.2", 5, 5.5, 9.09, 1.5, 2, 0.3f);  // S2 without turns: no block
    h.secondary(3, 200, "1", 11.5, 12.3, 6.5, 0.5, 7, 0.6f);
    h.secondary(7, 40, "0.3", -0.5, 2.25, 122.22, 0.125, 0.75f, 0.25f);
    const std::vector<std::string> expected = {
        kDate,
        "  负载磁通密度   B= 1.55 T",
        "  假设电压调整率 U%=15%",
        "  实际电压调整率 U2%= 11.95 %",
        "  初  级  电  压 U1 = 220V",
        "  频          率  F = 50Hz",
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
    EXPECT_EQ(resultListing(h.f), expected);
}

TEST(ResultListing, SecondaryBlockLabels) {
    HandListing h;
    h.secondary(2, 60, "0.2", 5, 5.5, 9.09, 1.5, 2, 0.3f);
    h.secondary(4, 70, "0.4", 6, 6.6, 9.1, 1.25, 2.5f, 0.35f);
    h.secondary(5, 80, "0.5", 7, 7.7, 9.2, 1.125, 3, 0.4f);
    h.secondary(6, 90, "0.6", 8, 8.8, 9.3, 1, 3.5f, 0.5f);
    const auto lines = resultListing(h.f);
    auto block = [&](const std::string& first) {
        const auto at = std::find(lines.begin(), lines.end(), first);
        EXPECT_NE(at, lines.end()) << first;
        if (at == lines.end() || at + 4 > lines.end()) return std::vector<std::string>{};
        EXPECT_EQ(*(at - 1), kSeparator) << first;
        return std::vector<std::string>(at, at + 4);
    };
    // Only S2's regulation label starts with a space.
    EXPECT_EQ(block(" U3= 5 V    I3=0.2A"),
              (std::vector<std::string>{" U3= 5 V    I3=0.2A", "U30= 5.5  U3%= 9.09 ", " R3= 1.5 ohm  G3= 2 g ",
                                        " D3= 0.3 mm  N3= 60 "}));
    EXPECT_EQ(block(" U5= 6 V    I5=0.4A"),
              (std::vector<std::string>{" U5= 6 V    I5=0.4A", "U50= 6.6 U5%= 9.1 ", " R5= 1.25 ohm  G5= 2.5 g ",
                                        " D5= 0.35 mm  N5= 70 "}));
    EXPECT_EQ(block(" U6= 7 V    I6=0.5A"),
              (std::vector<std::string>{" U6= 7 V    I6=0.5A", "U60= 7.7 U6%= 9.2 ", " R6= 1.125 ohm  G6= 3 g ",
                                        " D6= 0.4 mm  N6= 80 "}));
    // S6: diameter d80 and the current typed in cboI11.
    EXPECT_EQ(block(" U7= 8 V    I7=0.6A"),
              (std::vector<std::string>{" U7= 8 V    I7=0.6A", "U70= 8.8 U7%= 9.3 ", " R7= 1 ohm  G7= 3.5 g ",
                                        " D7= 0.5 mm  N7= 90 "}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kSeparator), 7);
}

TEST(ResultListing, TypedFrequencyAndTurnsAsTyped) {
    HandListing h;
    h.f.date = std::string("D");
    h.f.typedFrequency = "60";
    h.f.typedPrimaryTurns = "2800.0";
    h.f.U1 = " 230";
    h.f.typedRegulation = "12.5";
    h.f.winding[1].current = "0.50";
    const auto lines = resultListing(h.f);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], "D");
    EXPECT_EQ(lines[2], "  假设电压调整率 U%=12.5%");
    EXPECT_EQ(lines[4], "  初  级  电  压 U1 =  230V");
    EXPECT_EQ(lines[5], "  频          率  F = 60Hz");
    EXPECT_EQ(lines[9], " D1= 0.1 mm  N1=2800.0");
    EXPECT_EQ(lines[11], " U2= 8.91 V   I2 =0.50A");
}

}  // namespace
}  // namespace ei
