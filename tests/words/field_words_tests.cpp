// A field that cannot be used, named by its caption, with its text and the
// complaint, on both sheets.
#include <gtest/gtest.h>

#include <string>

#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "support/case_names.h"
#include "words/field_words.h"

namespace ei {
namespace {

struct ComplaintCase {
    const char* name;
    bool costSheet;
    FieldComplaint complaint;
    std::string message;
};

class ComplaintMessage : public ::testing::TestWithParam<ComplaintCase> {};

TEST_P(ComplaintMessage, NamesFieldTextAndComplaint) {
    const ComplaintCase& c = GetParam();
    const std::string said =
        c.costSheet ? costRefusalMessage(c.complaint) : complaintMessage(kDesignFields, c.complaint);
    EXPECT_EQ(said, c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Complaints, ComplaintMessage,
    ::testing::Values(
        ComplaintCase{"DesignEmpty", false, {designField("txtW1"), "", Complaint::NotANumber}, "输入初级匝数 的内容 “” 不是数字，请输入数字。"},
        ComplaintCase{"DesignNegative", false, {designField("cboU3"), "-12", Complaint::Negative}, "S2 电压(V) 的内容 “-12” 是负数，请输入 0 或正数。"},
        ComplaintCase{"CostLetters", true, {costField("txtX1"), "abc", Complaint::NotANumber}, "P1 铜线单价(元/Kg) 的内容 “abc” 不是数字，请输入数字。"},
        ComplaintCase{"CostNegative", true, {costField("cboX9"), "-0.2", Complaint::Negative}, "人工系数 的内容 “-0.2” 是负数，请输入 0 或正数。"},
        ComplaintCase{"CostOverflow", true, {costField("txtX1"), "1e308", Complaint::CostOverflow}, "P1 铜线单价(元/Kg) 的内容 “1e308” 使成本超出数值范围，请输入合理的价格。"}),
    testing::ByName());
// clang-format on

}  // namespace
}  // namespace ei
