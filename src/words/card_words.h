// The winding card's words for how each winding is wound (style, direction,
// start and finish leads) and for a layer check that disagrees with the
// verdict: on the card, the sheet's advice line and the 规格书.
#pragma once

#include <optional>
#include <string>

#include "design/press_result.h"
#include "documents/winding_card.h"
#include "words/language.h"

namespace ei {

// 绕线窗, 初级槽 or 次级槽, with （大） or （小） on a 王字 bobbin.
std::string cardSectionName(CardSectionKind kind, CardSectionSize size, Language language = Language::Chinese);
// 自动, 层绕 or 密绕.
std::string windingStyleName(WindingStyle style, Language language = Language::Chinese);
// 顺时针 or 逆时针.
std::string windingDirectionName(bool counterClockwise, Language language = Language::Chinese);
// "密绕（系数 0.866）" or "层绕": how the card lays a winding.
std::string cardStyleText(const LaidWinding& winding, const DocumentSettings& settings,
                          Language language = Language::Chinese);
// "起 红，止 黑": the colour of each end of a winding.
std::string cardLeadsText(const CardWinding& winding, Language language = Language::Chinese);

// "按槽满率能绕下，按层初级槽绕组厚度为深度的 1.07（限度 0.9），需改线径或骨架"
// when the card's layers disagree with the verdict; empty when they agree.
std::string layerDisagreementLine(const WindingCard& card, Language language = Language::Chinese);
// Why a press with the layer check in its verdict ended "绕不下" by it;
// empty for any other press.
std::string layerVerdictLine(const LayerVerdictFigures& verdict, Language language = Language::Chinese);
// The layer check's line for the sheet's advice after `press`: the
// disagreement of its card, or the reason of its verdict; empty when neither.
std::string layerAdvice(const FinishedPress& press, const DocumentSettings& settings,
                        Language language = Language::Chinese);

}  // namespace ei
