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
#include <variant>

#include "app/eicalc_archive_steps.h"
#include "app/eicalc_optimise.h"
#include "app/eicalc_options.h"
#include "app/eicalc_tests.h"
#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "cost/priced_design.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_csv.h"
#include "design/apply_press.h"
#include "design/design_calculation.h"
#include "design/press_texts.h"
#include "documents/winding_card.h"
#include "explore/core_sweep.h"
#include "files/data_set_folder.h"
#include "files/design_file.h"
#include "files/sheet_file.h"
#include "files/text_file.h"
#include "files/typed_prices.h"
#include "language/sheet_locale.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "sheets/scripted_services.h"
#include "sheets/text_rules.h"
#include "words/advice_words.h"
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

// --export-data: 出厂资料 as CSV files in the folder.
int exportFactoryData(const Options& o, std::ostream& err) {
    if (o.sheetPath != "-") {
        err << "eicalc: --export-data takes no SHEET\n" << kUsage;
        return 2;
    }
    if (const auto failed = writeDataSet(*o.exportDir, factoryDataSet())) {
        err << "eicalc: --export-data: " << *failed << '\n';
        return 1;
    }
    return 0;
}

// --list: the versions of the archive whose texts hold the text, as CSV.
int listArchive(const Options& o, RunArchive& archive, std::ostream& out, std::ostream& err) {
    const std::string text = o.sheetPath == "-" ? std::string() : o.sheetPath;
    if (auto failed = archive.list(*o.archive, text, out)) {
        err << "eicalc: " << *failed << '\n';
        return 1;
    }
    return 0;
}

// --compare: the fields in which two stored versions differ, as CSV; the
// status as diff's: 0 equal, 1 different, 2 when they cannot be read.
int compareStored(const Options& o, RunArchive& archive, std::ostream& out, std::ostream& err) {
    if (o.sheetPath != "-") {
        err << "eicalc: --compare takes no SHEET\n" << kUsage;
        return 2;
    }
    const auto compared = archive.compare(*o.archive, o.compare->first, o.compare->second, out);
    if (const std::string* failed = std::get_if<std::string>(&compared)) {
        err << "eicalc: --compare: " << *failed << '\n';
        return 2;
    }
    return std::get<bool>(compared) ? 1 : 0;
}

// The order a press or a sweep starts from: its data set, both sheets and
// what the design file says of them.
struct RunOrder {
    DataSet dataSet = factoryDataSet();
    DesignSheet sheet;
    CostSheet cost;
    DesignFileInfo info;
    std::vector<FieldId> editedPrices;  // the prices typed: no price list fills them
};

// The data set of --data or --data-set; false, told on `err`, when it is bad.
bool readChosenDataSet(const Options& o, RunArchive* archive, DataSet& dataSet, std::ostream& err) {
    if (o.dataDir) {
        auto read = readDataSet(*o.dataDir);
        if (const DataSetFault* fault = std::get_if<DataSetFault>(&read)) {
            err << "eicalc: --data: " << dataSetFaultMessage(*fault) << '\n';
            return false;
        }
        dataSet = std::move(std::get<DataSet>(read));
    } else if (o.dataSetName) {
        auto read = archive->loadDataSet(*o.archive, *o.dataSetName, std::nullopt);
        if (const std::string* fault = std::get_if<std::string>(&read)) {
            err << "eicalc: --data-set: " << *fault << '\n';
            return false;
        }
        dataSet = std::move(std::get<DataSet>(read));
    }
    return true;
}

// Reads the data set, then SHEET; false, told on `err`, when either is bad.
bool openOrder(const Options& o, std::istream& in, RunArchive* archive, RunOrder& order, std::ostream& err) {
    // A bad data set stops before the sheet is read.
    if (!readChosenDataSet(o, archive, order.dataSet, err)) return false;
    const std::optional<std::string> input = readInput(o.sheetPath, in);
    if (!input) {
        err << "eicalc: cannot open " << o.sheetPath << '\n';
        return false;
    }
    if (const auto error = readDesignFile(*input, order.sheet, order.cost, order.info)) {
        err << "eicalc: " << o.sheetPath << ": " << error->message << '\n';
        return false;
    }
    order.editedPrices = order.info.typedPrices;
    if (!o.dataDir && !o.dataSetName)
        openNamedDataSet(o, archive, order.info, order.cost, order.editedPrices, order.dataSet, err);
    return true;
}

// --explore: every core of the catalogue swept for the order, as CSV.
int exploreCores(const Options& o, const RunOrder& order, const Catalogue& catalogue, const std::string& date,
                 std::ostream& out) {
    // The first answer, if any, answers the 王字 section question of every core.
    SweepOptions sweep;
    if (!o.answers.empty()) sweep.sectionAnswer = o.answers.front();
    sweep.date = date;
    sweep.prices = &order.dataSet.prices;
    sweep.editedPrices = order.editedPrices;
    writeSweepCsv(out, sweepCores(order.sheet, Module1{}, order.cost, sweep, catalogue));
    return 0;
}

