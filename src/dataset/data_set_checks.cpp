#include "dataset/data_set_checks.h"

#include <algorithm>
#include <cmath>

#include "base/number_rules.h"

namespace ei {

std::variant<double, DataSetCheck> checkNumber(std::string_view text, bool atLeastZero) {
    if (text.empty()) return DataSetCheck::MissingNumber;
    const std::optional<double> value = parseNumber(std::string(text));
    if (!value || !std::isfinite(*value)) return DataSetCheck::NotANumber;
    if (atLeastZero && *value < 0) return DataSetCheck::Negative;
    if (!atLeastZero && !(*value > 0)) return DataSetCheck::NotPositive;
    return *value;
}

std::variant<std::vector<double>, CellFault> checkStacks(std::string_view text) {
    std::vector<double> heights;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string item(text.substr(start, end - start));
        const auto height = checkNumber(item, false);
        if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&height)) return CellFault{*fault, item};
        if (!heights.empty() && !(std::get<double>(height) > heights.back()))
            return CellFault{DataSetCheck::StacksNotIncreasing, std::string(text)};
        heights.push_back(std::get<double>(height));
        start = end + 1;
    }
    if (heights.empty()) return CellFault{DataSetCheck::MissingNumber, std::string(text)};
    return heights;
}

std::string coreCellText(const CoreColumn& column, const DataCore& core) {
    switch (column.kind) {
        case CoreColumnKind::Stacks: {
            std::string list;
            for (double height : core.stackHeights) list.append(list.empty() ? "" : ";").append(formatDouble(height));
            return list;
        }
        case CoreColumnKind::Prompt:
            return core.stackPrompt;
        case CoreColumnKind::CurveGroup:
            return core.curveGroup;
        default: {
            DataCore values = core;
            const double number = column.number(values);
            // An empty small depth: as deep as the big section.
            if (column.kind == CoreColumnKind::SmallDepth && !(number > 0)) return {};
            return formatDouble(number);
        }
    }
}

std::optional<CellFault> setCoreCell(const CoreColumn& column, DataCore& core, std::string_view text) {
    switch (column.kind) {
        case CoreColumnKind::Stacks: {
            auto heights = checkStacks(text);
            if (const CellFault* fault = std::get_if<CellFault>(&heights)) return *fault;
            core.stackHeights = std::move(std::get<std::vector<double>>(heights));
            break;
        }
        case CoreColumnKind::Prompt:
            core.stackPrompt = text;
            break;
        case CoreColumnKind::CurveGroup:
            if (!findCurveGroup(text)) return CellFault{DataSetCheck::UnknownCurveGroup, std::string(text)};
            core.curveGroup = text;
            break;
        case CoreColumnKind::SmallDepth:
            if (text.empty()) {
                column.number(core) = 0;
                break;
            }
            [[fallthrough]];
        default: {
            const auto number = checkNumber(text, false);
            if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&number))
                return CellFault{*fault, std::string(text)};
            column.number(core) = std::get<double>(number);
        }
    }
    core.core.dimensions.overallWidth = core.core.size;
    core.bobbin.size = core.core.size;
    return std::nullopt;
}

std::optional<ShapeFault> checkShape(const DataCore& core) {
    const CoreDimensions& d = core.core.dimensions;
    if (d.tongueWidth + 2 * d.windowWidth > core.core.size)
        return ShapeFault{DataSetCheck::TongueAndWindows, "tongue_width"};
    if (!(d.windowHeight < d.overallHeight)) return ShapeFault{DataSetCheck::WindowNotLower, "window_height"};
    DataCore values = core;
    for (const CoreColumn& column : coreColumns()) {
        if (column.kind == CoreColumnKind::SectionWidth && column.number(values) > d.windowHeight)
            return ShapeFault{DataSetCheck::SectionTooWide, column.name};
        const bool depth = column.kind == CoreColumnKind::SectionDepth || column.kind == CoreColumnKind::SmallDepth;
        if (depth && column.number(values) > d.windowWidth)
            return ShapeFault{DataSetCheck::SectionTooDeep, column.name};
    }
    return std::nullopt;
}

bool isRepeatedSize(std::span<const double> earlier, double size) {
    for (double seen : earlier) {
        if (sameSingle(toSingle(size), seen)) return true;
    }
    return false;
}

}  // namespace ei
