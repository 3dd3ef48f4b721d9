/*
 * Builds the printed listing of a design as lines of text and sends it to the printer when option
 * opt12 is selected. The general figures come first, then the primary, a block for each secondary
 * that has turns, and last the losses and the core weight. Inputs are printed as typed, while
 * computed figures go through listingItem. writeResultListing takes the date once, for the sheet
 * and the listing alike.
 */
#include "report/result_listing.h"

#include "design/number_rules.h"
#include "design/steps.h"

namespace ei {

namespace {

const std::string kSeparator(32, '-');

std::string num(double x) { return listingItem(x); }
std::string num(float x) { return listingItem(x); }

// The voltage lines of secondary k (S1 is 1): label digits are the listing's
// winding numbers k + 1.
void appendSecondary(std::vector<std::string>& out, const Calculation& c, std::size_t k) {
    const std::string n = std::to_string(k + 1);
    const std::string& current = c.I[k - 1].text;
    const std::string resistanceLine =
        " R" + n + "=" + num(c.winding[k].resistance) + "ohm  G" + n + "=" + num(c.module1.G[k]) + "g ";
    const std::string diameterLine = " D" + n + "=" + num(c.module1.d[k]) + "mm  N" + n + "=" + num(c.N[k]);
    const std::string noLoad = "U" + n + "0=" + num(c.noLoadVoltage[k]);
    out.push_back(kSeparator);
    // S1 has no regulation line here, since resultListing prints it near the top as U2%.
    if (k == 1) {
        out.push_back(" U2=" + num(c.loadVoltage[k]) + "V   I2 =" + current + "A");
        out.push_back(noLoad);
        out.push_back(resistanceLine);
        out.push_back(diameterLine);
        return;
    }
    out.push_back(" U" + n + "=" + num(c.loadVoltage[k]) + "V    I" + n + "=" + current + "A");
    // Only S2's regulation label starts with a space; S3 prints its no-load line last.
    const std::string regulationLine = noLoad + (k == 2 ? " U" : "U") + n + "%=" + num(c.regulationOf[k]);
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

std::vector<std::string> resultListing(const Calculation& c, const std::string& date) {
    std::vector<std::string> out;
    out.push_back(date);
    out.push_back("  负载磁通密度   B=" + num(c.B) + "T");
    out.push_back("  假设电压调整率 U%=" + c.typedRegulation.text + "%");
    out.push_back("  实际电压调整率 U2%=" + num(c.regulationOf[1]) + "%");
    out.push_back("  初  级  电  压 U1 = " + c.U1.text + "V");
    out.push_back("  频          率  F = " + (c.frequencyFromSheet ? c.F.text : num(c.F.value)) + "Hz");
    out.push_back("  输  出  功  率 P2=" + num(c.P2) + "w");
    out.push_back(kSeparator);
    out.push_back(" R1=" + num(c.winding[0].resistance) + "ohm  G1=" + num(c.module1.G[0]) + "g ");
    out.push_back(" D1=" + num(c.module1.d[0]) + "mm  N1=" +
                  (c.primaryTurnsTyped ? c.primaryTurnsInput.text : num(c.N1)));
    for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
        // A secondary without turns is left out and the others keep their numbers: with S2 unused,
        // S3 still prints as winding 4.
        if (c.N[k] != 0) appendSecondary(out, c, k);
    }
    out.push_back(kSeparator);
    out.push_back(" 铜    损 Pm=" + num(c.Pm) + "w");
    out.push_back(" 铁心重量 Gc=" + num(c.module1.Gc) + "Kg");
    out.push_back(" 铁    损 Pc=" + num(c.Pc) + "w");
    return out;
}

void writeResultListing(Calculation& c) {
    const std::string date = c.services.longDate();
    // Written before the option is looked at, so the sheet gets its date also when nothing is
    // printed.
    c.write(designField("txtRO"), date);
    if (!c.sheet.isSelected(designOption("opt12"))) return;
    c.services.setSurfaceFontSize(10);
    for (const std::string& line : resultListing(c, date)) c.services.printerPrint(line);
    c.services.endPrinterDocument();
}

}  // namespace ei
