#include "words/card_words.h"

#include <array>
#include <string_view>

#include "base/number_rules.h"
#include "documents/document_text.h"
#include "report/verdict.h"

namespace ei {

namespace {

// By CardSectionKind, then CardSectionSize.
constexpr std::array<std::string_view, 3> kChineseSections = {"绕线窗", "初级槽", "次级槽"};
constexpr std::array<std::string_view, 3> kChineseSectionSizes = {"", "（大）", "（小）"};

// By WindingStyle.
constexpr std::array<std::string_view, 3> kChineseStyles = {"自动", "层绕", "密绕"};

// "初级槽绕组厚度为深度的 1.07（限度 0.9）", or the section's windings that
// cannot be laid.
std::string sectionBuildText(CardSectionKind kind, CardSectionSize size, bool complete, double ratio, double limit,
                             Language language) {
    const std::string name = cardSectionName(kind, size, language);
    if (!complete) return name + "有绕组无法排层";
    return name + "绕组厚度为深度的 " + shown(ratio, 2) + "（限度 " + shown(limit, 3) + "）";
}

}  // namespace

std::string cardSectionName(CardSectionKind kind, CardSectionSize size, Language) {
    return std::string(kChineseSections.at(static_cast<std::size_t>(kind))) +
           std::string(kChineseSectionSizes.at(static_cast<std::size_t>(size)));
}

std::string windingStyleName(WindingStyle style, Language) {
    return std::string(kChineseStyles.at(static_cast<std::size_t>(style)));
}

std::string windingDirectionName(bool counterClockwise, Language) { return counterClockwise ? "逆时针" : "顺时针"; }

std::string cardStyleText(const LaidWinding& w, const DocumentSettings& settings, Language language) {
    std::string text = windingStyleName(w.style, language);
    if (w.style == WindingStyle::Close) text += "（系数 " + shown(settings.closePacking, 3) + "）";
    return text;
}

std::string cardLeadsText(const CardWinding& w, Language) {
    return "起 " + w.leadColour + "，止 " + (w.finishColour.empty() ? w.leadColour : w.finishColour);
}

std::string layerDisagreementLine(const WindingCard& card, Language language) {
    for (const CardSection& s : card.sections) {
        if (s.complete && !s.overLimit) continue;
        return "按槽满率能绕下，按层" +
               sectionBuildText(s.kind, s.size, s.complete, s.ratio, card.settings.buildLimit, language) +
               "，需改线径或骨架";
    }
    return {};
}

std::string layerVerdictLine(const LayerVerdictFigures& v, Language language) {
    if (!v.tooFull) return {};
    return "按层" + sectionBuildText(v.kind, v.size, v.complete, v.ratio, v.limit, language) +
           "，绕不下（结论按层判定）";
}

std::string layerAdvice(const FinishedPress& press, const DocumentSettings& settings, Language language) {
    if (press.verdict == Verdict::Fits) return layerDisagreementLine(windingCardOf(press, settings), language);
    return layerVerdictLine(press.figures.layerVerdict, language);
}

}  // namespace ei
