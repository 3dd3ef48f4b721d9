// What a step of the press hands back to the driver: nothing when the press
// goes on to its next step; else the stop, the question it must have
// answered first, or the verdict that ends the passes.
#pragma once

#include <memory>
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
    Halt(StopReason stop) : end_(std::make_unique<End>(std::move(stop))) {}
    Halt(Question question) : end_(std::make_unique<End>(std::move(question))) {}
    Halt(Verdict verdict) : end_(std::make_unique<End>(verdict)) {}

    // True when the press does not go on to its next step.
    explicit operator bool() const { return end_ != nullptr; }

    const StopReason* stop() const { return end_ ? std::get_if<StopReason>(end_.get()) : nullptr; }
    const Question* question() const { return end_ ? std::get_if<Question>(end_.get()) : nullptr; }
    const Verdict* verdict() const { return end_ ? std::get_if<Verdict>(end_.get()) : nullptr; }

private:
    // Held apart: a step hands back "go on" a hundred times a press, and
    // that should cost no more than an empty pointer.
    using End = std::variant<StopReason, Question, Verdict>;
    std::unique_ptr<End> end_;
};

}  // namespace ei
