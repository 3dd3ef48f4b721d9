/*
 * Gives the words for a verdict; the sheet's line for Stopped is empty.
 */
#include "report/verdict.h"

namespace ei {

std::string verdictLine(Verdict verdict) {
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

// A stopped press needs words of its own here, as verdictLine gives none.
std::string archivedVerdict(Verdict verdict) { return verdict == Verdict::Stopped ? "计算停止" : verdictLine(verdict); }

}  // namespace ei
