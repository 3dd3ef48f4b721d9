#include "words/advice_words.h"

#include "base/number_rules.h"
#include "documents/document_text.h"
#include "words/document_words.h"

namespace ei {

std::string adviceLine(const Advice& a, Language language) {
    switch (a.kind) {
        case AdviceKind::Regulation:
            return "建议：" + windingName(a.winding, language) + " 调整率 " + shown(a.figure, 2) +
                   " %（(U0 − U)/U0；按 (U0 − U)/U 为 " + shown(a.regulationOfLoad, 2) + " %），超过调整率 " +
                   formatDouble(a.limit) + " %";
        case AdviceKind::ClassTemperature:
            return "建议：环境温度 " + shown(a.ambient, 1) + " ℃ + 温升 " + shown(a.rise, 1) +
                   " K = " + shown(a.figure, 1) + " ℃，超过 " + std::string(a.insulation.name) + " 级绝缘温度 " +
                   formatDouble(a.limit) + " ℃";
        case AdviceKind::FluxDensity:
            return "建议：磁通密度 B " + shown(a.figure, 3) + " T，超过铁心曲线最后一级 " + formatDouble(a.limit) +
                   " T：曲线达不到，铁损与空载电流在此不可信";
    }
    return {};
}

std::vector<std::string> adviceLines(const std::vector<Advice>& advice, Language language) {
    std::vector<std::string> lines;
    for (const Advice& a : advice) lines.push_back(adviceLine(a, language));
    return lines;
}

}  // namespace ei