// The presses of one run (and the cost sheet's after each, with --cost), and
// what they leave for the sections and the outputs.
class PressRun {
public:
    PressRun(const Options& o, RunOrder& order, const Catalogue& catalogue, const std::string& date, std::ostream& err)
        : services(o.answers, date),
          priced(savedPricing(order.cost)),
          o_(o),
          order_(order),
          catalogue_(catalogue),
          date_(date),
          err_(err) {}

    // The presses, then each --then step typed in and pressed.
    void pressAll(const std::vector<SheetFileEntries>& edits);

    RunServices services;
    Module1 module1;
    std::vector<std::string> writes;  // with --trace
    bool costComputed = false;
    std::optional<PricedDesign> priced;  // the quote of the last compute, or of the file's
    Verdict verdict = Verdict::Fits;
    std::optional<StopReason> stop;  // why the last press stopped, when it did
    std::vector<std::string> lastListing;
    WindingWindowFigures lastFigures;
    std::optional<FinishedPress> lastPress;  // of the last press, when it finished
    std::vector<RunPress> presses;           // with --pdf
    std::string day;                         // of the cost compute, YYYY-MM-DD

private:
    void listWrite(FieldId id, const std::string& text) {
        writes.push_back(std::string(order_.sheet.fieldSpec(id).name) + "=" + text);
    }
    void listWrites(bool on);
    void press();
    // With --pdf: the press as the PDF's order takes it.
    void notePress(const PressResult& result, const SheetRecord::Texts& before);
    void priceDesign();

    const Options& o_;
    RunOrder& order_;
    const Catalogue& catalogue_;
    const std::string& date_;
    std::ostream& err_;
    std::string pressedMetal_;  // 导线种类's option of the last press that finished
};

void PressRun::listWrites(bool on) {
    if (on && o_.trace)
        order_.sheet.setWriteListener([this](FieldId id, const std::string& text) { listWrite(id, text); });
    else order_.sheet.setWriteListener({});
}

void PressRun::pressAll(const std::vector<SheetFileEntries>& edits) {
    listWrites(true);
    for (int i = 0; i < o_.presses; ++i) press();
    priceDesign();
    for (const SheetFileEntries& step : edits) {
        // Typed as the user types: not writes of the calculation.
        listWrites(false);
        applySheetEntries(order_.sheet, step.entries);
        listWrites(true);
        press();
        priceDesign();
    }
    listWrites(false);
}

void PressRun::press() {
    const SheetRecord::Texts before = order_.sheet.texts();
    const PressInputs inputs{order_.sheet,          module1, date_, &catalogue_, &pressWording(Language::Chinese),
                             &order_.info.documents};
    const PressResult result = pressAnswering(
        inputs, [this, &inputs](const PressQuestion& q) { return services.answer(questionPrompt(q, *inputs.words)); });
    notePress(result, before);
    if (const auto* stopped = std::get_if<PressStop>(&result)) {
        // Nothing reaches the sheet; the writes made before the stop are listed.
        verdict = Verdict::Stopped;
        stop = stopped->reason;
        lastPress.reset();
        if (o_.trace) {
            for (const FieldWrite& w : stopped->writes) listWrite(w.field, writtenText(w));
        }
        return;
    }
    const FinishedPress& done = std::get<FinishedPress>(result);
    applyPress(done, order_.sheet, module1, services);
    verdict = done.verdict;
    stop.reset();
    // As in the window: a stopped press leaves the quote's design as it was.
    order_.info.quoteEarlier = quoteForEarlierDesign(priced, module1);
    if (done.listing) lastListing = listingLines(done);
    if (verdict == Verdict::Fits) lastFigures = done.window;
    lastPress = done;
    // A stopped press leaves Module1's design, and so its metal, as it was.
    if (done.figures.inputs.wireMetal) pressedMetal_ = done.figures.inputs.wireMetal->option;
    if (o_.pdfPath) presses.back().after = order_.sheet.texts();
}

void PressRun::notePress(const PressResult& result, const SheetRecord::Texts& before) {
    if (o_.pdfPath) presses.push_back({result, before, before});
}

// With --cost the one cost sheet prices the design after every step.
void PressRun::priceDesign() {
    if (!o_.cost) return;
    // The metal of the press that left Module1; before any, the sheet's.
    const std::string option = pressedMetal_.empty() ? order_.sheet.text(kWireMaterial) : pressedMetal_;
    CostResult costOutcome = computeCost(order_.cost, module1, date_, catalogue_, order_.dataSet.prices,
                                         order_.editedPrices, CostFacts{option, day});
    if (auto* done = std::get_if<PricedDesign>(&costOutcome)) {
        priced = std::move(*done);
        costComputed = true;  // a later refused price leaves the quote shown
        order_.info.quoteEarlier = false;
    } else {
        err_ << "eicalc: cost: " << costRefusalMessage(std::get<FieldComplaint>(costOutcome), Language::Chinese)
             << '\n';
    }
}

