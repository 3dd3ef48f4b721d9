// Random sheets with fixed seeds: valid designs over the whole range, and the
// same designs with one input, prompt answer or price spoiled. Every press must
// end in one verdict or a clear stop, write only finite numbers, keep Module1
// finite, and when it stops leave sheet, Module1 and surface as they were; an
// input refused is named and nothing is written; a design that fits has
// windings that can be wound and keeps its core, turns, strands and wires on
// a second press.
// A failing sheet is shrunk to the few entries that still fail, and printed
// as a sheet file with its answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "design/design_calculation.h"
#include "sheets/cost_sheet.h"
#include "support/sheet_fixtures.h"
#include "words/field_words.h"
#include "words/verdict_words.h"

namespace ei::testing {
namespace {

// One generated case: field texts and option names in the order applied,
// and the answers given to prompts, by the start of the prompt's text.
struct RandomCase {
    std::vector<std::pair<std::string, std::string>> entries;  // name, text ("" name unused)
    std::vector<std::string> options;
    std::map<std::string, std::string> answers;               // prompt → answer; missing: a plausible one
    std::vector<std::pair<std::string, std::string>> prices;  // cost sheet fields
    std::string badField;                                     // the entry spoiled, if any
    std::string badPrompt;                                    // the prompt spoiled, if any

    std::string describe() const {
        std::string out;
        for (const auto& [name, text] : entries) out += name + "=" + text + "\n";
        for (const std::string& o : options) out += o + "\n";
        for (const auto& [prompt, answer] : answers) out += "# answer “" + prompt + "” = “" + answer + "”\n";
        for (const auto& [name, text] : prices) out += "# cost sheet " + name + "=" + text + "\n";
        return out;
    }
};

// Answers every question: the case's answer for a prompt that starts with
// its key, else a plausible one (a stack height, the bobbin's own size shown
// before the question). Answers given are kept, so a second press gets the same.
class Answering {
public:
    explicit Answering(std::map<std::string, std::string>& answers) : answers_(answers) {}

