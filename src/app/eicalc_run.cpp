#include "app/eicalc_run.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "design/apply_press.h"
#include "design/design_calculation.h"
#include "explore/core_sweep.h"
#include "explore/sweep_csv.h"
#include "language/sheet_locale.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_file.h"
#include "sheets/design_sheet.h"
#include "sheets/scripted_services.h"
#include "sheets/sheet_file.h"
#include "sheets/text_file.h"

#include <QDate>

namespace ei {

namespace {

struct Options {
    int presses = 1;
    std::vector<std::string> answers;
    std::optional<std::string> date;
    bool cost = false;
    bool trace = false;
    std::vector<std::string> thenEdits;  // sheet files typed in before each further press
    bool explore = false;
    std::optional<std::string> pdfPath;
    std::optional<std::string> savePath;
    std::string sheetPath = "-";
    std::optional<std::string> archive;  // store into, or list, this archive
    bool list = false;                   // list the archive; the positional argument is the search text
};

const char* const kUsage =
    "usage: eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--then EDITS]... [--pdf FILE] "
    "[--save OUT.eis] [--explore] [--archive DB] [SHEET]\n"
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
        } else if (a == "--answer" || a == "--date" || a == "--then") {
            const auto v = value();
            if (!v) {
                err << "eicalc: " << a << " needs " << (a == "--then" ? "a file" : "a text") << "\n" << kUsage;
                return std::nullopt;
            }
            if (a == "--answer") o.answers.push_back(*v);
            else if (a == "--then") o.thenEdits.push_back(*v);
            else o.date = *v;
        } else if (a == "--pdf" || a == "--save") {
            const auto v = value();
            if (!v || v->empty()) {
                err << "eicalc: " << a << " needs a file name\n" << kUsage;
                return std::nullopt;
            }
            (a == "--pdf" ? o.pdfPath : o.savePath) = *v;
        } else if (a == "--cost") {
            o.cost = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--explore") {
            o.explore = true;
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

// Today's date when --date is not given: the long date of the locale, as the
// windows show it; Chinese when the locale is C/POSIX, as the sheets are.
std::string todayLongDate() { return gui::sheetLongDate(QDate::currentDate()).toStdString(); }

// The scripted services, noting the font size of every surface line.
class RunServices : public ScriptedServices {
public:
    using ScriptedServices::ScriptedServices;
    void sheetPrint(const std::string& line) override {
        ScriptedServices::sheetPrint(line);
        sized.emplace_back(line, surfaceFontSize);
    }
    void clearSurface() override {
        ScriptedServices::clearSurface();
        sized.clear();
    }
    std::vector<std::pair<std::string, int>> sized;
};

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

// The edits of every --then, read and checked before the first press.
std::optional<std::vector<SheetFileEntries>> readEdits(const std::vector<std::string>& paths, const DesignSheet& sheet,
                                                       std::ostream& err) {
    std::vector<SheetFileEntries> edits;
    for (const std::string& path : paths) {
        std::ifstream file(path);
        if (!file) {
            err << "eicalc: cannot open " << path << '\n';
            return std::nullopt;
        }
        edits.push_back(parseSheetFile(file, sheet));
        if (!edits.back().result.ok) {
            err << "eicalc: " << path << ": " << edits.back().result.error << '\n';
            return std::nullopt;
        }
    }
    return edits;
}

}  // namespace

int runEicalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
              const DocumentWriter& writePdf, RunArchive* archive) {
    const auto options = parseOptions(args, err);
    if (!options) return 2;
    if (options->pdfPath && !writePdf) {
        err << "eicalc: --pdf is not available: this eicalc was built without the windows (EI_BUILD_GUI=OFF)\n";
        return 2;
    }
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

    const std::string date = options->date.value_or(todayLongDate());
    if (options->explore) {
        // The first answer, if any, answers the 王字 section question of every core.
        SweepOptions sweep;
        if (!options->answers.empty()) sweep.sectionAnswer = options->answers.front();
        sweep.date = date;
        writeSweepCsv(out, sweepCores(sheet, Module1{}, cost, sweep));
        return 0;
    }

    const std::optional<std::vector<SheetFileEntries>> edits = readEdits(options->thenEdits, sheet, err);
    if (!edits) return 2;

    std::vector<std::string> writes;
    const SheetRecord::WriteListener listWrite = [&](FieldId id, const std::string& text) {
        writes.push_back(std::string(sheet.fieldSpec(id).name) + "=" + text);
    };
    if (options->trace) sheet.setWriteListener(listWrite);
    RunServices services(options->answers, date);
    Module1 module1;
    // With --cost the one cost sheet prices the design after every step.
    bool costComputed = false;
    auto priceDesign = [&] {
        if (!options->cost) return;
        const CostOutcome costOutcome = computeCost(cost, module1, date);
        if (costOutcome.computed) costComputed = true;  // a later refused price leaves the quote shown
        if (!costOutcome.computed) err << "eicalc: cost: " << costOutcome.message << '\n';
    };
    Verdict verdict = Verdict::Fits;
    std::string stopMessage;
    std::vector<std::string> lastListing;
    WindingWindowFigures lastFigures;
    auto press = [&] {
        const PressInputs inputs{sheet, module1, date};
        const PressResult result =
            pressAnswering(inputs, [&services](const PressQuestion& q) { return services.answer(q.prompt); });
        if (const auto* stop = std::get_if<PressStop>(&result)) {
            // Nothing reaches the sheet; the writes made before the stop are listed.
            verdict = Verdict::Stopped;
            stopMessage = stop->message;
            if (options->trace) {
                for (const FieldWrite& w : stop->writes) listWrite(w.field, writtenText(w));
            }
            return;
        }
        const FinishedPress& done = std::get<FinishedPress>(result);
        applyPress(done, sheet, module1, services);
        verdict = done.verdict;
        if (!done.listing.empty()) lastListing = done.listing;
        if (verdict == Verdict::Fits) lastFigures = done.window;
    };
    for (int i = 0; i < options->presses; ++i) press();
    priceDesign();
    for (std::size_t step = 0; step < options->thenEdits.size(); ++step) {
        // Typed as the user types: not writes of the calculation.
        sheet.setWriteListener({});
        applySheetEntries(sheet, (*edits)[step].entries);
        if (options->trace) sheet.setWriteListener(listWrite);
        press();
        priceDesign();
    }
    sheet.setWriteListener({});

    const std::string outcomeLine = verdict == Verdict::Stopped ? "stopped: " + stopMessage : verdictLine(verdict);
    printSection(out, "outcome", {outcomeLine});
    printSection(out, "prompts", services.prompts);
    printSection(out, "surface", services.surface);
    printRecord(out, "sheet", sheet);
    out << "[module1]\n";
    for (const Module1Entry& e : module1Entries(module1)) out << e.name << '=' << formatSingle(e.value) << '\n';
    if (!services.printed.empty()) printSection(out, "listing", services.printed);
    if (options->trace) printSection(out, "writes", writes);
    if (options->cost) printRecord(out, "cost", cost);
    if (options->pdfPath) {
        out.flush();
        const RunDocument document{*options->pdfPath, &sheet,
                                   services.sized,    services.surfaceFontSize,
                                   lastListing,       options->cost ? &cost : nullptr,
                                   lastFigures};
        if (!writePdf(document, err)) return 1;
    }
    if (options->archive) {
        const std::string filePath =
            options->sheetPath == "-" ? std::string() : std::filesystem::absolute(options->sheetPath).string();
        const RunOrderState state{archivedVerdict(verdict), sheet.text(kTemperatureRise),
                                  costComputed ? cost.text(costField("txtQ5")) : std::string()};
        if (auto failed = archive->store(*options->archive, sheet, cost, info, filePath, state)) {
            err << "eicalc: " << *failed << '\n';
            return 1;
        }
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
