#include "app/eicalc_run.h"

#include <charconv>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "design/design_calculation.h"
#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_file.h"
#include "sheets/design_sheet.h"
#include "sheets/scripted_services.h"
#include "sheets/sheet_file.h"
#include "sheets/text_file.h"

namespace ei {

namespace {

struct Options {
    int presses = 1;
    std::vector<std::string> answers;
    std::optional<std::string> date;
    bool cost = false;
    bool trace = false;
    std::optional<std::string> savePath;
    std::string sheetPath = "-";
};

const char* const kUsage =
    "usage: eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--save OUT.eis] [SHEET]\n";

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::ostream& err) {
    Options o;
    bool sheetGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--presses") {
            const auto v = value();
            int n = 0;
            if (!v || std::from_chars(v->data(), v->data() + v->size(), n).ptr != v->data() + v->size() || n < 1) {
                err << "eicalc: --presses needs a whole number of at least 1\n" << kUsage;
                return std::nullopt;
            }
            o.presses = n;
        } else if (a == "--answer" || a == "--date") {
            const auto v = value();
            if (!v) {
                err << "eicalc: " << a << " needs a text\n" << kUsage;
                return std::nullopt;
            }
            if (a == "--answer") o.answers.push_back(*v); else o.date = *v;
        } else if (a == "--save") {
            const auto v = value();
            if (!v || v->empty()) {
                err << "eicalc: --save needs a file name\n" << kUsage;
                return std::nullopt;
            }
            o.savePath = *v;
        } else if (a == "--cost") {
            o.cost = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a.size() > 1 && a.front() == '-' && a != "-") {
            err << "eicalc: unknown option " << a << "\n" << kUsage;
            return std::nullopt;
        } else if (!sheetGiven) {
            o.sheetPath = a;
            sheetGiven = true;
        } else {
            err << "eicalc: more than one sheet given\n" << kUsage;
            return std::nullopt;
        }
    }
    return o;
}

// Today's date in the long form used when --date is not given.
std::string todayLongDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
           std::to_string(local.tm_mday) + "日";
}

// The whole input, a byte more than a design file may hold at most, so that
// the reader can refuse a longer one. Devices and pipes are read as well.
std::optional<std::string> readInput(const std::string& path, std::istream& in) {
    std::ifstream file;
    std::istream* from = &in;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) return std::nullopt;
        from = &file;
    }
    std::string text;
    std::istreambuf_iterator<char> it(*from), end;
    for (; it != end && text.size() <= kDesignFileMaxSize; ++it) text.push_back(*it);
    return text;
}

// Writes both sheets as a design file; the reason when it cannot.
std::optional<std::string> saveDesignFile(const std::string& path, const DesignSheet& sheet, const CostSheet& cost,
                                          const DesignFileInfo& info) {
    const DesignFileText file = designFileText(sheet, cost, info);
    if (file.error) return file.error->message;
    return writeTextFileAtomically(path, file.text);
}

void printSection(std::ostream& out, const char* name, const std::vector<std::string>& lines) {
    out << '[' << name << "]\n";
    for (const std::string& line : lines) out << line << '\n';
}

void printRecord(std::ostream& out, const char* name, const SheetRecord& sheet) {
    out << '[' << name << "]\n";
    writeSheetFile(out, sheet);
}

}  // namespace

int runEicalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto options = parseOptions(args, err);
    if (!options) return 2;

    DesignSheet sheet;
    CostSheet cost;
    DesignFileInfo info;
    const std::optional<std::string> input = readInput(options->sheetPath, in);
    if (!input) {
        err << "eicalc: cannot open " << options->sheetPath << '\n';
        return 2;
    }
    if (const auto error = readDesignFile(*input, sheet, cost, info)) {
        err << "eicalc: " << options->sheetPath << ": " << error->message << '\n';
        return 2;
    }

    std::vector<std::string> writes;
    if (options->trace) {
        sheet.setWriteListener([&](FieldId id, const std::string& text) {
            writes.push_back(std::string(sheet.fieldSpec(id).name) + "=" + text);
        });
    }
    const std::string date = options->date.value_or(todayLongDate());
    ScriptedServices services(options->answers, date);
    Module1 module1;
    CalculationOutcome outcome;
    for (int press = 0; press < options->presses; ++press) outcome = DesignCalculation(sheet, module1, services);
    sheet.setWriteListener({});

    const std::string outcomeLine =
        outcome.verdict == Verdict::Stopped ? "stopped: " + outcome.message : verdictLine(outcome.verdict);
    printSection(out, "outcome", {outcomeLine});
    printSection(out, "prompts", services.prompts);
    printSection(out, "surface", services.surface);
    printRecord(out, "sheet", sheet);
    out << "[module1]\n";
    for (const Module1Entry& e : module1Entries(module1)) out << e.name << '=' << formatSingle(e.value) << '\n';
    if (!services.printed.empty()) printSection(out, "listing", services.printed);
    if (options->trace) printSection(out, "writes", writes);
    if (options->cost) {
        const CostOutcome costOutcome = computeCost(cost, module1, date);
        if (!costOutcome.computed) err << "eicalc: cost: " << costOutcome.message << '\n';
        printRecord(out, "cost", cost);
    }
    if (options->savePath) {
        if (const auto error = saveDesignFile(*options->savePath, sheet, cost, info)) {
            err << "eicalc: " << *options->savePath << ": " << *error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace ei