// The message of the last press's stop, said by the words layer; empty unless it stopped.
std::string stopTextOf(const PressRun& run) {
    return run.stop ? stopMessage(*run.stop, Language::Chinese) : std::string();
}

// What the stored order and the saved file say of the presses.
void noteOutcome(const PressRun& run, RunOrder& order) {
    DesignFileInfo& info = order.info;
    info.verdict = archivedVerdict(run.verdict);
    // The runner marks no choices of the program and no current results: a
    // file's marks need not hold after its presses.
    info.chosen.clear();
    info.resultsCurrent = false;
    // The stored order and the saved file name the data set it was computed
    // with, unless 出厂资料.
    info.dataSet.reset();
    if (order.dataSet != factoryDataSet()) info.dataSet = DataSetRef{order.dataSet.name, order.dataSet.prices.version};
    info.typedPrices = typedPricesToName(order.cost, order.editedPrices);
}

// The data set whose table was used: the set's own, or 出厂资料's.
std::string tableOwner(const DataSet& dataSet, bool ownTable) {
    return ownTable ? dataSet.name : std::string(kFactoryDataSetName);
}

// What the test plan of the last press is made of.
RunTests runTestsOf(const PressRun& run, const RunOrder& order) {
    return {run.lastPress ? &*run.lastPress : nullptr, run.verdict, stopTextOf(run), order.info.documents,
            &order.dataSet.testRules};
}

// The sections of standard output, in their order.
void printSections(const Options& o, const PressRun& run, const RunOrder& order, std::ostream& out) {
    const std::string outcomeLine =
        run.verdict == Verdict::Stopped ? "stopped: " + stopTextOf(run) : verdictLine(run.verdict, Language::Chinese);
    printSection(out, "outcome", {outcomeLine});
    printSection(out, "prompts", run.services.prompts);
    printSection(out, "surface", run.services.surface);
    printRecord(out, "sheet", order.sheet);
    out << "[module1]\n";
    for (const Module1Entry& e : module1Entries(run.module1)) out << e.name << '=' << formatSingle(e.value) << '\n';
    if (!run.services.printed.empty()) printSection(out, "listing", run.services.printed);
    if (run.lastPress) {
        const std::vector<std::string> advice = adviceLines(adviseDesign(*run.lastPress, order.info.documents));
        if (!advice.empty()) printSection(out, "advice", advice);
    }
    if (o.trace) printSection(out, "writes", run.writes);
    if (o.cost) printRecord(out, "cost", order.cost);
    if (o.cost && order.dataSet != factoryDataSet()) {
        printSection(
            out, "prices",
            {"data-set=" + order.dataSet.name, "version=" + order.dataSet.prices.version,
             "valid-from=" + order.dataSet.prices.validFrom,
             "core-choices=" + tableOwner(order.dataSet, order.dataSet.coreChoices.has_value()),
             "curves=" + tableOwner(order.dataSet, order.dataSet.curveGroups.has_value()),
             "wire-prices=" + tableOwner(order.dataSet, order.dataSet.metalPrices != factoryDataSet().metalPrices)});
    }
    if (o.card) {
        const bool fits = run.lastPress && run.verdict == Verdict::Fits;
        const std::string none = noDocumentLine(cardPageWords().title, run.verdict, stopTextOf(run));
        printSection(out, "card",
                     fits ? windingCardLines(windingCardOf(*run.lastPress, order.info.documents))
                          : std::vector<std::string>{none});
    }
    if (o.tests) printSection(out, "tests", testsSection(runTestsOf(run, order)));
}

// --pdf: the order's document; false when it could not be written.
bool writeDocument(const Options& o, const PressRun& run, const RunOrder& order, const std::string& date,
                   const DocumentWriter& writePdf, std::ostream& err) {
    RunDocument document;
    document.path = *o.pdfPath;
    document.sheet = &order.sheet;
    document.surface = run.services.sized;
    document.surfaceFontSize = run.services.surfaceFontSize;
    document.listing = run.lastListing;
    document.cost = o.cost ? &order.cost : nullptr;
    document.figures = run.lastFigures;
    document.quoteEarlier = order.info.quoteEarlier;
    document.press = run.lastPress ? &*run.lastPress : nullptr;
    document.verdict = run.verdict;
    document.stopText = stopTextOf(run);
    document.priced = run.priced;
    document.module1 = &run.module1;
    document.settings = order.info.documents;
    document.testRules = order.dataSet.testRules;
    document.orderId = order.info.orderId;
    document.company = order.dataSet.company;
    document.date = date;
    document.documents = o.documents;
    document.presses = run.presses;
    return writePdf(document, err);
}

