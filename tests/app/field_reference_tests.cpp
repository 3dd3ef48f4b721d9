// The reference of the sheets' fields: every field once per sheet that has
// it, every option of a group written as a file writes it, and the unit of
// a caption only where the caption names one.
#include <gtest/gtest.h>

#include <string>

#include "app/field_reference.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"

namespace ei {
namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(FieldReference, ListsEveryFieldOncePerSheetAndEveryOption) {
    const std::string readme = fieldsReadme(), man = fieldsManPage();
    for (std::span<const FieldSpec> table :
         {std::span<const FieldSpec>(kDesignFields), std::span<const FieldSpec>(kCostFields)}) {
        for (const FieldSpec& field : table) {
            const std::string name(field.name);
            const std::size_t sheets = (DesignSheet().find(name) ? 1u : 0u) + (CostSheet().find(name) ? 1u : 0u);
            EXPECT_EQ(count(readme, "| `" + name + "` |"), sheets) << name;
            EXPECT_EQ(count(man, ".B " + name + "\n"), sheets) << name;
            if (field.kind != FieldKind::OptionGroup) continue;
            for (std::string_view option : field.items)
                EXPECT_EQ(count(readme, "`" + name + "=" + std::string(option) + "`"), 1u) << option;
        }
    }
}

struct UnitCase {
    const char* name;
    const char* caption;
    const char* unit;
};

class CaptionUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(CaptionUnit, IsTheUnitInTheLastBrackets) { EXPECT_EQ(captionUnit(GetParam().caption), GetParam().unit); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Captions, CaptionUnit, ::testing::Values(
    UnitCase{"Millimetres",      "P1 线径(mm)",        "mm"},
    UnitCase{"PricePerKilogram", "P1 铜线单价(元/Kg)", "元/Kg"},
    UnitCase{"Percent",          "调整率%",            "%"},
    UnitCase{"WideBrackets",     "S1 电压（V）",       "V"},
    UnitCase{"NoUnitInBrackets", "铁心材料H（Z）",     ""},
    UnitCase{"NoBrackets",       "定货单位",           ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace ei
