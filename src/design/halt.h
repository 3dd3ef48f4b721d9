// What a step of the press hands back to the driver: nothing when the press
// goes on to its next step; else the stop, the question it must have
// answered first, or the verdict that ends the passes.
#pragma once

#include <utility>
#include <variant>

#include "design/press_result.h"
#include "design/stop_reason.h"
#include "report/verdict.h"

namespace ei {

// A question the press needs answered before it can go on.
struct Question {
    QuestionKind kind = QuestionKind::StackHeight;
    Prompt prompt;
};

class [[nodiscard]] Halt {
public:
    Halt() = default;  // the press goes on
    Halt(StopReason stop) : end_(std::move(stop)) {}
    Halt(Question question) : end_(std::move(question)) {}
    Halt(Verdict verdict) : end_(verdict) {}

    // True when the press does not go on to its next step.
    explicit operator bool() const { return !std::holds_alternative<std::monostate>(end_); }

    const StopReason* stop() const { return std::get_if<StopReason>(&end_); }
    const Question* question() const { return std::get_if<Question>(&end_); }
    const Verdict* verdict() const { return std::get_if<Verdict>(&end_); }

private:
    std::variant<std::monostate, StopReason, Question, Verdict> end_;
};

}  // namespace ei
