// The working values of one press of the compute command, and the helpers by
// which the steps read the sheet as the press found it and note what they
// write and draw. Nothing reaches the sheet during the press.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "design/halt.h"
#include "design/press_figures.h"
#include "design/press_result.h"
#include "design/press_words.h"
#include "design/stop_reason.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"
#include "sheets/module1.h"

namespace ei {

struct Calculation : PressFigures {
    // `sheet`, `words` and `answers` must outlive the calculation.
    Calculation(const DesignSheet& sheet, const Module1& module1, const PressWords& words,
                std::span<const std::string> answers = {}, std::string date = {},
                const Catalogue& catalogue = builtInCatalogue())
        : sheet(sheet), module1(module1), catalogue(catalogue), words(words), date(std::move(date)), answers_(answers) {
        writes.reserve(128);
    }

    const DesignSheet& sheet;  // as the press found it; only readDesignInputs reads it
    Module1 module1;
    const Catalogue& catalogue;         // every table the steps look up
    const PressWords& words;            // handed on with the result; the steps make no text
    DocumentSettings documents;         // the winding card's, for the layer check of the verdict
    std::string date;                   // the long date a finished design writes
    std::vector<FieldWrite> writes;     // in the order made
    std::vector<SurfaceEvent> surface;  // in the order made

    // Sheet access. A text that is not a usable number reads as 0, and the
    // first such field is kept: the step that reads returns misread().
    double readNumber(FieldId field);
    float readSingle(FieldId field);
    Halt misread() const;
    void write(FieldId field, std::string text);
    // Writes a computed number; a value that is not finite stops the
    // calculation instead of reaching the sheet.
    Halt writeDouble(FieldId field, double value) {
        if (!std::isfinite(value)) return stop(StopCheck::NotFinite, field);
        writes.emplace_back(field, FieldWrite::Rule::Double, value);  // made in place: no text to move
        return {};
    }
    Halt writeSingle(FieldId field, float value) {
        if (!std::isfinite(value)) return stop(StopCheck::NotFinite, field);
        writes.emplace_back(field, FieldWrite::Rule::Single, value);
        return {};
    }
    // A line on the sheet's surface: a verdict, a built-in bobbin size shown
    // before its prompt; and the size of later lines [pt].
    void showVerdict(Verdict verdict);
    void showBuiltInSize(PromptKind caption, double value);
    void setSurfaceFontSize(int points);
    // The next answer given into `answer`, or the question when none is
    // left. A cancelled answer or one that is not a number stops.
    Halt askNumber(const Prompt& prompt, QuestionKind kind, double& answer);

    static Halt stop(StopCheck check, std::optional<FieldId> field = std::nullopt);
    // Stops with `check` when the divisor is 0 or a value is not finite.
    static Halt requireNonZero(double divisor, StopCheck check, std::optional<FieldId> field = std::nullopt) {
        if (divisor == 0 || !std::isfinite(divisor)) return stop(check, field);
        return {};
    }
    // Stops, naming the field, when a computed value is not finite.
    static Halt requireFinite(double value, FieldId field) {
        if (!std::isfinite(value)) return stop(StopCheck::NotFinite, field);
        return {};
    }

private:
    std::span<const std::string> answers_;
    std::size_t answered_ = 0;
    std::optional<StopReason> misread_;  // the first field read that is not a number
};

}  // namespace ei
