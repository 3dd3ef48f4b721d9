#include "words/listing_words.h"

#include <string_view>

#include "base/number_rules.h"

namespace ei {

namespace {

constexpr std::string_view kSeparator = "--------------------------------";

// One line of the listing, its pieces appended in place: texts as they
// stand, numbers as listing items.
class Line {
public:
    Line() { text_.reserve(64); }
    Line& operator<<(std::string_view piece) {
        text_.append(piece);
        return *this;
    }
    Line& operator<<(double x) {
        appendListingItem(text_, x);
        return *this;
    }
    Line& operator<<(float x) {
        appendListingItem(text_, x);
        return *this;
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// The voltage lines of secondary k (S1 is 1): label digits are the listing's
// winding numbers k + 1.
void appendSecondary(std::vector<std::string>& out, const ListedWinding& w, std::size_t k) {
    const std::string n = std::to_string(k + 1);
    const std::string resistanceLine =
        (Line() << " R" << n << "=" << w.resistance << "ohm  G" << n << "=" << w.weight << "g ").take();
    const std::string diameterLine =
        (Line() << " D" << n << "=" << w.diameter << "mm  N" << n << "=" << w.turns).take();
    out.emplace_back(kSeparator);
    if (k == 1) {
        out.push_back((Line() << " U2=" << w.loadVoltage << "V   I2 =" << w.current << "A").take());
        out.push_back((Line() << "U" << n << "0=" << w.noLoadVoltage).take());
        out.push_back(resistanceLine);
        out.push_back(diameterLine);
        return;
    }
    out.push_back((Line() << " U" << n << "=" << w.loadVoltage << "V    I" << n << "=" << w.current << "A").take());
    // Only S2's regulation label starts with a space; S3 prints its no-load line last.
    std::string regulationLine =
        (Line() << "U" << n << "0=" << w.noLoadVoltage << (k == 2 ? " U" : "U") << n << "%=" << w.regulation).take();
    if (k == 3) {
        out.push_back(resistanceLine);
        out.push_back(diameterLine);
        out.push_back(std::move(regulationLine));
        return;
    }
    out.push_back(std::move(regulationLine));
    out.push_back(resistanceLine);
    out.push_back(diameterLine);
}

}  // namespace

std::string fillByGradeLine(std::string_view grade, Language) {
    return "导线外径按导线牌号 " + std::string(grade) + " 的最大外径计算（槽满率、匝长、电阻、铜损、温升）";
}

std::vector<std::string> resultListing(const ListingFigures& f, Language) {
    std::vector<std::string> out;
    out.reserve(16 + 5 * f.winding.size());
    out.push_back(f.date);
    out.push_back((Line() << "  负载磁通密度   B=" << f.B << "T").take());
    out.push_back((Line() << "  假设电压调整率 U%=" << f.typedRegulation << "%").take());
    out.push_back((Line() << "  实际电压调整率 U2%=" << f.winding[1].regulation << "%").take());
    out.push_back((Line() << "  初  级  电  压 U1 = " << f.U1 << "V").take());
    out.push_back((Line() << "  频          率  F = " << f.typedFrequency << "Hz").take());
    out.push_back((Line() << "  输  出  功  率 P2=" << f.P2 << "w").take());
    out.emplace_back(kSeparator);
    out.push_back((Line() << " R1=" << f.winding[0].resistance << "ohm  G1=" << f.winding[0].weight << "g ").take());
    Line primary;
    primary << " D1=" << f.winding[0].diameter << "mm  N1=";
    if (f.typedPrimaryTurns) primary << *f.typedPrimaryTurns;
    else primary << f.winding[0].turns;
    out.push_back(primary.take());
    for (std::size_t k = 1; k < f.winding.size(); ++k) {
        if (f.winding[k].turns != 0) appendSecondary(out, f.winding[k], k);
    }
    out.emplace_back(kSeparator);
    out.push_back((Line() << " 铜    损 Pm=" << f.Pm << "w").take());
    out.push_back((Line() << " 铁心重量 Gc=" << f.Gc << "Kg").take());
    out.push_back((Line() << " 铁    损 Pc=" << f.Pc << "w").take());
    if (f.fillGrade) out.push_back(" " + fillByGradeLine(*f.fillGrade));
    if (f.verdictByLayers) out.push_back(" 结论按槽满率并按层绕组厚度判定（verdict_by_layers）");
    return out;
}

}  // namespace ei
