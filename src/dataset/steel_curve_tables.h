// The steel of a data set: its curve groups (curve_groups.csv with the
// specific iron loss, curve_steps.csv with the magnetising force over flux
// density) and the map from the sheet's 铁心材料 × 心片厚度 to a group
// (steel_grades.csv). A set without the curve files has 出厂资料's groups,
// one without steel_grades.csv an empty map.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataset/data_set_csv.h"

namespace ei {

inline constexpr std::string_view kCurveGroupsFile = "curve_groups.csv";
inline constexpr std::string_view kCurveStepsFile = "curve_steps.csv";
inline constexpr std::string_view kSteelGradesFile = "steel_grades.csv";
inline constexpr std::string_view kCurveGroupColumns[] = {"group", "specific_iron_loss"};
inline constexpr std::string_view kCurveStepColumns[] = {"group", "from_b", "force", "strict"};
inline constexpr std::string_view kSteelGradeColumns[] = {"material", "thickness", "group"};

// Reads the files the set has and checks that every group the cores and the
// steel grades name exists; `set.cores` is read before.
void readSteelCurves(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules);

// The files' texts, every number reading back to the same value.
std::string curveGroupsText(const std::vector<NamedCurves>& groups);
std::string curveStepsText(const std::vector<NamedCurves>& groups);
std::string steelGradesText(const std::vector<SteelGrade>& grades);

}  // namespace ei
