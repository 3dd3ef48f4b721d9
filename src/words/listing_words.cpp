#include "words/listing_words.h"

#include "base/number_rules.h"

namespace ei {

namespace {

const std::string kSeparator(32, '-');

std::string num(double x) { return listingItem(x); }
std::string num(float x) { return listingItem(x); }

// The voltage lines of secondary k (S1 is 1): label digits are the listing's
// winding numbers k + 1.
void appendSecondary(std::vector<std::string>& out, const ListedWinding& w, std::size_t k) {
    const std::string n = std::to_string(k + 1);
    const std::string& current = w.current;
    const std::string resistanceLine = " R" + n + "=" + num(w.resistance) + "ohm  G" + n + "=" + num(w.weight) + "g ";
    const std::string diameterLine = " D" + n + "=" + num(w.diameter) + "mm  N" + n + "=" + num(w.turns);
    const std::string noLoad = "U" + n + "0=" + num(w.noLoadVoltage);
    out.push_back(kSeparator);
    if (k == 1) {
        out.push_back(" U2=" + num(w.loadVoltage) + "V   I2 =" + current + "A");
        out.push_back(noLoad);
        out.push_back(resistanceLine);
        out.push_back(diameterLine);
        return;
    }
    out.push_back(" U" + n + "=" + num(w.loadVoltage) + "V    I" + n + "=" + current + "A");
    // Only S2's regulation label starts with a space; S3 prints its no-load line last.
    const std::string regulationLine = noLoad + (k == 2 ? " U" : "U") + n + "%=" + num(w.regulation);
    if (k == 3) {
        out.push_back(resistanceLine);
        out.push_back(diameterLine);
        out.push_back(regulationLine);
        return;
    }
    out.push_back(regulationLine);
    out.push_back(resistanceLine);
    out.push_back(diameterLine);
}

}  // namespace

std::vector<std::string> resultListing(const ListingFigures& f, Language) {
    std::vector<std::string> out;
    out.push_back(f.date);
    out.push_back("  负载磁通密度   B=" + num(f.B) + "T");
    out.push_back("  假设电压调整率 U%=" + f.typedRegulation + "%");
    out.push_back("  实际电压调整率 U2%=" + num(f.winding[1].regulation) + "%");
    out.push_back("  初  级  电  压 U1 = " + f.U1 + "V");
    out.push_back("  频          率  F = " + f.typedFrequency + "Hz");
    out.push_back("  输  出  功  率 P2=" + num(f.P2) + "w");
    out.push_back(kSeparator);
    out.push_back(" R1=" + num(f.winding[0].resistance) + "ohm  G1=" + num(f.winding[0].weight) + "g ");
    out.push_back(" D1=" + num(f.winding[0].diameter) +
                  "mm  N1=" + f.typedPrimaryTurns.value_or(num(f.winding[0].turns)));
    for (std::size_t k = 1; k < f.winding.size(); ++k) {
        if (f.winding[k].turns != 0) appendSecondary(out, f.winding[k], k);
    }
    out.push_back(kSeparator);
    out.push_back(" 铜    损 Pm=" + num(f.Pm) + "w");
    out.push_back(" 铁心重量 Gc=" + num(f.Gc) + "Kg");
    out.push_back(" 铁    损 Pc=" + num(f.Pc) + "w");
    return out;
}

}  // namespace ei
