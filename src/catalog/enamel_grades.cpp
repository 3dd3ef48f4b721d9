#include "catalog/enamel_grades.h"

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
