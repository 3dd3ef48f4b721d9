#include "design/calculation.h"

#include <cmath>

#include "base/number_rules.h"

namespace ei {

double Calculation::readNumber(FieldId field) {
    const std::string& text = sheet.text(field);
    const auto value = parseNumber(text);
    if (!value) {
        if (!misread_) {
            misread_ = StopReason{.check = StopCheck::FieldContent,
                                  .field = field,
                                  .complaint = FieldComplaint{field, text, Complaint::NotANumber}};
        }
        return 0;
    }
    return *value;
}

float Calculation::readSingle(FieldId field) {
    const float value = toSingle(readNumber(field));
    if (std::isinf(value) && !misread_) {
        misread_ = StopReason{.check = StopCheck::FieldContent,
                              .field = field,
                              .complaint = FieldComplaint{field, sheet.text(field), Complaint::OutOfRange}};
    }
    return value;
}

Halt Calculation::misread() const { return misread_ ? Halt(*misread_) : Halt(); }

void Calculation::write(FieldId field, std::string text) {
    writes.push_back({field, FieldWrite::Rule::Text, 0, std::move(text)});
}

void Calculation::showVerdict(Verdict verdict) {
    surface.push_back({.kind = SurfaceEvent::Kind::VerdictShown, .verdict = verdict});
}

void Calculation::showBuiltInSize(PromptKind caption, double value) {
    surface.push_back({.kind = SurfaceEvent::Kind::BuiltInSize, .caption = caption, .value = value});
}

void Calculation::setSurfaceFontSize(int points) {
    surface.push_back({.kind = SurfaceEvent::Kind::FontSize, .points = points});
}

Halt Calculation::askNumber(const Prompt& prompt, QuestionKind kind, double& answer) {
    if (answered_ == answers_.size()) return Question{kind, prompt};
    const std::string& given = answers_[answered_++];
    const auto value = parseNumber(given);
    if (!value) {
        const StopCheck check = given.empty() ? StopCheck::PromptCancelled : StopCheck::AnswerNotANumber;
        return StopReason{.check = check, .prompt = prompt, .answer = given};
    }
    answer = *value;
    return {};
}

Halt Calculation::stop(StopCheck check, std::optional<FieldId> field) {
    return StopReason{.check = check, .field = field};
}

}  // namespace ei
