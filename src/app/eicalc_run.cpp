#include "app/eicalc_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/eicalc_commands.h"
#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "cost/priced_design.h"
#include "dataset/data_set_csv.h"
#include "design/apply_press.h"
#include "design/design_calculation.h"
#include "documents/winding_card.h"
#include "explore/core_sweep.h"
#include "language/sheet_locale.h"
#include "sheets/cost_sheet.h"
#include "sheets/data_set_folder.h"
#include "sheets/design_file.h"
#include "sheets/design_sheet.h"
#include "sheets/scripted_services.h"
#include "sheets/sheet_file.h"
#include "sheets/text_file.h"
#include "sheets/text_rules.h"
#include "sheets/typed_prices.h"
#include "words/data_set_words.h"
#include "words/document_words.h"
#include "words/field_words.h"
#include "words/page_words.h"
#include "words/press_wording.h"
#include "words/stop_words.h"
#include "words/sweep_words.h"
#include "words/verdict_words.h"

#include <QDate>

namespace ei {

namespace {

// Up to `limit` bytes of the descriptor; nothing on a read error.
std::optional<std::string> readDescriptor(int fd, std::size_t limit) {
    std::string text;
    char buffer[65536];
    while (text.size() < limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

struct Options {
    int presses = 1;
    std::vector<std::string> answers;
    std::optional<std::string> date;
    bool cost = false;
    bool trace = false;
    bool card = false;                   // print the winding card of the last press
    std::vector<std::string> thenEdits;  // sheet files typed in before each further press
    bool explore = false;
    std::optional<std::string> pdfPath;
    bool documents = false;  // --pdf also writes the card, the datasheet and the quote
    std::optional<std::string> savePath;
    std::string sheetPath = "-";
    std::optional<std::string> archive;      // store into, or list, this archive
    bool list = false;                       // list the archive; the positional argument is the search text
    std::optional<std::string> dataDir;      // the data set of the CSV files in this folder
    std::optional<std::string> exportDir;    // write 出厂资料 into this folder instead of computing
    std::optional<std::string> dataSetName;  // the newest version of this data set in the archive
    std::optional<std::string> importDir;    // store the data set of this folder in the archive instead
    std::optional<std::string> note;         // the note of the version --import-data makes
    std::vector<std::string> flags;          // every flag given, in order
};

constexpr int kMaxPresses = 1000;

const char* const kUsage =
    "usage: eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--card] [--then EDITS]... [--pdf "
    "FILE [--documents]] [--save OUT.eis] [--explore] [--archive DB] [--data DIR] [SHEET]\n"
    "       eicalc --archive DB --list [TEXT]\n"
    "       eicalc --export-data DIR\n"
    "       eicalc --archive DB --data-set NAME [...] SHEET\n"
    "       eicalc --archive DB --import-data DIR [--note TEXT]\n";

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::ostream& err) {
    Options o;
    bool sheetGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a.front() == '-' && a != "-") o.flags.push_back(a);
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--presses") {
            const auto v = value();
            int n = 0;
            if (!v || std::from_chars(v->data(), v->data() + v->size(), n).ptr != v->data() + v->size() || n < 1 ||
                n > kMaxPresses) {
                err << "eicalc: --presses needs a whole number from 1 to " << kMaxPresses << "\n" << kUsage;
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
        } else if (a == "--data" || a == "--export-data" || a == "--import-data") {
            const auto v = value();
            if (!v || v->empty()) {
                err << "eicalc: " << a << " needs a folder\n" << kUsage;
                return std::nullopt;
            }
            (a == "--data" ? o.dataDir : a == "--export-data" ? o.exportDir : o.importDir) = *v;
        } else if (a == "--data-set" || a == "--note") {
            const auto v = value();
            if (!v || (a == "--data-set" && v->empty())) {
                err << "eicalc: " << a << " needs " << (a == "--note" ? "a text" : "a name") << "\n" << kUsage;
                return std::nullopt;
            }
            (a == "--data-set" ? o.dataSetName : o.note) = *v;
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
        } else if (a == "--card") {
            o.card = true;
        } else if (a == "--documents") {
            o.documents = true;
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
    if (o.dataDir && o.dataSetName) {
        err << "eicalc: --data and --data-set cannot be used together (one data set: CSV files or the archive's)\n"
            << kUsage;
        return std::nullopt;
    }
    if (o.documents && !o.pdfPath) {
        err << "eicalc: --documents needs --pdf FILE\n" << kUsage;
        return std::nullopt;
    }
    for (const auto& [given, flag] : {std::pair{o.list, "--list"}, std::pair{bool(o.dataSetName), "--data-set"},
                                      std::pair{bool(o.importDir), "--import-data"}}) {
        if (given && !o.archive) {
            err << "eicalc: " << flag << " needs --archive DB\n" << kUsage;
            return std::nullopt;
        }
    }
    // A flag the command does not take is refused rather than ignored.
    if (const auto refused = flagRefused(o.flags)) {
        err << "eicalc: " << *refused << '\n' << kUsage;
        return std::nullopt;
    }
    if (o.date) {
        if (const auto fault = fieldTextFault(*o.date)) {
            err << "eicalc: --date: 日期" << *fault << '\n';
            return std::nullopt;
        }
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

// The whole input, at most a byte more than a file may hold, so that the
// reader can refuse a longer one; devices and pipes are read as well. A
// directory or a read error is a file that cannot be opened.
std::optional<std::string> readOpened(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    return readDescriptor(fd, kInputMaxBytes + 1);
}

std::optional<std::string> readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text = readOpened(fd);
    ::close(fd);
    return text;
}

// SHEET, or "-" for `in`: when that is std::cin, the process's descriptor 0,
// so that its read errors are seen.
std::optional<std::string> readInput(const std::string& path, std::istream& in) {
    if (path != "-") return readFile(path);
    if (&in == &std::cin) return readOpened(0);
    std::string text;
    std::istreambuf_iterator<char> it(in), end;
    for (; it != end && text.size() <= kInputMaxBytes; ++it) text.push_back(*it);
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
        const std::optional<std::string> text = path == "-" ? std::nullopt : readFile(path);
        if (!text) {
            err << "eicalc: cannot open " << path << '\n';
            return std::nullopt;
        }
        if (text->size() > kInputMaxBytes) {
            err << "eicalc: " << path << ": 文件超过 1 MiB，不是栏目文件。\n";
            return std::nullopt;
        }
        std::istringstream file(*text);
        edits.push_back(parseSheetFile(file, sheet));
        if (!edits.back().result.ok) {
            err << "eicalc: " << path << ": " << edits.back().result.error << '\n';
            return std::nullopt;
        }
    }
    return edits;
}

// --import-data: the data set of the folder, checked whole, stored as a new
// version of its name; prints the version made.
int importDataSet(const Options& o, RunArchive& archive, std::ostream& out, std::ostream& err) {
    if (o.sheetPath != "-") {
        err << "eicalc: --import-data takes no SHEET\n" << kUsage;
        return 2;
    }
    auto read = readDataSet(*o.importDir);
    if (const DataSetFault* fault = std::get_if<DataSetFault>(&read)) {
        err << "eicalc: --import-data: " << dataSetFaultMessage(*fault) << '\n';
        return 2;
    }
    const DataSet& dataSet = std::get<DataSet>(read);
    if (dataSet.name == kFactoryDataSetName) {
        err << "eicalc: --import-data: price_list.csv 的 data_set 列须给这套资料一个自己的名称"
               "（出厂资料是程序自带的，不能存入档案）\n";
        return 2;
    }
    if (const auto why = fieldTextFault(o.note.value_or(std::string()))) {
        err << "eicalc: --note: 说明" << *why << '\n';
        return 2;
    }
    const auto stored = archive.importDataSet(*o.archive, dataSet, o.note.value_or(std::string()));
    if (const std::string* failed = std::get_if<std::string>(&stored)) {
        err << "eicalc: " << *failed << '\n';
        return 1;
    }
    out << "data-set=" << dataSet.name << "\nversion=" << std::get<int>(stored) << '\n';
    return 0;
}

// The data set a design file names, as the window opens it: looked up in
// --archive; one not held leaves 出厂资料, is told on `err`, and the file's
// prices stay as typed.
void openNamedDataSet(const Options& o, RunArchive* archive, const DesignFileInfo& info, CostSheet& cost,
                      std::vector<FieldId>& editedPrices, DataSet& dataSet, std::ostream& err) {
    if (!info.dataSet || info.dataSet->name == kFactoryDataSetName) return;
    const DataSetRef& named = *info.dataSet;
    std::string why = noArchiveReason();
    int version = 0;
    const auto parsed = std::from_chars(named.version.data(), named.version.data() + named.version.size(), version);
    const bool whole = parsed.ec == std::errc() && parsed.ptr == named.version.data() + named.version.size();
    if (o.archive && archive && whole && version > 0) {
        auto loaded = archive->loadDataSet(*o.archive, named.name, version);
        if (DataSet* found = std::get_if<DataSet>(&loaded)) {
            dataSet = std::move(*found);
            return;
        }
        why = std::get<std::string>(loaded);
    } else if (o.archive && archive) {
        why = versionNotStoredReason();
    }
    err << "eicalc: " << missingDataSetWarning(named.name, named.version, why) << '\n';
    keepPricesAsTyped(cost, editedPrices);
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
    if (options->exportDir) {
        if (options->sheetPath != "-") {
            err << "eicalc: --export-data takes no SHEET\n" << kUsage;
            return 2;
        }
        if (const auto failed = writeDataSet(*options->exportDir, factoryDataSet())) {
            err << "eicalc: --export-data: " << *failed << '\n';
            return 1;
        }
        return 0;
    }
    if (options->importDir) return importDataSet(*options, *archive, out, err);
    if (options->list) {
        const std::string text = options->sheetPath == "-" ? std::string() : options->sheetPath;
        if (auto failed = archive->list(*options->archive, text, out)) {
            err << "eicalc: " << *failed << '\n';
            return 1;
        }
        return 0;
    }

    // A bad data set stops before the sheet is read.
    DataSet dataSet = factoryDataSet();
    if (options->dataDir) {
        auto read = readDataSet(*options->dataDir);
        if (const DataSetFault* fault = std::get_if<DataSetFault>(&read)) {
            err << "eicalc: --data: " << dataSetFaultMessage(*fault) << '\n';
            return 2;
        }
        dataSet = std::move(std::get<DataSet>(read));
    } else if (options->dataSetName) {
        auto read = archive->loadDataSet(*options->archive, *options->dataSetName, std::nullopt);
        if (const std::string* fault = std::get_if<std::string>(&read)) {
            err << "eicalc: --data-set: " << *fault << '\n';
            return 2;
        }
        dataSet = std::move(std::get<DataSet>(read));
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
    // The prices the file says were typed: no price list fills them.
    std::vector<FieldId> editedPrices = info.typedPrices;
    if (!options->dataDir && !options->dataSetName)
        openNamedDataSet(*options, archive, info, cost, editedPrices, dataSet, err);
    const Catalogue catalogue = makeCatalogue(dataSet);

    const std::string date = options->date.value_or(todayLongDate());
    if (options->explore) {
        // The first answer, if any, answers the 王字 section question of every core.
        SweepOptions sweep;
        if (!options->answers.empty()) sweep.sectionAnswer = options->answers.front();
        sweep.date = date;
        sweep.prices = &dataSet.prices;
        sweep.editedPrices = editedPrices;
        writeSweepCsv(out, sweepCores(sheet, Module1{}, cost, sweep, catalogue));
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
        const CostOutcome costOutcome = computeCost(cost, module1, date, catalogue, dataSet.prices, editedPrices);
        if (costOutcome.computed) costComputed = true;  // a later refused price leaves the quote shown
        if (costOutcome.computed) info.quoteEarlier = false;
        if (!costOutcome.computed)
            err << "eicalc: cost: " << costRefusalMessage(*costOutcome.refused, Language::Chinese) << '\n';
    };
    Verdict verdict = Verdict::Fits;
    std::string stopText;
    std::vector<std::string> lastListing;
    WindingWindowFigures lastFigures;
    std::optional<FinishedPress> lastPress;  // of the last press, when it finished
    auto press = [&] {
        const PressInputs inputs{sheet, module1, date, &catalogue, &pressWording(Language::Chinese)};
        const PressResult result =
            pressAnswering(inputs, [&services](const PressQuestion& q) { return services.answer(q.prompt); });
        if (const auto* stop = std::get_if<PressStop>(&result)) {
            // Nothing reaches the sheet; the writes made before the stop are listed.
            verdict = Verdict::Stopped;
            stopText = stopMessage(stop->reason, Language::Chinese);
            lastPress.reset();
            if (options->trace) {
                for (const FieldWrite& w : stop->writes) listWrite(w.field, writtenText(w));
            }
            return;
        }
        const FinishedPress& done = std::get<FinishedPress>(result);
        applyPress(done, sheet, module1, services);
        verdict = done.verdict;
        // As in the window: a stopped press leaves the quote's design as it was.
        info.quoteEarlier = quoteForEarlierDesign(cost, module1);
        if (done.listing) lastListing = listingLines(done);
        if (verdict == Verdict::Fits) lastFigures = done.window;
        lastPress = done;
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
    info.verdict = archivedVerdict(verdict);
    // The runner marks no choices of the program and no current results: a
    // file's marks need not hold after its presses.
    info.chosen.clear();
    info.resultsCurrent = false;
    // The stored order and the saved file name the data set it was computed
    // with, unless 出厂资料.
    info.dataSet.reset();
    if (dataSet != factoryDataSet()) info.dataSet = DataSetRef{dataSet.name, dataSet.prices.version};
    info.typedPrices = typedPricesToName(cost, editedPrices);

    const std::string outcomeLine =
        verdict == Verdict::Stopped ? "stopped: " + stopText : verdictLine(verdict, Language::Chinese);
    printSection(out, "outcome", {outcomeLine});
    printSection(out, "prompts", services.prompts);
    printSection(out, "surface", services.surface);
    printRecord(out, "sheet", sheet);
    out << "[module1]\n";
    for (const Module1Entry& e : module1Entries(module1)) out << e.name << '=' << formatSingle(e.value) << '\n';
    if (!services.printed.empty()) printSection(out, "listing", services.printed);
    if (options->trace) printSection(out, "writes", writes);
    if (options->cost) printRecord(out, "cost", cost);
    if (options->cost && dataSet != factoryDataSet()) {
        printSection(out, "prices",
                     {"data-set=" + dataSet.name, "version=" + dataSet.prices.version,
                      "valid-from=" + dataSet.prices.validFrom});
    }
    if (options->card) {
        const bool fits = lastPress && verdict == Verdict::Fits;
        const std::string none = noDocumentLine(cardPageWords().title, verdict, stopText);
        printSection(
            out, "card",
            fits ? windingCardLines(windingCardOf(*lastPress, sheet, info.documents)) : std::vector<std::string>{none});
    }
    // Every output that can be done is done; each failure is told on its own.
    bool failed = false;
    if (options->pdfPath) {
        out.flush();
        RunDocument document;
        document.path = *options->pdfPath;
        document.sheet = &sheet;
        document.surface = services.sized;
        document.surfaceFontSize = services.surfaceFontSize;
        document.listing = lastListing;
        document.cost = options->cost ? &cost : nullptr;
        document.figures = lastFigures;
        document.quoteEarlier = info.quoteEarlier;
        if (options->documents) {
            document.documents = true;
            document.press = lastPress ? &*lastPress : nullptr;
            document.verdict = verdict;
            document.stopText = stopText;
            document.quoteSheet = &cost;
            document.module1 = &module1;
            document.settings = info.documents;
            document.orderId = info.orderId;
            document.date = date;
        }
        if (!writePdf(document, err)) failed = true;
    }
    if (options->archive) {
        const std::string filePath =
            options->sheetPath == "-" ? std::string() : std::filesystem::absolute(options->sheetPath).string();
        const RunOrderState state{archivedVerdict(verdict), sheet.text(kTemperatureRise),
                                  costComputed && !info.quoteEarlier ? cost.text(costField("txtQ5")) : std::string(),
                                  lastPress ? &lastPress->figures : nullptr};
        if (auto stored = archive->store(*options->archive, sheet, cost, info, filePath, state)) {
            err << "eicalc: " << *stored << '\n';
            failed = true;
        }
    }
    if (options->savePath) {
        if (const auto error = saveDesignFile(*options->savePath, sheet, cost, info)) {
            err << "eicalc: " << *options->savePath << ": " << *error << '\n';
            failed = true;
        }
    }
    return failed ? 1 : 0;
}

}  // namespace ei
