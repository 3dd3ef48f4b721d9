#include "words/document_words.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/number_rules.h"
#include "cost/price_list_age.h"
#include "documents/document_text.h"
#include "words/listing_words.h"

namespace ei {

namespace {

// By WindowSections.
constexpr std::array<std::string_view, 3> kChineseBobbins = {"套装", "工字", "王字"};

}  // namespace

std::string windingName(std::size_t winding, Language) {
    if (winding == 0) return "P1";
    std::string name = "S";
    return name.append(std::to_string(winding));
}

std::string cardDiameterSource(const CardWinding& w, Language) {
    if (w.gradeLacked) return "设计表的绝缘外径";
    return w.grade.empty() ? "漆包线外径" : w.grade + " 漆包线外径";
}

std::string cardDiameterNote(const CardWinding& w, Language) {
    if (!w.gradeLacked) return {};
    if (w.grade.empty()) return "没有导线牌号，外径按设计表的绝缘外径";
    return "漆包线外径表中没有导线牌号“" + w.grade + "”的这一线径，外径按设计表的绝缘外径";
}

std::vector<std::string> cardTapNotes(const CardTaps& taps, Language) {
    std::vector<std::string> notes;
    std::vector<std::string> parts;
    if (!taps.lead2.empty()) parts.push_back("引线 " + taps.lead2 + "（" + taps.lead2Colour + "）");
    if (!taps.lead3.empty()) parts.push_back("引线 " + taps.lead3 + "（" + taps.lead3Colour + "）");
    if (!taps.turns2.empty()) parts.push_back("匝数 " + taps.turns2);
    if (!parts.empty()) {
        std::string note = "P2";
        for (std::size_t i = 0; i < parts.size(); ++i) note += (i == 0 ? " " : "，") + parts[i];
        notes.push_back(std::move(note));
    }
    if (!taps.turns3.empty()) notes.push_back("P3 匝数 " + taps.turns3 + "，引线颜色 " + taps.colour3);
    return notes;
}

std::string cardLayingProblem(const CardWinding& w, const DocumentSettings& settings, Language) {
    switch (w.laying) {
        case CardLaying::Laid:
            return {};
        case CardLaying::TooNarrow:
            return "可绕宽度绕不下一匝（一匝宽 " + shown(w.turnWidth(), 3) + " mm），无法排层";
        case CardLaying::TooLoose:  // the share of a turn cut, never shown as a whole one
            return "按排线系数 " + shown(settings.tightness, 3) + "，可绕宽度每层排不下一整匝（只合 " +
                   shown(Int(w.turnsAcross * 100) / 100, 2) + " 匝，一匝宽 " + shown(w.turnWidth(), 3) +
                   " mm），无法排层";
        case CardLaying::TooManyPerLayer:
            return "每层可排 " + shown(Int(w.turnsAcross), 0) + " 匝，超过上限 " + formatDouble(kMostTurnsPerLayer) +
                   " 匝：可绕宽度远超此类胶芯，无法排层";
        case CardLaying::TooManyLayers:
            return "须绕 " + shown(w.layersNeeded, 0) + " 层，超过上限 " + formatDouble(kMostLayers) +
                   " 层：匝数远超此类胶芯所能容纳，无法排层";
    }
    return {};
}

std::string cardLayingShort(const CardWinding& w, Language) {
    switch (w.laying) {
        case CardLaying::Laid:
            return {};
        case CardLaying::TooNarrow:
            return "可绕宽度绕不下一匝";
        case CardLaying::TooLoose:  // the share of a turn cut, never shown as a whole one
            return "按排线系数每层不足一匝";
        case CardLaying::TooManyPerLayer:
            return "每层匝数超过 " + formatDouble(kMostTurnsPerLayer);
        case CardLaying::TooManyLayers:
            return "层数超过 " + formatDouble(kMostLayers);
    }
    return {};
}

std::string cardIncompleteLine(const CardSection& section, Language) {
    const bool beyondBounds = std::any_of(section.windings.begin(), section.windings.end(), [](const CardWinding& w) {
        return w.laying == CardLaying::TooManyPerLayer || w.laying == CardLaying::TooManyLayers;
    });
    return beyondBounds ? "绕组厚度无法算出：有绕组无法排层" : "绕组厚度无法算出：有绕组绕不下一匝";
}

std::string bobbinName(WindowSections sections, Language) {
    return std::string(kChineseBobbins.at(static_cast<std::size_t>(sections)));
}

std::vector<std::string> windingCardLines(const WindingCard& card, Language language) {
    const DocumentSettings& s = card.settings;
    std::vector<std::string> lines{
        "绕线工艺单", "设定：层间胶带 " + shown(s.layerTape, 3) + " mm，绕组间胶带 " + shown(s.windingTape, 3) +
                          " mm，边距（挡墙）" + shown(s.margin, 2) + " mm，排线系数 " + shown(s.tightness, 3) +
                          "，厚度限度 " + shown(s.buildLimit, 3) + "，密绕系数 " + shown(s.closePacking, 3) +
                          "，绕向 " + windingDirectionName(s.counterClockwise, language)};
    int order = 0;
    for (const CardSection& section : card.sections) {
        const std::string name = cardSectionName(section.kind, section.size, language);
        lines.push_back(name + "：宽 " + shown(section.width, 2) + " mm，深 " + shown(section.depth, 2) + " mm");
        for (const CardWinding& w : section.windings) {
            std::string line = "  " + std::to_string(++order) + ". " + windingName(w.winding, language) + " " +
                               w.material + "，裸径 " + shown(w.bareDiameter, 3) + " mm，外径 " +
                               shown(w.insulatedDiameter, 3) + " mm（" + cardDiameterSource(w, language) + "），" +
                               shown(w.strands, 0) + " 股，" + shown(w.turns, 0) + " 匝，可绕宽度 " +
                               shown(w.usableWidth, 2) + " mm：";
            if (!w.laid()) {
                line += cardLayingProblem(w, s, language);
            } else {
                line += cardStyleText(w, s, language) + "，每层 " + std::to_string(w.turnsPerLayer) + " 匝，" +
                        std::to_string(w.layers) + " 层";
                if (w.lastLayerTurns < w.turnsPerLayer)
                    line += "（末层 " + shown(w.lastLayerTurns, 0) + " 匝，未绕满）";
                line += "，绕组厚度 " + shown(w.build, 2) + " mm";
            }
            line += "，其后胶带 " + shown(w.tapeAfter, 3) + " mm，引线 " + cardLeadsText(w, language);
            lines.push_back(std::move(line));
            for (const std::string& note : cardTapNotes(w.taps, language)) lines.push_back("     注：" + note);
            if (const std::string note = cardDiameterNote(w, language); !note.empty())
                lines.push_back("     注：" + note);
        }
        if (!section.complete) {
            lines.push_back("  " + name + cardIncompleteLine(section, language));
            continue;
        }
        lines.push_back("  " + name + "绕组厚度 " + shown(section.build, 2) + " mm，为深度的 " +
                        shown(section.ratio, 2));
        if (section.overLimit) {
            lines.push_back("  警告：" + name + "绕组厚度为深度的 " + shown(section.ratio, 2) + "，超过限度 " +
                            shown(s.buildLimit, 3) + "，按层绕不下");
        }
    }
    if (const std::string line = layerDisagreementLine(card, language); !line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> datasheetLines(const Datasheet& s, Language language) {
    std::vector<std::string> lines{
        "规格书",
        "订单号：" + s.orderId + "　定货单位：" + s.customer + "　定货日期：" + s.orderDate + "　日期：" + s.date,
        "铁心：EI-" + shown(s.coreSize, 2) + "，迭厚 " + shown(s.stackHeight, 2) + " mm；胶芯：" +
            bobbinName(s.bobbin, language)};
    if (!s.partNumber.empty() || !s.customerPartNumber.empty())
        lines.insert(lines.begin() + 2, "本厂料号：" + s.partNumber + "　客户料号：" + s.customerPartNumber);
    if (s.laminationWidth > 0) {
        lines.push_back("外形尺寸（叠片宽 × 高 × 叠厚）：" + shown(s.laminationWidth, 2) + " × " +
                        shown(s.laminationHeight, 2) + " × " + shown(s.stackHeight, 2) + " mm");
    }
    lines.insert(lines.end(),
                 {"额定输入：" + shown(s.inputVoltage, 2) + " V，" + shown(s.frequency, 2) + " Hz",
                  "输出：额定电压(V) 额定电流(A) 空载电压 U0(V) 负载电压 U(V) 调整率 (U0−U)/U0(%) 调整率 (U0−U)/U(%)"});
    for (const DatasheetOutput& o : s.outputs) {
        lines.push_back("  " + windingName(o.winding, language) + "：" + shown(o.ratedVoltage, 2) + " " +
                        shown(o.ratedCurrent, 3) + " " + shown(o.noLoadVoltage, 2) + " " + shown(o.loadVoltage, 2) +
                        " " + shown(o.regulation, 2) + " " + shown(o.regulationOfLoad, 2));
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
    if (!s.resistances.empty()) {
        lines.push_back("直流电阻：阻值(Ω) 计算温度(℃) 20 ℃ 阻值(Ω) 下限(Ω) 上限(Ω)");
        for (const DatasheetResistance& r : s.resistances) {
            lines.push_back("  " + windingName(r.winding, language) + "：" + shownResistance(r.resistance) + " " +
                            formatDouble(r.statedAt) + " " + shownResistance(r.at20) + " " + shownResistance(r.low) +
                            " " + shownResistance(r.high));
        }
        lines.push_back("20 ℃ 阻值 = 阻值 × (k + 20) / (k + 计算温度)，导线 " + s.metal + "，k = " +
                        formatDouble(s.metalConstant) + "；公差 ±" + shown(s.resistanceTolerance * 100, 1) + " %");
    }
    if (!s.fillGrade.empty()) lines.push_back(fillByGradeLine(s.fillGrade, language));
    return lines;
}

std::vector<std::string> quoteLines(const Quote& q, Language) {
    std::vector<std::string> lines{"报价单"};
    if (q.earlierDesign) lines.push_back("注意：此报价为先前的设计所作，与设计表现在的设计不符");
    if (!q.priced) {
        lines.push_back("成本表尚未计算，没有报价");
        return lines;
    }
    for (const QuoteRow& row : q.rows) lines.push_back("  " + row.label + "：" + row.amount);
    lines.push_back("  取整：" + shown(q.rounding, kRoundingPlaces));
    lines.push_back("材料成本 " + shown(q.materialCost, 2) + " 元，人工系数 " + formatDouble(q.labourFactor) +
                    "，单价 " + shown(q.unitQuote, 2) + " 元");
    lines.push_back("数量 " + q.quantityText + "，总价 " +
                    (q.total ? shown(*q.total, 2) + " 元" : std::string("（空）：数量不是数字")));
    lines.push_back("日期 " + q.date + "，有效期 " + formatDouble(q.validityDays) + " 天");
    if (q.priceList) {
        lines.push_back(quotePriceListLine(*q.priceList));
        if (const std::string old = oldPriceListText(*q.priceList); !old.empty()) lines.push_back(old);
    }
    return lines;
}

std::string priceListText(const PriceListDate& date, Language) {
    if (date.factoryList) return "出厂价目表（旧价，请按本厂价目更新）";
    if (date.validFrom.empty()) return "价目表（未注明日期）";
    return "价目表 " + date.validFrom;
}

std::string quotePriceListLine(const PriceListDate& date, Language language) {
    return "价格依据 " + priceListText(date, language);
}

std::string oldPriceListText(const PriceListDate& date, Language) {
    if (!isOldPriceList(date)) return {};
    return "价目表已逾一年（计价时 " + std::to_string(*date.ageDays) + " 天），请核对价格";
}

}  // namespace ei
