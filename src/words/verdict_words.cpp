#include "words/verdict_words.h"

#include "report/fill_advice.h"

namespace ei {

std::string verdictLine(Verdict verdict, Language) {
    switch (verdict) {
        case Verdict::Fits:
            return "能绕下";
        case Verdict::DoesNotFit:
            return "绕不下";
        case Verdict::TooHot:
            return "温升超过150度计算停止";
        case Verdict::Stopped:
            break;
    }
    return {};
}

std::string archivedVerdict(Verdict verdict) {
    return verdict == Verdict::Stopped ? "计算停止" : verdictLine(verdict, Language::Chinese);
}

std::string fillAdvice(Verdict verdict, std::optional<double> k1, std::optional<double> k2, Language) {
    const FillAdvice past = pastFillAdvice(verdict, k1, k2);
    std::string advice;
    if (past.primary) advice = "初级槽满率超出建议(要求小于0.9)";
    if (past.secondary) advice += (advice.empty() ? "" : "，") + std::string("次级槽满率超出建议(要求小于0.85)");
    return advice;
}

}  // namespace ei
