// Enamelled round copper wire by grade: the largest overall diameter of each
// nominal bare diameter, grade 1 (thin enamel) and grade 2 (thick enamel), as
// the published table of IEC 60317-0-1 gives them for the R20 sizes (GB/T
// 6109.1 takes the same table). The names of 导线牌号 map to a grade.
// All diameters in mm.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ei {

struct GradedDiameterRow {
    double bare;    // nominal bare diameter
    double grade1;  // largest overall diameter, grade 1
    double grade2;  // largest overall diameter, grade 2
};

// clang-format off
inline constexpr GradedDiameterRow kGradedDiameters[] = {
    // bare  grade 1 grade 2
    {0.045, 0.055, 0.061},
    {0.050, 0.060, 0.066},
    {0.056, 0.067, 0.074},
    {0.063, 0.076, 0.083},
    {0.071, 0.084, 0.091},
    {0.080, 0.094, 0.101},
    {0.090, 0.105, 0.113},
    {0.100, 0.117, 0.125},
    {0.112, 0.130, 0.139},
    {0.125, 0.144, 0.154},
    {0.140, 0.160, 0.171},
    {0.160, 0.182, 0.194},
    {0.180, 0.204, 0.217},
    {0.200, 0.226, 0.239},
    {0.224, 0.252, 0.266},
    {0.250, 0.281, 0.297},
    {0.280, 0.312, 0.329},
    {0.315, 0.349, 0.367},
    {0.355, 0.392, 0.411},
    {0.400, 0.439, 0.459},
    {0.450, 0.491, 0.513},
    {0.500, 0.544, 0.566},
    {0.560, 0.606, 0.630},
    {0.630, 0.679, 0.704},
    {0.710, 0.762, 0.789},
    {0.800, 0.855, 0.884},
    {0.900, 0.959, 0.989},
    {1.000, 1.062, 1.094},
    {1.120, 1.184, 1.217},
    {1.250, 1.316, 1.349},
    {1.400, 1.468, 1.502},
    {1.600, 1.670, 1.706},
    {1.800, 1.872, 1.909},
    {2.000, 2.074, 2.112},
    {2.240, 2.316, 2.355},
    {2.500, 2.578, 2.618},
};
// clang-format on

struct GradeName {
    std::string_view name;  // as 导线牌号 lists it
    int grade;              // 1 or 2
};

// clang-format off
inline constexpr GradeName kGradeNames[] = {
    // name  grade
    {"QZ-1", 1}, {"QZ-2", 2}, {"QA-1", 1}, {"QA-2", 2},
    {"PEW",  1}, {"PEW2", 2}, {"UEW",  1}, {"UEW2", 2},
};
// clang-format on

// One row of a grade's table: a nominal bare diameter and its largest overall diameter.
struct EnamelGradeRow {
    std::string grade;
    double bare = 0;     // [mm]
    double overall = 0;  // [mm]

    bool operator==(const EnamelGradeRow&) const = default;
};

// The built-in grades, each name of kGradeNames with the rows of its grade.
std::vector<EnamelGradeRow> builtInEnamelGrades();

// A grade as it is matched: without the spaces around it, ASCII letters in
// upper case.
std::string gradeKey(std::string_view grade);

// The overall diameter of `grade` for a bare diameter held in single
// precision: the row of the smallest nominal bare diameter not below it, so
// a diameter between two sizes takes the next size up. None when the grade
// has no rows or the diameter is above its largest size. Reads the rows one
// by one, the first of the grade that the diameter reaches.
std::optional<double> gradeOverallDiameter(std::span<const EnamelGradeRow> rows, std::string_view grade,
                                           float bareDiameter);

// The rows of the grades, fixed once made, with each grade's rows (as it is
// matched) gathered in their order: a look-up finds its grade once and
// halves the grade's rows where their diameters rise.
class GradeTable {
public:
    GradeTable() = default;
    explicit GradeTable(std::vector<EnamelGradeRow> rows);
    GradeTable& operator=(std::vector<EnamelGradeRow> rows) { return *this = GradeTable(std::move(rows)); }

    std::span<const EnamelGradeRow> rows() const { return rows_; }

private:
    friend std::optional<double> gradeOverallDiameter(const GradeTable& table, std::string_view grade,
                                                      float bareDiameter);
    struct Grade {
        std::string key;              // as gradeKey writes it
        std::vector<float> bounds;    // the rows' bare diameters in single precision
        std::vector<double> overall;  // their overall diameters
        bool rising = true;           // no bound NaN or below the one before
    };
    std::vector<EnamelGradeRow> rows_;
    std::vector<Grade> grades_;
};

// As the rows' look-up above, with the same answer for every grade and diameter.
std::optional<double> gradeOverallDiameter(const GradeTable& table, std::string_view grade, float bareDiameter);

}  // namespace ei
