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

std::variant<double, DataSetCheck> checkSingleNumber(std::string_view text) {
    const auto number = checkNumber(text, false);
    if (const double* value = std::get_if<double>(&number)) {
        const float single = toSingle(*value);
        if (!std::isfinite(single) || !(single > 0)) return DataSetCheck::BeyondSingle;
    }
    return number;
}

std::variant<std::vector<double>, CellFault> checkStacks(std::string_view text) {
    std::vector<double> heights;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string item(text.substr(start, end - start));
        const auto height = checkSingleNumber(item);
        if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&height)) return CellFault{*fault, item};
        if (!heights.empty() && !(std::get<double>(height) > heights.back()))
            return CellFault{DataSetCheck::StacksNotIncreasing, std::string(text)};
        heights.push_back(std::get<double>(height));
        start = end + 1;
    }
    if (heights.empty()) return CellFault{DataSetCheck::MissingNumber, std::string(text)};
    return heights;
}

std::string stackHeightsText(std::span<const double> heights) {
    std::string list;
    for (double height : heights) list.append(list.empty() ? "" : ";").append(formatDoubleExactly(height));
    return list;
}

std::string coreCellText(const CoreColumn& column, const DataCore& core) {
    switch (column.kind) {
        case CoreColumnKind::Stacks:
            return stackHeightsText(core.stackHeights);
        case CoreColumnKind::Prompt:
            return core.stackPrompt;
        case CoreColumnKind::CurveGroup:
            return core.curveGroup;
        default: {
            DataCore values = core;
            const double number = column.number(values);
            // An empty small depth: as deep as the big section.
            if (column.kind == CoreColumnKind::SmallDepth && !(number > 0)) return {};
            return formatDoubleExactly(number);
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
            // Whether the set has the group is checked with the set's groups.
            if (text.empty()) return CellFault{DataSetCheck::UnknownCurveGroup, std::string(text)};
            core.curveGroup = text;
            break;
        case CoreColumnKind::SmallDepth:
            if (text.empty()) {
                column.number(core) = 0;
                break;
            }
            [[fallthrough]];
        default: {
            const auto number =
                column.kind == CoreColumnKind::Size ? checkSingleNumber(text) : checkNumber(text, false);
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

std::string trimmedName(std::string_view name) {
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    constexpr std::string_view kAsciiSpaces = " \t\v\f";
    for (;;) {
        if (name.starts_with(kIdeographicSpace)) name.remove_prefix(kIdeographicSpace.size());
        else if (!name.empty() && kAsciiSpaces.find(name.front()) != std::string_view::npos) name.remove_prefix(1);
        else if (name.ends_with(kIdeographicSpace)) name.remove_suffix(kIdeographicSpace.size());
        else if (!name.empty() && kAsciiSpaces.find(name.back()) != std::string_view::npos) name.remove_suffix(1);
        else return std::string(name);
    }
}

bool isDateOrEmpty(std::string_view text) {
    if (text.empty()) return true;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int parts[3] = {};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < lengths[i]; ++k) {
            const char c = text[starts[i] + k];
            if (c < '0' || c > '9') return false;
            parts[i] = parts[i] * 10 + (c - '0');
        }
    }
    const int year = parts[0], month = parts[1], day = parts[2];
    if (month < 1 || month > 12 || day < 1) return false;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool isRepeatedSize(std::span<const double> earlier, double size) {
    for (double seen : earlier) {
        if (sameSingle(toSingle(size), seen)) return true;
    }
    return false;
}

}  // namespace ei
