#include "app/eicalc_run.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "design/design_calculation.h"
#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_file.h"
#include "sheets/design_sheet.h"
#include "sheets/scripted_services.h"
#include "sheets/sheet_file.h"

namespace ei {

namespace {

struct Options {
    int presses = 1;
    std::vector<std::string> answers;
    std::optional<std::string> date;
    bool cost = false;
    bool trace = false;
    std::string sheetPath = "-";
    std::optional<std::string> archive;  // store into, or list, this archive
    bool list = false;                   // list the archive; the positional argument is the search text
};

const char* const kUsage =
    "usage: eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--archive DB] [SHEET]\n"
    "       eicalc --archive DB --list [TEXT]\n";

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
        } else if (a == "--archive") {
            const auto v = value();
            if (!v) {
                err << "eicalc: --archive needs a file or a postgresql:// address\n" << kUsage;
                return std::nullopt;
            }
            o.archive = *v;
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--answer" || a == "--date") {
            const auto v = value();
            if (!v) {
                err << "eicalc: " << a << " needs a text\n" << kUsage;
                return std::nullopt;
            }
            if (a == "--answer") o.answers.push_back(*v); else o.date = *v;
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
    if (o.list && !o.archive) {
        err << "eicalc: --list needs --archive DB\n" << kUsage;
        return std::nullopt;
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

void printSection(std::ostream& out, const char* name, const std::vector<std::string>& lines) {
    out << '[' << name << "]\n";
    for (const std::string& line : lines) out << line << '\n';
}

void printRecord(std::ostream& out, const char* name, const SheetRecord& sheet) {
    out << '[' << name << "]\n";
    writeSheetFile(out, sheet);
}

// The order id that a design file's header carries, if the sheet has one.
DesignFileInfo orderInfoOf(const std::string& sheetText) {
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    if (readDesignFile(sheetText, design, cost, info)) return {};
    return info;
}

}  // namespace

int runEicalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
              RunArchive* archive) {
    const auto options = parseOptions(args, err);
    if (!options) return 2;
    if (options->archive && !archive) {
        err << "eicalc: --archive: this eicalc was built without the archive (Qt SQL)\n";
        return 2;
    }
    if (options->list) {
        const std::string text = options->sheetPath == "-" ? std::string() : options->sheetPath;
        if (auto failed = archive->list(*options->archive, text, out)) {
            err << "eicalc: " << *failed << '\n';
            return 1;
        }
        return 0;
    }

    DesignSheet sheet;
    std::ifstream file;
    if (options->sheetPath != "-") {
        file.open(options->sheetPath);
        if (!file) {
            err << "eicalc: cannot open " << options->sheetPath << '\n';
            return 2;
        }
    }
    std::istream& sheetIn = options->sheetPath == "-" ? in : file;
    const std::string sheetText{std::istreambuf_iterator<char>(sheetIn), std::istreambuf_iterator<char>()};
    std::istringstream sheetStream(sheetText);
    const SheetFileResult read = readSheetFile(sheetStream, sheet);
    if (!read.ok) {
        err << "eicalc: " << options->sheetPath << ": " << read.error << '\n';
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
    CostSheet cost;
    bool costComputed = false;
    if (options->cost) {
        const CostOutcome costOutcome = computeCost(cost, module1, date);
        costComputed = costOutcome.computed;
        if (!costOutcome.computed) err << "eicalc: cost: " << costOutcome.message << '\n';
        printRecord(out, "cost", cost);
    }
    if (options->archive) {
        const std::string filePath =
            options->sheetPath == "-" ? std::string() : std::filesystem::absolute(options->sheetPath).string();
        const RunOrderState state{archivedVerdict(outcome.verdict), sheet.text(designField("txtT")),
                                  costComputed ? cost.text(costField("txtQ5")) : std::string()};
        DesignFileInfo info = orderInfoOf(sheetText);
        if (auto failed = archive->store(*options->archive, sheet, cost, info, filePath, state)) {
            err << "eicalc: " << *failed << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace ei
