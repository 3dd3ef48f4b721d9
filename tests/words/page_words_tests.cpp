// Why a document of the order has no page, word for word.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "words/page_words.h"

namespace ei {
namespace {

TEST(PageWords, WhyADocumentHasNone) {
    const struct {
        std::optional<Verdict> verdict;
        const char* line;
    } cases[] = {
        {std::nullopt, "没有规格书：尚未计算"},
        {Verdict::Stopped, "没有规格书：计算停止：频率不能为0"},
        {Verdict::DoesNotFit, "没有规格书：结论是 “绕不下”，不是 “能绕下”"},
        {Verdict::TooHot, "没有规格书：结论是 “温升超过150度计算停止”，不是 “能绕下”"},
    };
    for (const auto& c : cases) EXPECT_EQ(noDocumentLine(datasheetPageWords().title, c.verdict, "频率不能为0"), c.line);
}

}  // namespace
}  // namespace ei
