#include "dataset/test_rules_csv.h"

#include <iterator>

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "dataset/data_set_table.h"

namespace ei {

namespace {

TestRule readTestRuleRow(const TableRow& row) {
    constexpr std::string_view file = kTestRulesFile;
    const TestRuleKey* key = findTestRuleKey(row.cells[0]);
    if (!key) refuseDataSetCell(file, row.line, kTestRuleColumns[0], DataSetCheck::UnknownTest, row.cells[0]);
    TestRule rule{key->item, std::nullopt, 0};
    if (!row.cells[1].empty()) {
        rule.insulation = insulationTypeNamed(row.cells[1]);
        if (!rule.insulation)
            refuseDataSetCell(file, row.line, kTestRuleColumns[1], DataSetCheck::UnknownInsulation, row.cells[1]);
    }
    rule.value = readCellNumber(file, row.line, kTestRuleColumns[2], row.cells[2], key->tolerance);
    if (row.cells[3] != key->unit)
        refuseDataSetCell(file, row.line, kTestRuleColumns[3], DataSetCheck::WrongUnit, std::string(key->unit));
    return rule;
}

// Whether `rule` gives a figure that `earlier` gives already.
bool overlaps(const TestRule& rule, const TestRule& earlier) {
    return rule.item == earlier.item &&
           (!rule.insulation || !earlier.insulation || rule.insulation == earlier.insulation);
}

// Every test for both insulation types; the fault names the first missing one.
void refuseMissing(const std::vector<TestRule>& rules, int lastLine) {
    for (const TestRuleKey& key : kTestRuleKeys) {
        for (const InsulationType type : {InsulationType::Basic, InsulationType::Reinforced}) {
            bool found = false;
            for (const TestRule& rule : rules)
                found = found || (rule.item == key.item && (!rule.insulation || rule.insulation == type));
            if (!found)
                refuseDataSetCell(kTestRulesFile, lastLine, kTestRuleColumns[0], DataSetCheck::MissingTest,
                                  std::string(key.key) + "（" + std::string(insulationTypeName(type)) + "）");
        }
    }
}

}  // namespace

void readTestRules(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    if (!files.contains(std::string(kTestRulesFile))) {
        set.testRules = builtInTestRules();
        return;
    }
    const std::vector<TableRow> rows =
        readDataSetTable(files, kTestRulesFile, {std::begin(kTestRuleColumns), std::end(kTestRuleColumns)}, rules);
    std::vector<TestRule> read;
    for (const TableRow& row : rows) {
        TestRule rule = readTestRuleRow(row);
        for (const TestRule& earlier : read) {
            if (overlaps(rule, earlier))
                refuseDataSetCell(kTestRulesFile, row.line, kTestRuleColumns[0], DataSetCheck::RepeatedTest,
                                  row.cells[0]);
        }
        read.push_back(rule);
    }
    refuseMissing(read, rows.empty() ? 1 : rows.back().line);
    set.testRules = std::move(read);
}

std::string testRulesText(const DataSet& set) {
    std::string text = csvRecord({std::begin(kTestRuleColumns), std::end(kTestRuleColumns)});
    for (const TestRule& rule : set.testRules) {
        const TestRuleKey& key = testRuleKeyOf(rule.item);
        text +=
            csvRecord({std::string(key.key), rule.insulation ? std::string(insulationTypeName(*rule.insulation)) : "",
                       formatDoubleExactly(rule.value), std::string(key.unit)});
    }
    return text;
}

}  // namespace ei
