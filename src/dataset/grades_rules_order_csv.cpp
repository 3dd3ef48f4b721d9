#include "dataset/grades_rules_order_csv.h"

#include <iterator>
#include <map>
#include <set>

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "dataset/data_set_table.h"

namespace ei {

namespace {

template <std::size_t N>
std::vector<std::string_view> namesOf(const std::string_view (&columns)[N]) {
    return {std::begin(columns), std::end(columns)};
}

bool present(const DataSetFiles& files, std::string_view file) { return files.contains(std::string(file)); }

EnamelGradeRow readGradeRow(const TableRow& row) {
    constexpr std::string_view file = kEnamelGradesFile;
    if (gradeKey(row.cells[0]).empty())
        refuseDataSetCell(file, row.line, kEnamelGradeColumns[0], DataSetCheck::MissingGrade);
    const double bare = readCellNumber(file, row.line, kEnamelGradeColumns[1], row.cells[1], false);
    const double overall = readCellNumber(file, row.line, kEnamelGradeColumns[2], row.cells[2], false);
    if (!(overall > bare))
        refuseDataSetCell(file, row.line, kEnamelGradeColumns[2], DataSetCheck::OverallNotAboveBare, row.cells[2]);
    return {row.cells[0], bare, overall};
}

// A switch of design_rules.csv: 1 on, 0 off.
bool readSwitch(const TableRow& row) {
    if (row.cells[1] == "1") return true;
    if (row.cells[1] == "0") return false;
    refuseDataSetCell(kDesignRulesFile, row.line, kDesignRuleColumns[1], DataSetCheck::NotASwitch, row.cells[1]);
}

const DesignRuleKey& ruleOf(const TableRow& row) {
    for (const DesignRuleKey& rule : kDesignRuleKeys) {
        if (rule.key == row.cells[0]) return rule;
    }
    refuseDataSetCell(kDesignRulesFile, row.line, kDesignRuleColumns[0], DataSetCheck::UnknownRule, row.cells[0]);
}

}  // namespace

void readEnamelGrades(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    if (!present(files, kEnamelGradesFile)) {
        set.enamelGrades = builtInEnamelGrades();
        return;
    }
    std::map<std::string, double> largestBare;  // by grade key
    for (const TableRow& row : readDataSetTable(files, kEnamelGradesFile, namesOf(kEnamelGradeColumns), rules)) {
        EnamelGradeRow grade = readGradeRow(row);
        // A grade's sizes rise, so that the first size not below a wire is the next one up.
        const auto [earlier, first] = largestBare.try_emplace(gradeKey(grade.grade), grade.bare);
        if (!first && !(grade.bare > earlier->second))
            refuseDataSetCell(kEnamelGradesFile, row.line, kEnamelGradeColumns[1], DataSetCheck::GradeNotRising,
                              row.cells[1]);
        earlier->second = grade.bare;
        set.enamelGrades.push_back(std::move(grade));
    }
}

void readDesignRules(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    set.designRules = DesignRules{};
    if (!present(files, kDesignRulesFile)) return;
    std::set<std::string_view> seen;
    for (const TableRow& row : readDataSetTable(files, kDesignRulesFile, namesOf(kDesignRuleColumns), rules)) {
        const DesignRuleKey& rule = ruleOf(row);
        if (!seen.insert(rule.key).second)
            refuseDataSetCell(kDesignRulesFile, row.line, kDesignRuleColumns[0], DataSetCheck::RepeatedRule,
                              row.cells[0]);
        set.designRules.*rule.value = readSwitch(row);
    }
}

void readNewOrder(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    if (!present(files, kNewOrderFile)) {
        set.newOrder = factoryNewOrderTexts();
        return;
    }
    const std::vector<TableRow> rows = readDataSetTable(files, kNewOrderFile, namesOf(kNewOrderColumns), rules);
    if (rows.size() != 1)
        refuseDataSetCell(kNewOrderFile, rows.empty() ? 2 : rows[1].line, kNewOrderColumns[0],
                          DataSetCheck::NewOrderRows);
    NewOrderTexts texts;
    for (std::size_t c = 0; c < std::size(kNewOrderTexts); ++c) texts.*kNewOrderTexts[c] = rows[0].cells[c];
    for (const std::size_t date : {std::size_t{5}, std::size_t{6}}) {
        if (daysAhead(rows[0].cells[date]).bad)
            refuseDataSetCell(kNewOrderFile, rows[0].line, kNewOrderColumns[date], DataSetCheck::BadDayOffset,
                              rows[0].cells[date]);
    }
    set.newOrder = std::move(texts);
}

std::string enamelGradesText(const DataSet& set) {
    std::string text = csvRecord({std::begin(kEnamelGradeColumns), std::end(kEnamelGradeColumns)});
    for (const EnamelGradeRow& row : set.enamelGrades)
        text += csvRecord({row.grade, formatDoubleExactly(row.bare), formatDoubleExactly(row.overall)});
    return text;
}

std::string designRulesText(const DataSet& set) {
    std::string text = csvRecord({std::begin(kDesignRuleColumns), std::end(kDesignRuleColumns)});
    for (const DesignRuleKey& rule : kDesignRuleKeys)
        text += csvRecord({std::string(rule.key), set.designRules.*rule.value ? "1" : "0"});
    return text;
}

std::string newOrderText(const DataSet& set) {
    std::vector<std::string> cells;
    for (const auto cell : kNewOrderTexts) cells.push_back(set.newOrder.*cell);
    return csvRecord({std::begin(kNewOrderColumns), std::end(kNewOrderColumns)}) + csvRecord(cells);
}

}  // namespace ei
