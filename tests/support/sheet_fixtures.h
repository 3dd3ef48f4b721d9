// A design sheet with its Module1 and scripted window services, set by field
// name, pressed (questions answered from the script, a finished press
// applied), and read back by name; every field write can be recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_rules.h"
#include "design/apply_press.h"
#include "design/calculation.h"
#include "design/design_calculation.h"
#include "design/press_texts.h"
#include "design/steps.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "sheets/scripted_services.h"
#include "words/press_wording.h"
#include "words/stop_words.h"

namespace ei::testing {

inline constexpr const char* kTestDate = "2026年12月22日";

using FieldTexts = std::vector<std::pair<std::string, std::string>>;

// How a press ended, as the tests read it.
struct CalculationOutcome {
    Verdict verdict = Verdict::Fits;
    std::string message;               // of a stop, as the user is told it
    std::optional<FieldId> field;      // of a stop, when known
    std::vector<std::string> listing;  // after "能绕下"
    WindingWindowFigures window;       // of a finished press
    std::optional<StopReason> stop;    // why the press stopped
};

// One press to its end: each question answered from `services` (whose
// prompts record it), a finished press applied to the sheet. `stopWrites`
// receives the writes a stop made, which never reach the sheet.
inline CalculationOutcome pressSheet(DesignSheet& sheet, Module1& module1, ScriptedServices& services,
                                     std::vector<FieldWrite>* stopWrites = nullptr,
                                     const Catalogue& catalogue = builtInCatalogue()) {
    const PressResult result = pressAnswering(
        {sheet, module1, services.longDate(), &catalogue, &pressWording()},
        [&services](const PressQuestion& q) { return services.answer(questionPrompt(q, pressWording())); });
    if (const auto* stop = std::get_if<PressStop>(&result)) {
        if (stopWrites) *stopWrites = stop->writes;
        return {Verdict::Stopped, stopMessage(stop->reason), stop->reason.field, {}, {}, stop->reason};
    }
    const auto& done = std::get<FinishedPress>(result);
    applyPress(done, sheet, module1, services);
    return {done.verdict, {}, std::nullopt, listingLines(done), done.window, std::nullopt};
}

struct SheetRun {
    explicit SheetRun(std::vector<std::string> given = {}) : services(given, kTestDate), answers(std::move(given)) {}

    FieldId id(std::string_view name) const {
        const auto found = sheet.find(name);
        if (!found) ADD_FAILURE() << "no field " << name;
        return found.value_or(0);
    }

    // A field's text, or for an option name its selection.
    void set(std::string_view name, std::string text) { sheet.setText(id(name), std::move(text)); }
    void select(std::string_view option) {
        const auto group = sheet.groupOfOption(option);
        ASSERT_TRUE(group) << "no option " << option;
        sheet.select(*group, option);
    }
    // Lines as in a sheet file: "name=text", or an option name alone.
    void apply(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) {
            const auto eq = line.find('=');
            if (eq == std::string_view::npos) {
                select(line);
            } else {
                set(line.substr(0, eq), std::string(line.substr(eq + 1)));
            }
        }
    }

    const std::string& text(std::string_view name) const { return sheet.text(id(name)); }
    double number(std::string_view name) const {
        const auto value = parseNumber(text(name));
        if (!value) ADD_FAILURE() << name << " holds no number: '" << text(name) << "'";
        return value.value_or(0);
    }

    // From now on every write is recorded as "name=text", also those of a
    // stopped press, which never reach the sheet.
    void record() {
        writes.clear();
        recording = true;
        sheet.setWriteListener([this](FieldId field, const std::string& t) { noteWrite(field, t); });
    }
    CalculationOutcome press(const Catalogue& catalogue = builtInCatalogue()) {
        std::vector<FieldWrite> stopWrites;
        CalculationOutcome outcome = pressSheet(sheet, module1, services, &stopWrites, catalogue);
        if (recording) {
            for (const FieldWrite& w : stopWrites) noteWrite(w.field, writtenText(w));
        }
        return outcome;
    }
    // A calculation on this sheet for steps run alone, and what its steps
    // wrote and drew since the last show put on the sheet and the surface.
    // Its option groups are read, as the first step reads them.
    Calculation calculation() const {
        Calculation c(sheet, module1, pressWording(), answers, kTestDate);
        readDesignOptions(c);
        return c;
    }
    void show(const Calculation& c) {
        applyWrites({c.writes.begin() + static_cast<std::ptrdiff_t>(shownWrites_), c.writes.end()}, sheet);
        applySurface({c.surface.begin() + static_cast<std::ptrdiff_t>(shownSurface_), c.surface.end()}, c.words,
                     services);
        shownWrites_ = c.writes.size();
        shownSurface_ = c.surface.size();
    }

    // The names of the recorded writes, in order.
    std::vector<std::string> writtenNames() const {
        std::vector<std::string> names;
        for (const std::string& w : writes) names.push_back(w.substr(0, w.find('=')));
        return names;
    }
    int writeCount(std::string_view name) const {
        const auto names = writtenNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // Every field of the sheet with its text, in record order.
    FieldTexts snapshot() const {
        FieldTexts all;
        for (std::size_t i = 0; i < sheet.fields().size(); ++i) {
            const auto field = static_cast<FieldId>(i);
            all.emplace_back(std::string(sheet.fieldSpec(field).name), sheet.text(field));
        }
        return all;
    }

    DesignSheet sheet;
    Module1 module1;
    ScriptedServices services;
    std::vector<std::string> answers;  // for calculation()
    std::vector<std::string> writes;
    bool recording = false;

private:
    std::size_t shownWrites_ = 0;
    std::size_t shownSurface_ = 0;
    void noteWrite(FieldId field, const std::string& text) {
        writes.push_back(std::string(sheet.fieldSpec(field).name) + "=" + text);
    }
};

// What the user is told of a stopped press, for failure notes; empty otherwise.
inline std::string stopText(const CalculationOutcome& outcome) { return outcome.message; }

// Whether a message is written in Chinese (holds at least one CJK character).
inline bool hasChinese(const std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xE4 && lead <= 0xE9) return true;  // U+4E00..U+9FFF in UTF-8
    }
    return false;
}

// The fields two snapshots differ in.
inline std::vector<std::string> differences(const FieldTexts& a, const FieldTexts& b) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) names.push_back(a[i].first + ": '" + a[i].second + "' / '" + b[i].second + "'");
    }
    return names;
}

// Whether a message holds one of the "|"-separated ways of naming a field.
inline bool namesField(const std::string& message, const std::string& alternatives) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = alternatives.find('|', start);
        if (message.find(alternatives.substr(start, end - start)) != std::string::npos) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

inline std::vector<std::string> without(std::vector<std::string> names, const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    return names;
}

// The default sheet pressed once, for comparison.
inline FieldTexts defaultResult() {
    SheetRun run;
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    return run.snapshot();
}

// A text as a test name: every character that is not a letter or a digit
// becomes "_" ("76.2" gives "76_2").
inline std::string testName(std::string_view text) {
    std::string name(text);
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

// The bobbin shape an option of FrameS11 chooses, as a test name.
inline std::string bobbinShapeName(std::string_view option) {
    if (option == "opt8") return "SharedWindow";
    if (option == "opt9") return "BigSmallSections";
    return "EqualSections";
}

// Names a parameterised case by the `name` field of its parameter.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace ei::testing
