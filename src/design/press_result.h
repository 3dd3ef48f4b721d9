// What one press of the compute command returns: a finished design, a
// question to answer before it can go on, or a stop. Nothing of it has
// reached the sheet yet; apply_press.h puts a finished press there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "design/press_figures.h"
#include "design/press_words.h"
#include "design/stop_reason.h"
#include "design/winding_window_figures.h"
#include "report/verdict.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"

namespace ei {

// One write of a field: a text as it stands, or a number and the rule by
// which it becomes text when the write is applied or listed.
struct FieldWrite {
    enum class Rule : std::uint8_t { Text, Double, Single };
    FieldId field = 0;
    Rule rule = Rule::Text;
    double value = 0;  // Double and Single (a float's value)
    std::string text;  // Text
};

// One event of the design sheet's surface, in the order the press made them:
// what happened, not its text (press_texts.h makes the line).
struct SurfaceEvent {
    enum class Kind : std::uint8_t {
        VerdictShown,  // the verdict's line
        BuiltInSize,   // a bobbin size before its prompt: the prompt's caption and the size
        FontSize,      // the size of later lines
    };
    Kind kind = Kind::VerdictShown;
    Verdict verdict = Verdict::Fits;               // VerdictShown
    PromptKind caption = PromptKind::BobbinWidth;  // BuiltInSize
    double value = 0;                              // BuiltInSize [mm]
    int points = 0;                                // FontSize [pt]
};

enum class QuestionKind : std::uint8_t {
    StackHeight,    // the stack height of a core whose txtH is 0
    BobbinSize,     // a winding size of the bobbin (opt10)
    SectionChoice,  // which winding takes the big section of a 王字 bobbin
};

// The press needs an answer: the prompt asked, and what the press had
// written and drawn before it asked (shown while it asks).
struct PressQuestion {
    QuestionKind kind = QuestionKind::StackHeight;
    Prompt asked{};
    std::vector<FieldWrite> writes{};
    std::vector<SurfaceEvent> surface{};
};

// The press cannot go on: why (the words layer says it to the user, and
// names the field to look at when known), and the writes made before it
// (listed, never applied).
struct PressStop {
    StopReason reason;
    std::vector<FieldWrite> writes;
};

// A press that ran to its verdict ("能绕下", "绕不下" or "温升超过150度计算停止").
struct FinishedPress {
    Verdict verdict = Verdict::Fits;
    PressFigures figures;
    WindingWindowFigures window;
    Module1 module1;  // as the press leaves it
    std::vector<FieldWrite> writes;
    std::vector<SurfaceEvent> surface;
    std::optional<ListingFigures> listing;  // after "能绕下"
    bool printListing = false;              // the listing goes to the printer
    const PressWords* words = nullptr;      // those the press was given; they outlive it
};

using PressResult = std::variant<FinishedPress, PressQuestion, PressStop>;

}  // namespace ei
