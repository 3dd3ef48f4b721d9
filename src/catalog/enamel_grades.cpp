#include "catalog/enamel_grades.h"

#include <algorithm>

#include "base/number_rules.h"

namespace ei {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view trimmed(std::string_view grade) {
    for (;;) {
        if (!grade.empty() && isSpace(grade.front())) grade.remove_prefix(1);
        else if (grade.starts_with(kIdeographicSpace)) grade.remove_prefix(kIdeographicSpace.size());
        else if (!grade.empty() && isSpace(grade.back())) grade.remove_suffix(1);
        else if (grade.ends_with(kIdeographicSpace)) grade.remove_suffix(kIdeographicSpace.size());
        else return grade;
    }
}

// Whether a row's grade is `key` once matched; without making a string, as
// the press looks a grade up for every winding of every pass.
bool matches(std::string_view grade, std::string_view key) {
    grade = trimmed(grade);
    if (grade.size() != key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (upper(grade[i]) != key[i]) return false;
    }
    return true;
}

}  // namespace

std::vector<EnamelGradeRow> builtInEnamelGrades() {
    std::vector<EnamelGradeRow> rows;
    for (const GradeName& name : kGradeNames) {
        for (const GradedDiameterRow& row : kGradedDiameters)
            rows.push_back({std::string(name.name), row.bare, name.grade == 1 ? row.grade1 : row.grade2});
    }
    return rows;
}

std::string gradeKey(std::string_view grade) {
    std::string key(trimmed(grade));
    for (char& c : key) c = upper(c);
    return key;
}

std::optional<double> gradeOverallDiameter(std::span<const EnamelGradeRow> rows, std::string_view grade,
                                           float bareDiameter) {
    const std::string key = gradeKey(grade);
    if (key.empty()) return std::nullopt;
    // A grade's rows rise in bare diameter (the data set's reader checks it).
    for (const EnamelGradeRow& row : rows) {
        if (bareDiameter <= toSingle(row.bare) && matches(row.grade, key)) return row.overall;
    }
    return std::nullopt;
}

}  // namespace ei

namespace ei {

GradeTable::GradeTable(std::vector<EnamelGradeRow> rows) : rows_(std::move(rows)) {
    for (const EnamelGradeRow& row : rows_) {
        const std::string key = gradeKey(row.grade);
        auto grade = std::find_if(grades_.begin(), grades_.end(), [&key](const Grade& g) { return g.key == key; });
        if (grade == grades_.end()) grade = grades_.insert(grades_.end(), Grade{key, {}, {}, true});
        const float bound = toSingle(row.bare);
        if (bound != bound || (!grade->bounds.empty() && !(grade->bounds.back() <= bound))) grade->rising = false;
        grade->bounds.push_back(bound);
        grade->overall.push_back(row.overall);
    }
}

std::optional<double> gradeOverallDiameter(const GradeTable& table, std::string_view grade, float bareDiameter) {
    const std::string key = gradeKey(grade);
    if (key.empty()) return std::nullopt;
    const auto found = std::find_if(table.grades_.begin(), table.grades_.end(),
                                    [&key](const GradeTable::Grade& g) { return g.key == key; });
    if (found == table.grades_.end()) return std::nullopt;
    const std::vector<float>& bounds = found->bounds;
    // The first row the diameter reaches; rising bounds put the rows below
    // it first (a NaN is below none of them).
    const auto reaches = [bareDiameter](float bound) { return bareDiameter <= bound; };
    const auto row = found->rising
                         ? std::partition_point(bounds.begin(), bounds.end(), [&](float b) { return !reaches(b); })
                         : std::find_if(bounds.begin(), bounds.end(), reaches);
    if (row == bounds.end()) return std::nullopt;
    return found->overall[static_cast<std::size_t>(row - bounds.begin())];
}

}  // namespace ei