    std::string operator()(const PressQuestion& question) {
        const std::string prompt = questionPrompt(question, pressWording());
        for (const auto& [key, answer] : answers_) {
            if (prompt.rfind(key, 0) == 0) return answer;
        }
        std::string answer = "0";
        if (prompt.find("迭厚") != std::string::npos) {
            answer = "25";
        } else if (prompt.find("胶芯") != std::string::npos) {
            // The built-in size was shown as "caption value" on the surface.
            for (auto e = question.surface.rbegin(); e != question.surface.rend(); ++e) {
                const std::string line = surfaceLine(*e, pressWording());
                if (line.rfind(prompt, 0) == 0) {
                    answer = line.substr(prompt.size());
                    break;
                }
            }
        }
        answers_[prompt] = answer;
        return answer;
    }

private:
    std::map<std::string, std::string>& answers_;
};

using Rng = std::mt19937_64;

double uniform(Rng& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
int pick(Rng& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
bool chance(Rng& rng, double p) { return uniform(rng, 0, 1) < p; }
template <typename T, std::size_t N>
const T& pickOf(Rng& rng, const T (&items)[N]) {
    return items[pick(rng, static_cast<int>(N))];
}

// A number as a user types it: a few significant digits.
std::string typed(double value, int digits = 4) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

constexpr const char* kCoreSizes[] = {"28", "35",   "41",   "48", "54",  "57",  "60",
                                      "66", "76.2", "85.8", "96", "105", "114", "133.2"};
constexpr const char* kPrimaryVoltages[] = {"100", "110", "115", "120", "127", "200", "220", "230", "240"};
constexpr const char* kDiameters[] = {"0.06", "0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5",
                                      "0.6",  "0.7", "0.8",  "0.9", "1",    "1.2", "1.5",  "1.8", "2",    "2.5"};

constexpr const char* kWindingStrands[] = {"txtNpp", "txtNaa", "txtNbb", "txtNcc",
                                           "txtNdd", "txtNee", "txtNff", "txtNgg"};
constexpr const char* kWindingDiameters[] = {"txtd10", "txtd20", "txtd30", "txtd40",
                                             "txtd50", "txtd60", "txtd80", "txtd90"};
constexpr const char* kVoltages[] = {"cboU2", "cboU3", "cboU4", "cboU5", "cboU6", "cboU7", "cboU8"};
constexpr const char* kCurrents[] = {"cboI2", "cboI3", "cboI4", "cboI5", "cboI6", "cboI11", "cboI12"};

// The number inputs where a negative number is refused.
std::vector<std::string> neverNegativeInputs() {
    std::vector<std::string> names = {"cboU1", "cboE5", "cboF1", "txtB", "txtW1", "txtd00", "txtH", "TxtEI"};
    for (const char* n : kVoltages) names.push_back(n);
    for (const char* n : kCurrents) names.push_back(n);
    for (const char* n : kWindingStrands) names.push_back(n);
    return names;
}

// How a refusal names its field: by the field's label, or by the words of
// the older stops that refuse a number not above 0 (or a size not listed).
std::string refusalNames(const DesignSheet& sheet, const std::string& name) {
    static const std::map<std::string, std::string> older = {{"cboU1", "初级电压"},  {"txtH", "迭厚"},
                                                             {"txtB", "磁通密度"},   {"txtW1", "初级匝数"},
                                                             {"txtd00", "最大线径"}, {"cboF1", "频率"}};
    const std::string label(sheet.fieldSpec(*sheet.find(name)).label);
    const auto o = older.find(name);
    return o == older.end() ? label : label + "|" + o->second;
}

// Every field that a press reads as a number.
std::vector<std::string> numberInputs() {
    std::vector<std::string> names = neverNegativeInputs();
    for (const char* n : kWindingDiameters) names.push_back(n);
    return names;
}

// A design an engineer could ask for: 0.1 W to 500 W, one to seven
// secondaries, every option, core and wires sometimes typed.
RandomCase randomDesign(Rng& rng) {
    RandomCase c;
    auto set = [&c](std::string name, std::string text) { c.entries.emplace_back(std::move(name), std::move(text)); };

    set("cboU1", chance(rng, 0.7) ? pickOf(rng, kPrimaryVoltages) : typed(uniform(rng, 24, 440)));
    const int secondaries = 1 + pick(rng, 7);
    const double power = std::exp(uniform(rng, std::log(0.1), std::log(500.0)));
    std::vector<double> share(secondaries);
    for (double& s : share) s = uniform(rng, 0.2, 1);
    double total = 0;
    for (double s : share) total += s;
    for (int k = 0; k < secondaries; ++k) {
        const double voltage = chance(rng, 0.5) ? std::round(uniform(rng, 3, 48)) : uniform(rng, 1.5, 250);
        const double current = power * share[k] / total / voltage * 0.999;
        set(kVoltages[k], typed(voltage, 3));
        set(kCurrents[k], typed(current, 3));
    }
    if (chance(rng, 0.3)) set("cboE5", chance(rng, 0.5) ? "10" : typed(uniform(rng, 3, 40), 3));
    if (chance(rng, 0.3)) set("cboF1", chance(rng, 0.5) ? "60" : typed(uniform(rng, 40, 400), 3));

    if (chance(rng, 0.5)) {
        set("TxtEI", pickOf(rng, kCoreSizes));
        set("txtH", chance(rng, 0.3) ? "0" : typed(uniform(rng, 8, 90), 3));
        if (chance(rng, 0.5)) set("txtB", typed(uniform(rng, 0.6, 1.7), 3));
        if (chance(rng, 0.2)) c.answers["输入铁芯迭厚"] = typed(uniform(rng, 8, 90), 3);
    }
    if (chance(rng, 0.2)) set("txtW1", typed(std::round(uniform(rng, 50, 6000)), 5));
    if (chance(rng, 0.2)) set("txtd00", typed(uniform(rng, 0.3, 2.5), 3));
    for (int w = 0; w <= secondaries; ++w) {
        if (chance(rng, 0.15)) set(kWindingDiameters[w], pickOf(rng, kDiameters));
        if (chance(rng, 0.15)) set(kWindingStrands[w], std::to_string(1 + pick(rng, 4)));
    }

    constexpr const char* material[] = {"opt14", "opt15", "opt16"};
    constexpr const char* method[] = {"Opt5", "Opt6"};
    constexpr const char* structure[] = {"Opt21", "Opt22"};
    constexpr const char* listing[] = {"opt12", "opt13"};
    constexpr const char* change[] = {"opt10", "opt11", "opt11"};
    constexpr const char* shape[] = {"opt7", "opt8", "opt9"};
    constexpr const char* state[] = {"opt3", "opt4"};
    for (const char* o : {pickOf(rng, material), pickOf(rng, method), pickOf(rng, structure), pickOf(rng, listing),
                          pickOf(rng, change), pickOf(rng, shape), pickOf(rng, state)}) {
        c.options.emplace_back(o);
    }
    c.answers["初级大=0,次级大=1"] = chance(rng, 0.5) ? "0" : "1";

    constexpr const char* prices[] = {"txtX1", "txtX2",  "txtX3", "txtX8",  "txtG12",
                                      "txtV3", "txtX12", "txtY4", "txtX13", "cboX9"};
    for (const char* p : prices) {
        if (chance(rng, 0.2)) c.prices.emplace_back(p, typed(uniform(rng, 0, 200), 3));
    }
    return c;
}

constexpr const char* kBadTexts[] = {"abc",  "",      "   ",    "1e999",  "-1e999", "nan",         "NaN",   "inf",
                                     "-inf", "1e308", "-1e308", "3.5e38", "1e38",   "1e-320",      "-5",    "-0.001",
                                     "0",    "-0",    " 12 ",   "\t3\t",  "1,5",    "1.2.3",       "0x10",  "+",
                                     "-",    ".",     "1e",     "１２",   "12abc",  "99999999999", "5e-300"};

// The design with one number input or one prompt answer replaced by a text
// that is not a sound number.
RandomCase spoiledDesign(Rng& rng) {
    RandomCase c = randomDesign(rng);
    const std::string bad = pickOf(rng, kBadTexts);
    if (chance(rng, 0.2)) {
        // A prompt answer; the stack prompt only comes with a typed size and no stack.
        constexpr const char* prompts[] = {"输入铁芯迭厚",      "胶芯绕线宽度(mm)",     "胶芯绕线深度(mm)",
                                           "初级大=0,次级大=1", "胶芯绕线宽度(大)(mm)", "胶芯绕线深度(小)(mm)"};
        c.badPrompt = pickOf(rng, prompts);
        c.answers[c.badPrompt] = bad;
        return c;
    }
    if (chance(rng, 0.2)) {
        constexpr const char* prices[] = {"txtX1", "txtX4", "txtG12", "txtV3", "txtX12", "txtY4", "txtX13", "cboX9"};
        c.prices.emplace_back(pickOf(rng, prices), bad);
        return c;
    }
    const auto inputs = numberInputs();
    c.badField = inputs[pick(rng, static_cast<int>(inputs.size()))];
    c.entries.emplace_back(c.badField, bad);
    return c;
}

bool isVerdictLine(const std::string& line) {
    return line == "能绕下" || line == "绕不下" || line == "温升超过150度计算停止";
}

struct RandomPress {
    CalculationOutcome outcome;
    std::vector<std::string> surface;
    std::vector<std::pair<FieldId, std::string>> writes;
};

// A line an earlier press left on the surface.
constexpr const char* kEarlierLine = "EI-35 上次的结果";

RandomPress press(DesignSheet& sheet, Module1& module1, std::map<std::string, std::string>& answers) {
    ScriptedServices services({}, kTestDate);
    services.surface = {kEarlierLine};
    RandomPress r;
    const PressInputs inputs{sheet, module1, kTestDate, &builtInCatalogue(), &pressWording()};
    const PressResult result = pressAnswering(inputs, Answering(answers));
    if (const auto* stop = std::get_if<PressStop>(&result)) {
        r.outcome = {Verdict::Stopped, stopMessage(stop->reason), stop->reason.field, {}, {}, stop->reason};
        for (const FieldWrite& w : stop->writes) r.writes.emplace_back(w.field, writtenText(w));
    } else {
        const auto& done = std::get<FinishedPress>(result);
        sheet.setWriteListener([&r](FieldId field, const std::string& text) { r.writes.emplace_back(field, text); });
        applyPress(done, sheet, module1, services);
        sheet.setWriteListener({});
        r.outcome = {done.verdict, {}, std::nullopt, listingLines(done), done.window, std::nullopt};
    }
    r.surface = services.surface;
    return r;
}

bool sameModule1(const Module1& a, const Module1& b) {
    const auto x = module1Entries(a), y = module1Entries(b);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::memcmp(&x[i].value, &y[i].value, sizeof(float)) != 0) return false;
    }
    return true;
}

// A winding that fits can be wound: every secondary with a voltage has
// turns and both voltages above 0, and no fill ratio is negative (0 is a
// fill rounded down).
std::optional<std::string> impossibleFigure(const DesignSheet& sheet) {
    const auto shows = [&sheet](FieldId field) {
        return std::string(sheet.fieldSpec(field).name) + " shows “" + sheet.text(field) + "”";
    };
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        const SecondaryFields& s = kSecondaryFields[k];
        if (parseNumber(sheet.text(s.voltage)).value_or(0) == 0) continue;
        for (const FieldId field : {kWindingFields[k + 1].turns, s.noLoadVoltage, s.loadVoltage}) {
            if (!(parseNumber(sheet.text(field)).value_or(0) > 0)) return "a design that fits: " + shows(field);
        }
    }
    for (const FieldId field : {kPrimaryFill, kSecondaryFill}) {
        if (!(parseNumber(sheet.text(field)).value_or(-1) >= 0)) return "a design that fits: " + shows(field);
    }
    return std::nullopt;
}

// What must hold after any press, given sheet and Module1 from before it.
std::optional<std::string> checkPress(const RandomPress& r, const DesignSheet& before, const Module1& module1Before,
                                      const DesignSheet& sheet, const Module1& module1) {
    const CalculationOutcome& outcome = r.outcome;
    const auto verdicts = std::count_if(r.surface.begin(), r.surface.end(), isVerdictLine);
    if (outcome.verdict == Verdict::Stopped) {
        if (verdicts != 0) return "a stopped press shows a verdict line";
        if (!hasChinese(outcome.message)) return "stop without a Chinese message: " + outcome.message;
    } else {
        if (verdicts != 1) return "verdict lines shown: " + std::to_string(verdicts);
        if (std::find(r.surface.begin(), r.surface.end(), verdictLine(outcome.verdict)) == r.surface.end())
            return "the line shown is not the verdict " + verdictLine(outcome.verdict);
    }
    for (const auto& [field, text] : r.writes) {
        if (field == designField("txtRO")) continue;  // the date
        const auto value = parseNumber(text);
        if (!value || !std::isfinite(*value))
            return std::string(sheet.fieldSpec(field).name) + " was written as “" + text + "”";
    }
    for (const Module1Entry& e : module1Entries(module1)) {
        if (!std::isfinite(e.value)) return "Module1 " + std::string(e.name) + " is not finite";
    }

    // A press that stops with a message puts back all it wrote.
    if (outcome.verdict == Verdict::Stopped) {
        for (std::size_t i = 0; i < sheet.fields().size(); ++i) {
            const auto id = static_cast<FieldId>(i);
            if (sheet.text(id) != before.text(id))
                return "a stop (" + outcome.message + ") left " + std::string(sheet.fieldSpec(id).name) + " “" +
                       sheet.text(id) + "”, was “" + before.text(id) + "”";
        }
        if (!sameModule1(module1, module1Before)) return "a stop (" + outcome.message + ") changed Module1";
        if (r.surface != std::vector<std::string>{kEarlierLine})
            return "a stop (" + outcome.message + ") changed the surface";
    }
    if (outcome.verdict == Verdict::Fits) return impossibleFigure(sheet);
    return std::nullopt;
}

// What must hold for one case; the first property broken, or nothing.
std::optional<std::string> checkCase(const RandomCase& rc, Verdict* verdictSeen = nullptr) {
    DesignSheet sheet;
    for (const auto& [name, text] : rc.entries) sheet.setText(*sheet.find(name), text);
    for (const std::string& o : rc.options) sheet.select(*sheet.groupOfOption(o), o);
    std::map<std::string, std::string> answers = rc.answers;

    Module1 module1;
    const DesignSheet before = sheet;
    const RandomPress first = press(sheet, module1, answers);
    const CalculationOutcome& outcome = first.outcome;
    if (verdictSeen) *verdictSeen = outcome.verdict;
    if (auto broken = checkPress(first, before, Module1{}, sheet, module1)) return broken;

    // A number input that reads as no number, or a negative number where
    // none is allowed, is refused before anything is written.
    if (!rc.badField.empty()) {
        const std::string& text = sheet.text(*sheet.find(rc.badField));
        const auto value = parseNumber(text);
        const auto never = neverNegativeInputs();
        const bool negative = value && *value < 0 && std::find(never.begin(), never.end(), rc.badField) != never.end();
        if (!value || negative) {
            if (outcome.verdict != Verdict::Stopped) return "a press took “" + rc.badField + "” = “" + text + "”";
            if (outcome.field != sheet.find(rc.badField)) return "the stop names another field: " + outcome.message;
            if (!namesField(outcome.message, refusalNames(sheet, rc.badField)))
                return "the stop does not name " + rc.badField + ": " + outcome.message;
            if (!first.writes.empty()) return "a refused input let fields be written";
        }
    }
    if (!rc.badPrompt.empty() && outcome.verdict == Verdict::Stopped &&
        outcome.message.find("计算停止") == std::string::npos &&
        outcome.message.find("胶芯尺寸") == std::string::npos && outcome.message.find("迭厚") == std::string::npos &&
        !outcome.field) {
        return "a stop after a prompt names neither prompt nor field: " + outcome.message;
    }

    // The cost sheet prices whatever Module1 holds, or refuses a price
    // before it writes anything.
    CostSheet cost;
    for (const auto& [name, text] : rc.prices) cost.setText(*cost.find(name), text);
    std::vector<std::pair<FieldId, std::string>> costWrites;
    cost.setWriteListener(
        [&costWrites](FieldId field, const std::string& text) { costWrites.emplace_back(field, text); });
    const CostResult priced = computeCost(cost, module1, kTestDate);
    if (!std::holds_alternative<PricedDesign>(priced)) {
        if (!hasChinese(costRefusalMessage(std::get<FieldComplaint>(priced))))
            return "a refused price names no field in Chinese";
        if (!costWrites.empty()) return "a refused price let the cost sheet be written";
    }
    for (const auto& [field, text] : costWrites) {
        if (field == costField("txtRO") || text.empty()) continue;  // the date; a row without a wire
        const auto value = parseNumber(text);
        if (!value || !std::isfinite(*value))
            return "cost sheet " + std::string(cost.fieldSpec(field).name) + " was written as “" + text + "”";
    }

    // A design that fits keeps what it chose when pressed again.
    if (outcome.verdict == Verdict::Fits) {
        std::vector<std::pair<std::string, std::string>> kept;
        auto keep = [&](const char* name) { kept.emplace_back(name, sheet.text(*sheet.find(name))); };
        for (const char* n : {"TxtEI", "txtH", "txtW1", "TextN1"}) keep(n);
        for (const char* n : kWindingStrands) keep(n);
        for (const char* n : kWindingDiameters) keep(n);
        const DesignSheet fitted = sheet;
        const Module1 module1Fitted = module1;
        const RandomPress second = press(sheet, module1, answers);
        if (auto broken = checkPress(second, fitted, module1Fitted, sheet, module1)) return "second press: " + *broken;
        for (const auto& [name, text] : kept) {
            if (sheet.text(*sheet.find(name)) != text)
                return "the second press changed " + name + " from “" + text + "” to “" +
                       sheet.text(*sheet.find(name)) + "”";
        }
    }
    return std::nullopt;
}

// Drops entries, options and answers while the case still fails.
RandomCase shrink(RandomCase rc) {
    // Tries the case without the i-th item of one of its lists.
    const auto dropOne = [&rc](auto member) {
        for (std::size_t i = 0; i < (rc.*member).size(); ++i) {
            RandomCase trial = rc;
            auto& items = trial.*member;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            if (checkCase(trial)) {
                rc = std::move(trial);
                return true;
            }
        }
        return false;
    };
    const auto dropAnswer = [&rc] {
        for (const auto& answer : rc.answers) {
            RandomCase trial = rc;
            trial.answers.erase(answer.first);
            if (checkCase(trial)) {
                rc = std::move(trial);
                return true;
            }
        }
        return false;
    };
    while (dropOne(&RandomCase::entries) || dropOne(&RandomCase::prices) || dropOne(&RandomCase::options) ||
           dropAnswer()) {}
    return rc;
}

// Runs `count` cases from `seed`; reports the first failure, shrunk.
template <typename Generate>
std::map<Verdict, int> runCases(std::uint64_t seed, int count, Generate generate) {
    Rng rng(seed);
    std::map<Verdict, int> seen;
    for (int i = 0; i < count; ++i) {
        const RandomCase rc = generate(rng);
        Verdict verdict{};
        if (const auto failure = checkCase(rc, &verdict)) {
            const RandomCase small = shrink(rc);
            ADD_FAILURE() << "case " << i << " of seed " << seed << ": " << *failure << "\nshrunk to ("
                          << checkCase(small).value_or("?") << "):\n"
                          << small.describe();
            return seen;
        }
        ++seen[verdict];
    }
    return seen;
}

constexpr int kCasesPerSeed = 4000;

TEST(RandomSheets, ValidDesignsOverTheWholeRange) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        const auto seen = runCases(seed, kCasesPerSeed, randomDesign);
        // The generator reaches every ending.
        EXPECT_GT(seen.count(Verdict::Fits) ? seen.at(Verdict::Fits) : 0, kCasesPerSeed / 4) << "seed " << seed;
        EXPECT_TRUE(seen.count(Verdict::DoesNotFit)) << "seed " << seed;
        EXPECT_TRUE(seen.count(Verdict::TooHot)) << "seed " << seed;
    }
}

TEST(RandomSheets, OneInputOrAnswerSpoiled) {
    for (const std::uint64_t seed : {11u, 12u, 13u}) {
        const auto seen = runCases(seed, kCasesPerSeed, spoiledDesign);
        EXPECT_TRUE(seen.count(Verdict::Stopped)) << "seed " << seed;
    }
}

}  // namespace
}  // namespace ei::testing
