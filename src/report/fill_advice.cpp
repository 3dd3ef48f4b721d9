#include "report/fill_advice.h"

namespace ei {

std::string fillAdvice(Verdict verdict, std::optional<double> k1, std::optional<double> k2) {
    if (verdict != Verdict::Fits) return {};
    std::string advice;
    if (k1 && *k1 >= kPrimaryFillAdvice) advice = "初级槽满率超出建议(要求小于0.9)";
    if (k2 && *k2 >= kSecondaryFillAdvice)
        advice += (advice.empty() ? "" : "，") + std::string("次级槽满率超出建议(要求小于0.85)");
    return advice;
}

}  // namespace ei