// --archive: the order stored as a new version; false when it could not be.
bool storeOrder(const Options& o, const PressRun& run, RunOrder& order, RunArchive& archive, std::ostream& err) {
    const std::string filePath = o.sheetPath == "-" ? std::string() : std::filesystem::absolute(o.sheetPath).string();
    const RunOrderState state{archivedVerdict(run.verdict),
                              order.sheet.text(kTemperatureRise),
                              run.costComputed && !order.info.quoteEarlier ? run.priced->quote.text : std::string(),
                              run.lastPress ? &*run.lastPress : nullptr,
                              o.reason.value_or(std::string()),
                              o.author.value_or(std::string())};
    if (auto stored = archive.store(*o.archive, order.sheet, order.cost, order.info, filePath, state)) {
        err << "eicalc: " << *stored << '\n';
        return false;
    }
    return true;
}

// The outputs, each on its own: one that fails is told and the others are
// still done. The exit status.
int writeOutputs(const Options& o, const PressRun& run, RunOrder& order, const std::string& date,
                 const DocumentWriter& writePdf, RunArchive* archive, std::ostream& out, std::ostream& err) {
    bool failed = false;
    if (o.pdfPath) {
        out.flush();
        if (!writeDocument(o, run, order, date, writePdf, err)) failed = true;
    }
    if (o.archive && !storeOrder(o, run, order, *archive, err)) failed = true;
    if (o.savePath) {
        if (const auto error = saveDesignFile(*o.savePath, order.sheet, order.cost, order.info)) {
            err << "eicalc: " << *o.savePath << ": " << *error << '\n';
            failed = true;
        }
    }
    if (o.testsCsvPath && !writeTestsCsv(*o.testsCsvPath, runTestsOf(run, order), err)) failed = true;
    return failed ? 1 : 0;
}

// The day the price list's age is counted to: --date when it reads as
// YYYY-MM-DD, else the clock's.
std::string computeDay(const Options& o) {
    if (o.date && !o.date->empty() && isDateOrEmpty(*o.date)) return *o.date;
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

// The press: the sheet pressed, then each step; the sections, then the outputs.
int pressOrder(const Options& o, RunOrder& order, const Catalogue& catalogue, const std::string& date,
               const DocumentWriter& writePdf, RunArchive* archive, std::ostream& out, std::ostream& err) {
    const std::optional<std::vector<SheetFileEntries>> edits = readEdits(o.thenEdits, order.sheet, err);
    if (!edits) return 2;
    PressRun run(o, order, catalogue, date, err);
    run.day = computeDay(o);
    run.pressAll(*edits);
    noteOutcome(run, order);
    printSections(o, run, order, out);
    return writeOutputs(o, run, order, date, writePdf, archive, out, err);
}

// What this eicalc cannot do without the windows or the archive; false, told
// on `err`, when the command line asks for it.
bool checkBuiltWith(const Options& o, const DocumentWriter& writePdf, const RunArchive* archive, std::ostream& err) {
    if (o.pdfPath && !writePdf) {
        err << "eicalc: --pdf is not available: this eicalc was built without the windows (EI_BUILD_GUI=OFF)\n";
        return false;
    }
    if (o.archive && !archive) {
        err << "eicalc: --archive: this eicalc was built without the archive (Qt SQL)\n";
        return false;
    }
    return true;
}

}  // namespace

int runEicalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
              const DocumentWriter& writePdf, RunArchive* archive) {
    const auto options = parseOptions(args, err);
    if (!options) return 2;
    const Options& o = *options;
    if (!checkBuiltWith(o, writePdf, archive, err)) return 2;
    if (o.exportDir) return exportFactoryData(o, err);
    if (o.importDir) return importDataSet(o, *archive, out, err);
    if (o.list) return listArchive(o, *archive, out, err);
    if (o.compare) return compareStored(o, *archive, out, err);
    if (o.upgrade) return upgradeArchive(o, *archive, err);
    if (o.step) return takeArchiveStep(o, *archive, out, err);
    RunOrder order;
    if (!openOrder(o, in, archive, order, err)) return 2;
    const Catalogue catalogue = makeCatalogue(order.dataSet);
    const std::string date = o.date.value_or(todayLongDate());
    if (o.optimise) {
        const OptimisedOrder optimised{order.sheet, order.cost, order.info.documents, order.editedPrices, order.dataSet,
                                       catalogue,   date};
        return optimiseSheet(*readOptimiseRequest(o.optimiseValues, err), optimised, out, err);
    }
    if (o.explore) return exploreCores(o, order, catalogue, date, out);
    return pressOrder(o, order, catalogue, date, writePdf, archive, out, err);
}

}  // namespace ei
