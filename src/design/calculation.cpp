#include "design/calculation.h"

#include <cmath>

#include "design/number_rules.h"

namespace ei {

namespace {

std::string quoted(const std::string& text) { return "“" + text + "”"; }

}  // namespace

double Calculation::readNumber(FieldId field) const {
    const std::string& text = sheet.text(field);
    const auto value = parseNumber(text);
    if (!value) {
        stop(std::string(sheet.spec(field).label) + " 的内容 " + quoted(text) + " 不是数字，请输入数字。", field);
    }
    return *value;
}

float Calculation::readSingle(FieldId field) const { return toSingle(readNumber(field)); }

void Calculation::write(FieldId field, std::string text) { sheet.setText(field, std::move(text)); }

void Calculation::writeDouble(FieldId field, double value) {
    requireFinite(value, std::string(sheet.spec(field).label), field);
    write(field, formatDouble(value));
}

void Calculation::writeSingle(FieldId field, float value) {
    requireFinite(value, std::string(sheet.spec(field).label), field);
    write(field, formatSingle(value));
}

double Calculation::askNumber(const std::string& prompt) {
    const std::string answer = services.promptNumber(prompt);
    const auto value = parseNumber(answer);
    if (!value) {
        if (answer.empty()) stop("“" + prompt + "” 没有回答（已取消），计算停止。");
        stop("对 “" + prompt + "” 的回答 " + quoted(answer) + " 不是数字，计算停止。");
    }
    return *value;
}

void Calculation::stop(const std::string& message, std::optional<FieldId> field) const {
    throw CalculationStop(message, field);
}

void Calculation::requireNonZero(double divisor, const std::string& reason, std::optional<FieldId> field) const {
    if (divisor == 0 || !std::isfinite(divisor)) stop(reason, field);
}

void Calculation::requireFinite(double value, const std::string& what, std::optional<FieldId> field) const {
    if (!std::isfinite(value)) stop(what + " 的计算结果不是有限数，请检查输入数据。", field);
}

}  // namespace ei
