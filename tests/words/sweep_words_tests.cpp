// The sweep table's words: headers, the verdict, choice and advice columns,
// and the CSV quoting.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "words/sweep_words.h"

namespace ei {
namespace {

TEST(SweepWords, ColumnsOfWords) {
    SweepRow row;
    row.verdict = Verdict::Fits;
    row.automaticRow = true;
    row.K1 = {"0.92", 0.92};
    EXPECT_EQ(shownSweepCell(row, kVerdictColumn).text, "能绕下");
    EXPECT_EQ(shownSweepCell(row, kChoiceColumn).text, "自动");
    EXPECT_EQ(shownSweepCell(row, kFillAdviceColumn).text, "初级槽满率超出建议(要求小于0.9)");
    EXPECT_EQ(shownSweepCell(row, kK1Column).text, "0.92");
    row.automaticRow = false;
    row.automaticChoice = true;
    EXPECT_EQ(shownSweepCell(row, kChoiceColumn).text, "自动选择");
    EXPECT_EQ(sweepColumnName(kSizeColumn), "尺寸EI");
    EXPECT_EQ(sweepColumnName(kFillAdviceColumn), "槽满率建议");
}

TEST(SweepCsv, QuotesCellsWithCommasQuotesAndLineBreaks) {
    SweepRow row;
    row.size = {"28", 28};
    row.stop = StopReason{
        .check = StopCheck::AnswerNotANumber, .prompt = Prompt{PromptKind::LargerSection, {}}, .answer = "a\"b\nc"};
    std::ostringstream out;
    writeSweepCsv(out, {row});
    const std::string csv = out.str();
    const std::string second = csv.substr(csv.find("\r\n") + 2);
    EXPECT_EQ(second.substr(0, 3), "28,");
    EXPECT_NE(second.find(",\"对 “初级大=0,次级大=1” 的回答 “a\"\"b\nc” 不是数字，计算停止。\","), std::string::npos)
        << second;
    EXPECT_EQ(csv.substr(0, csv.find(',')), "尺寸EI");
}

}  // namespace
}  // namespace ei
