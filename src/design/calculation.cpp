#include "design/calculation.h"

#include <cmath>

#include "base/number_rules.h"

namespace ei {

double Calculation::readNumber(FieldId field) const {
    const std::string& text = sheet.text(field);
    const auto value = parseNumber(text);
    if (!value) {
        stop({.check = StopCheck::FieldContent,
              .field = field,
              .complaint = FieldComplaint{field, text, Complaint::NotANumber}});
    }
    return *value;
}

float Calculation::readSingle(FieldId field) const {
    const float value = toSingle(readNumber(field));
    if (std::isinf(value)) {
        stop({.check = StopCheck::FieldContent,
              .field = field,
              .complaint = FieldComplaint{field, sheet.text(field), Complaint::OutOfRange}});
    }
    return value;
}

void Calculation::write(FieldId field, std::string text) {
    writes.push_back({field, FieldWrite::Rule::Text, 0, std::move(text)});
}

void Calculation::writeDouble(FieldId field, double value) {
    requireFinite(value, field);
    writes.emplace_back(field, FieldWrite::Rule::Double, value);  // made in place: no text to move
}

void Calculation::writeSingle(FieldId field, float value) {
    requireFinite(value, field);
    writes.emplace_back(field, FieldWrite::Rule::Single, value);
}

void Calculation::print(std::string line) { surface.push_back({SurfaceEvent::Kind::Line, std::move(line), 0}); }

void Calculation::setSurfaceFontSize(int points) { surface.push_back({SurfaceEvent::Kind::FontSize, {}, points}); }

double Calculation::askNumber(const Prompt& prompt, QuestionKind kind) {
    if (answered_ == answers_.size()) throw QuestionAsked{kind, prompt};
    const std::string& answer = answers_[answered_++];
    const auto value = parseNumber(answer);
    if (!value) {
        const StopCheck check = answer.empty() ? StopCheck::PromptCancelled : StopCheck::AnswerNotANumber;
        stop({.check = check, .prompt = prompt, .answer = answer});
    }
    return *value;
}

void Calculation::stop(StopReason reason) const { throw CalculationStop{std::move(reason)}; }

void Calculation::stop(StopCheck check, std::optional<FieldId> field) const { stop({.check = check, .field = field}); }

void Calculation::requireNonZero(double divisor, StopCheck check, std::optional<FieldId> field) const {
    if (divisor == 0 || !std::isfinite(divisor)) stop(check, field);
}

void Calculation::requireFinite(double value, FieldId field) const {
    if (!std::isfinite(value)) stop(StopCheck::NotFinite, field);
}

}  // namespace ei
