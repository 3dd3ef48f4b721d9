#include "dataset/steel_curve_tables.h"

#include <map>
#include <utility>

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "dataset/data_set_columns.h"
#include "dataset/data_set_table.h"

namespace ei {

namespace {

// A group the set lacks: among its own groups, or among 出厂资料's.
DataSetCheck unknownGroup(const DataSet& set) {
    return set.curveGroups && set.curveGroups != factoryDataSet().curveGroups ? DataSetCheck::GroupNotInTheSet
                                                                              : DataSetCheck::UnknownCurveGroup;
}

// A curve group the set lacks, refused with the names of the groups it has.
[[noreturn]] void refuseGroup(std::string_view file, int line, std::string_view column, DataSetCheck check,
                              const std::string& group, const std::vector<NamedCurves>& groups) {
    DataSetFault fault{std::string(file), line, std::string(column), 0, check, group};
    for (const NamedCurves& offered : groups) fault.offered.push_back(offered.name);
    throw fault;
}

template <std::size_t N>
std::vector<std::string_view> columnsOf(const std::string_view (&columns)[N]) {
    return {std::begin(columns), std::end(columns)};
}

// A name cell: not empty.
const std::string& readName(std::string_view file, const TableRow& row, std::string_view column,
                            const std::string& cell) {
    if (cell.empty()) refuseDataSetCell(file, row.line, column, DataSetCheck::MissingText);
    return cell;
}

NamedCurves* groupNamed(std::vector<NamedCurves>& groups, std::string_view name) {
    for (NamedCurves& group : groups) {
        if (group.name == name) return &group;
    }
    return nullptr;
}

std::vector<NamedCurves> readGroups(const DataSetFiles& files, const NewDataSetRules* rules,
                                    std::map<std::string, int>& lineOfGroup) {
    constexpr std::string_view file = kCurveGroupsFile;
    std::vector<NamedCurves> groups;
    for (const TableRow& row : readDataSetTable(files, file, columnsOf(kCurveGroupColumns), rules)) {
        const std::string& name = readName(file, row, kCurveGroupColumns[0], row.cells[0]);
        if (!lineOfGroup.emplace(name, row.line).second)
            refuseDataSetCell(file, row.line, kCurveGroupColumns[0], DataSetCheck::RepeatedGroup, name);
        groups.push_back({name, readCellNumber(file, row.line, kCurveGroupColumns[1], row.cells[1], false), {}});
    }
    if (groups.empty()) refuseDataSetCell(file, 1, kCurveGroupColumns[0], DataSetCheck::NoRows);
    return groups;
}

bool readStrict(const TableRow& row) {
    const std::string& cell = row.cells[3];
    if (cell.empty() || cell == "0") return false;
    if (cell == "1") return true;
    refuseDataSetCell(kCurveStepsFile, row.line, kCurveStepColumns[3], DataSetCheck::BadStrict, cell);
}

void readSteps(const DataSetFiles& files, const NewDataSetRules* rules, std::vector<NamedCurves>& groups) {
    constexpr std::string_view file = kCurveStepsFile;
    for (const TableRow& row : readDataSetTable(files, file, columnsOf(kCurveStepColumns), rules)) {
        const std::string& name = readName(file, row, kCurveStepColumns[0], row.cells[0]);
        NamedCurves* group = groupNamed(groups, name);
        if (!group) refuseGroup(file, row.line, kCurveStepColumns[0], DataSetCheck::GroupNotInTheSet, name, groups);
        const CurveStep step{readCellNumber(file, row.line, kCurveStepColumns[1], row.cells[1], true),
                             readCellNumber(file, row.line, kCurveStepColumns[2], row.cells[2], true), readStrict(row)};
        if (!group->steps.empty() && !(step.fromB > group->steps.back().fromB))
            refuseDataSetCell(file, row.line, kCurveStepColumns[1], DataSetCheck::StepsNotIncreasing, row.cells[1]);
        group->steps.push_back(step);
    }
}

// Every group has a step; `lineOfGroup` gives its line of curve_groups.csv.
void checkEveryGroupHasSteps(const std::vector<NamedCurves>& groups, const std::map<std::string, int>& lineOfGroup) {
    for (const NamedCurves& group : groups) {
        if (group.steps.empty())
            refuseDataSetCell(kCurveGroupsFile, lineOfGroup.at(group.name), kCurveGroupColumns[0],
                              DataSetCheck::GroupWithoutSteps, group.name);
    }
}

// The cores name groups of the set; the lines are those of cores.csv, a row per core.
void checkCoreGroups(const DataSetFiles& files, const DataSet& set) {
    std::vector<std::string_view> columns;
    for (const CoreColumn& column : coreColumns()) columns.push_back(column.name);
    const std::vector<TableRow> rows = readDataSetTable(files, kCoresFile, columns, nullptr);
    for (std::size_t i = 0; i < set.cores.size() && i < rows.size(); ++i) {
        if (!findCurves(set, set.cores[i].curveGroup))
            refuseGroup(kCoresFile, rows[i].line, "curve_group", unknownGroup(set), set.cores[i].curveGroup,
                        curveGroupsOf(set));
    }
}

std::vector<SteelGrade> readSteelGrades(const DataSetFiles& files, const DataSet& set, const NewDataSetRules* rules) {
    constexpr std::string_view file = kSteelGradesFile;
    std::vector<SteelGrade> grades;
    std::map<std::pair<std::string, double>, int> lineOfGrade;
    for (const TableRow& row : readDataSetTable(files, file, columnsOf(kSteelGradeColumns), rules)) {
        SteelGrade grade{readName(file, row, kSteelGradeColumns[0], row.cells[0]),
                         readCellNumber(file, row.line, kSteelGradeColumns[1], row.cells[1], false),
                         readName(file, row, kSteelGradeColumns[2], row.cells[2])};
        if (!findCurves(set, grade.group))
            refuseGroup(file, row.line, kSteelGradeColumns[2], unknownGroup(set), grade.group, curveGroupsOf(set));
        const auto [at, added] = lineOfGrade.emplace(std::pair(grade.material, grade.thickness), row.line);
        if (!added)
            refuseDataSetCell(file, row.line, kSteelGradeColumns[1], DataSetCheck::RepeatedSteelGrade,
                              std::to_string(at->second));
        grades.push_back(std::move(grade));
    }
    return grades;
}

}  // namespace

void readSteelCurves(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    if (files.contains(std::string(kCurveGroupsFile)) || files.contains(std::string(kCurveStepsFile))) {
        std::map<std::string, int> lineOfGroup;
        std::vector<NamedCurves> groups = readGroups(files, rules, lineOfGroup);
        readSteps(files, rules, groups);
        checkEveryGroupHasSteps(groups, lineOfGroup);
        set.curveGroups = std::move(groups);
    }
    checkCoreGroups(files, set);
    if (files.contains(std::string(kSteelGradesFile))) set.steelGrades = readSteelGrades(files, set, rules);
}

std::string curveGroupsText(const std::vector<NamedCurves>& groups) {
    std::string text = csvRecord({std::begin(kCurveGroupColumns), std::end(kCurveGroupColumns)});
    for (const NamedCurves& group : groups)
        text += csvRecord({group.name, formatDoubleExactly(group.specificIronLoss)});
    return text;
}

std::string curveStepsText(const std::vector<NamedCurves>& groups) {
    std::string text = csvRecord({std::begin(kCurveStepColumns), std::end(kCurveStepColumns)});
    for (const NamedCurves& group : groups) {
        for (const CurveStep& step : group.steps) {
            text += csvRecord({group.name, formatDoubleExactly(step.fromB), formatDoubleExactly(step.force),
                               step.strict ? "1" : "0"});
        }
    }
    return text;
}

std::string steelGradesText(const std::vector<SteelGrade>& grades) {
    std::string text = csvRecord({std::begin(kSteelGradeColumns), std::end(kSteelGradeColumns)});
    for (const SteelGrade& grade : grades)
        text += csvRecord({grade.material, formatDoubleExactly(grade.thickness), grade.group});
    return text;
}

}  // namespace ei
