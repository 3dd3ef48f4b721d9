#include "design/calculation.h"

#include <cmath>

#include "base/number_rules.h"
#include "sheets/field_message.h"

namespace ei {

double Calculation::readNumber(FieldId field) const {
    const std::string& text = sheet.text(field);
    const auto value = parseNumber(text);
    if (!value) {
        stop(notANumberMessage(sheet, field), field);
    }
    return *value;
}

float Calculation::readSingle(FieldId field) const {
    const float value = toSingle(readNumber(field));
    if (std::isinf(value)) {
        stop(fieldContentMessage(sheet, field, "超出数值范围，请输入合理的数字。"), field);
    }
    return value;
}

void Calculation::write(FieldId field, std::string text) {
    writes.push_back({field, FieldWrite::Rule::Text, 0, std::move(text)});
}

void Calculation::writeDouble(FieldId field, double value) {
    requireFinite(value, field);
    writes.push_back({field, FieldWrite::Rule::Double, value, {}});
}

void Calculation::writeSingle(FieldId field, float value) {
    requireFinite(value, field);
    writes.push_back({field, FieldWrite::Rule::Single, value, {}});
}

void Calculation::print(std::string line) { surface.push_back({SurfaceEvent::Kind::Line, std::move(line), 0}); }

void Calculation::setSurfaceFontSize(int points) { surface.push_back({SurfaceEvent::Kind::FontSize, {}, points}); }

double Calculation::askNumber(const std::string& prompt, QuestionKind kind) {
    if (answered_ == answers_.size()) throw QuestionAsked{kind, prompt};
    const std::string& answer = answers_[answered_++];
    const auto value = parseNumber(answer);
    if (!value) {
        if (answer.empty()) stop(quoted(prompt) + " 没有回答（已取消），计算停止。");
        stop("对 " + quoted(prompt) + " 的回答 " + quoted(answer) + " 不是数字，计算停止。");
    }
    return *value;
}

void Calculation::stop(const std::string& message, std::optional<FieldId> field) const {
    throw CalculationStop(message, field);
}

void Calculation::requireNonZero(double divisor, std::string_view reason, std::optional<FieldId> field) const {
    if (divisor == 0 || !std::isfinite(divisor)) stop(std::string(reason), field);
}

void Calculation::requireFinite(double value, FieldId field) const {
    if (!std::isfinite(value)) {
        stop(std::string(sheet.fieldSpec(field).label) + " 的计算结果不是有限数，请检查输入数据。", field);
    }
}

}  // namespace ei
