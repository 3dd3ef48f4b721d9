// The data set's rules for the press, each a switch that is off in
// 出厂资料, so that 出厂资料 designs as the sheet's own rules do.
#pragma once

#include <string_view>

namespace ei {

struct DesignRules {
    // The overall diameter of 导线牌号's grade stands for the sheet's
    // insulated-diameter table wherever the press uses it: fill, build, mean
    // turn, and so resistance, copper loss and rise.
    bool fillByGrade = false;
    // A design that fits by area but whose layers the winding card cannot lay
    // within the build limit ends "绕不下".
    bool verdictByLayers = false;

    bool operator==(const DesignRules&) const = default;
};

// A rule's key in design_rules.csv and its switch.
struct DesignRuleKey {
    std::string_view key;
    bool DesignRules::*value;
};

inline constexpr DesignRuleKey kDesignRuleKeys[] = {
    {"fill_by_grade", &DesignRules::fillByGrade},
    {"verdict_by_layers", &DesignRules::verdictByLayers},
};

}  // namespace ei
