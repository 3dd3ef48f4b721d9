#include "documents/datasheet.h"

#include "base/number_rules.h"
#include "documents/document_text.h"

namespace ei {

namespace {

// The last value the press wrote to `field`, or 0 when it wrote none.
double lastWritten(const FinishedPress& press, FieldId field) {
    for (auto w = press.writes.rbegin(); w != press.writes.rend(); ++w) {
        if (w->field == field) return w->rule == FieldWrite::Rule::Text ? parseNumber(w->text).value_or(0) : w->value;
    }
    return 0;
}

std::string bobbinOf(const WindingWindowFigures& window) {
    switch (window.sections) {
        case WindowSections::Shared:
            return "工字";
        case WindowSections::BigSmall:
            return "王字";
        case WindowSections::Separate:
            break;
    }
    return "套装";
}

}  // namespace

Datasheet datasheetOf(const FinishedPress& press, const DesignSheet& sheet, const DocumentSettings& settings,
                      const std::string& orderId, const std::string& date) {
    const PressFigures& f = press.figures;
    Datasheet s;
    s.orderId = orderId;
    s.customer = sheet.text(kCustomer);
    s.orderDate = sheet.text(kOrderDate);
    s.date = date;
    s.coreSize = press.module1.EI;
    s.stackHeight = press.module1.H;
    s.bobbin = bobbinOf(press.window);
    s.inputVoltage = f.inputs.U1.value;
    s.frequency = f.inputs.F.value;
    for (std::size_t k = 1; k <= f.inputs.secondariesInUse; ++k) {
        DatasheetOutput o;
        o.name = "S" + std::to_string(k);
        o.ratedVoltage = f.inputs.U[k - 1].value;
        o.ratedCurrent = f.inputs.I[k - 1].value;
        o.noLoadVoltage = f.regulation.noLoadVoltage[k];
        o.loadVoltage = f.regulation.loadVoltage[k];
        o.regulation = f.regulation.regulationOf[k];
        o.regulationOfLoad = o.loadVoltage > 0 ? (o.noLoadVoltage - o.loadVoltage) / o.loadVoltage * 100 : 0;
        s.outputs.push_back(o);
    }
    s.outputPower = f.inputs.P2;
    s.copperLoss = f.losses.Pm;
    s.ironLoss = f.losses.Pc;
    const double input = s.outputPower + s.copperLoss + s.ironLoss;
    s.efficiency = input > 0 ? s.outputPower / input : 0;
    s.temperatureRise = f.losses.temperatureRise;
    s.hotTest = sheet.isSelected(kHotTest);
    s.insulation =
        kInsulationClasses[settings.insulationClass < std::size(kInsulationClasses) ? settings.insulationClass
                                                                                    : kDefaultInsulationClass];
    s.ambient = settings.ambient;
    s.hottest = s.ambient + s.temperatureRise;
    s.withinClass = s.hottest <= s.insulation.temperature;
    s.noLoadCurrent = lastWritten(press, kNoLoadCurrent);
    s.coreWeight = press.module1.Gc;
    for (std::size_t w = 0; w <= f.inputs.secondariesInUse; ++w) s.copperWeight += f.windings.result[w].weight;
    return s;
}

std::vector<std::string> datasheetLines(const Datasheet& s) {
    std::vector<std::string> lines{
        "规格书",
        "订单号：" + s.orderId + "　定货单位：" + s.customer + "　定货日期：" + s.orderDate + "　日期：" + s.date,
        "铁心：EI-" + shown(s.coreSize, 2) + "，迭厚 " + shown(s.stackHeight, 2) + " mm；胶芯：" + s.bobbin,
        "额定输入：" + shown(s.inputVoltage, 2) + " V，" + shown(s.frequency, 2) + " Hz",
        "输出：额定电压(V) 额定电流(A) 空载电压 U0(V) 负载电压 U(V) 调整率 (U0−U)/U0(%) 调整率 (U0−U)/U(%)"};
    for (const DatasheetOutput& o : s.outputs) {
        lines.push_back("  " + o.name + "：" + shown(o.ratedVoltage, 2) + " " + shown(o.ratedCurrent, 3) + " " +
                        shown(o.noLoadVoltage, 2) + " " + shown(o.loadVoltage, 2) + " " + shown(o.regulation, 2) + " " +
                        shown(o.regulationOfLoad, 2));
    }
    lines.push_back("输出功率 P2 " + shown(s.outputPower, 2) + " W，铜损 Pm " + shown(s.copperLoss, 2) +
                    " W，铁损 Pc " + shown(s.ironLoss, 2) + " W，效率 P2/(P2+Pm+Pc) " + shown(s.efficiency * 100, 1) +
                    "%");
    lines.push_back("温升 " + shown(s.temperatureRise, 1) + " K（" + (s.hotTest ? "热态" : "冷态") +
                    "测试）；绝缘等级 " + std::string(s.insulation.name) + "（" +
                    std::to_string(s.insulation.temperature) + " ℃），环境温度 " + shown(s.ambient, 1) +
                    " ℃，环境温度+温升 " + shown(s.hottest, 1) + " ℃，" + (s.withinClass ? "不超过" : "超过") +
                    "绝缘等级温度");
    lines.push_back("空载电流 " + shown(s.noLoadCurrent, 1) + " mA；铁心重量 " + shown(s.coreWeight, 3) +
                    " kg；铜线重量 " + shown(s.copperWeight, 1) + " g");
    return lines;
}

}  // namespace ei
