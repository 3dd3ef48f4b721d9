// The compute command of the design sheet: one complete design of the
// transformer the sheet describes, as a value. The press reads the sheet as
// captured, never writes it; apply_press.h puts a finished press on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "design/press_result.h"
#include "design/press_words.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"
#include "sheets/module1.h"

namespace ei {

// What a press starts from: every rerun of the same press (with more
// answers) starts from the same inputs. The sheet is read where it stands,
// not copied; it must hold the same texts until the press has returned.
struct PressInputs {
    const DesignSheet& sheet;
    Module1 module1;
    std::string date;                                  // the long date a finished design writes
    const Catalogue* catalogue = &builtInCatalogue();  // every table the steps look up
    // The verdict lines, prompt texts and listing the press shows; the caller
    // gives them (the words layer is above the press). Must be set, and
    // outlive the finished press, which makes its listing with them.
    const PressWords* words = nullptr;
    // The order's winding card settings, which lay the layers when the
    // catalogue makes them part of the verdict; none: the defaults.
    const DocumentSettings* documents = nullptr;
};

// Runs one press with the answers given so far (raw texts; empty means
// cancelled): reads the sheet, settles core and bobbin, runs three or four
// passes. Returns the finished design, the next question, or a stop.
PressResult pressDesign(const PressInputs& inputs, const std::vector<std::string>& answers);

// Answers a question; the answer is a raw text, empty when cancelled.
using AnswerQuestion = std::function<std::string(const PressQuestion&)>;
// Reruns the press with one answer more for each question until it finishes
// or stops; the result is never a question.
PressResult pressAnswering(const PressInputs& inputs, const AnswerQuestion& answer);

}  // namespace ei
