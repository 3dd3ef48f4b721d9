// The words of the test plan (测试规范) and of the sample approval
// (承认书): the tests' names, the lines of eicalc's [tests], the page's heads
// and notes, and the cover page's labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/approval.h"
#include "documents/test_plan.h"
#include "words/language.h"

namespace ei {

std::string testKindName(TestKind test, Language language = Language::Chinese);

// A figure of a row in its unit's places ("12.346", "2.1"); empty when none.
std::string testFigure(const std::optional<double>& value, std::string_view unit);

// The lines above the tests: the insulation type, how the resistances are
// referred to 20 °C, the tolerances.
std::vector<std::string> testRuleLines(const TestPlan& tests, Language language = Language::Chinese);

// eicalc's [tests]: the title, the rule lines, then one line per step.
std::vector<std::string> testPlanLines(const TestPlan& tests, Language language = Language::Chinese);

struct TestPageWords {
    std::string_view title;
    std::vector<std::string_view> columns;  // 序, 项目, 端子, 标称, 下限, 上限, 时间, 实测
    std::string_view polarityCheck;         // what the polarity row checks
    std::string_view hipotNote, resistanceNote, tester, testDate;
};
const TestPageWords& testPageWords(Language language = Language::Chinese);

struct ApprovalPageWords {
    std::string_view title, customer, partNumber, customerPartNumber, product, revision, unreleased, date, contents;
    std::vector<std::string_view> documents;      // the documents it holds, in their order
    std::string_view sectionDrawing;              // the title of the drawing's page
    std::string_view supplier, customerSide;      // the two signature boxes
    std::vector<std::string_view> supplierRoles;  // 编制, 审核, 批准
    std::vector<std::string_view> customerRows;   // 承认结论, 签名, 日期
    std::string_view verdicts;                    // □承认 □有条件承认 □不承认
    std::string_view name, signedOn;              // the columns of the boxes
};
const ApprovalPageWords& approvalPageWords(Language language = Language::Chinese);

// "EI-48 × 23.5 mm，220 V 50 Hz，S1 12 V 1 A" of the cover.
std::string approvalProductLine(const ApprovalCover& cover, Language language = Language::Chinese);

}  // namespace ei
