#include "app/eicalc_options.h"

#include <charconv>
#include <ostream>
#include <utility>

#include "app/eicalc_commands.h"
#include "app/eicalc_optimise.h"
#include "sheets/text_rules.h"

namespace ei {

namespace {

constexpr int kMaxPresses = 1000;

// --return gives its reason; --author names a desk's user, which on a
// server is the connection's own and cannot be chosen.
bool checkArchiveSteps(const Options& o, std::ostream& err) {
    if (o.step && o.step->first == "--return" && (!o.comment || o.comment->empty())) {
        err << "eicalc: --return needs --comment TEXT (why the version goes back)\n" << kUsage;
        return false;
    }
    const bool server = o.archive && (o.archive->starts_with("postgresql://") || o.archive->starts_with("postgres://"));
    if (o.author && server) {
        err << "eicalc: --author is for SQLite archives: the PostgreSQL server records the connection's own user\n"
            << kUsage;
        return false;
    }
    return true;
}

// The flags given together: refused when one needs another not given, when
// the command does not take one, or when --date breaks the text rules.
bool checkOptions(const Options& o, std::ostream& err) {
    if (o.dataDir && o.dataSetName) {
        err << "eicalc: --data and --data-set cannot be used together (one data set: CSV files or the archive's)\n"
            << kUsage;
        return false;
    }
    if (o.documents && !o.pdfPath) {
        err << "eicalc: --documents needs --pdf FILE\n" << kUsage;
        return false;
    }
    for (const auto& [given, flag] :
         {std::pair{o.list, "--list"}, std::pair{bool(o.compare), "--compare"},
          std::pair{bool(o.dataSetName), "--data-set"}, std::pair{bool(o.importDir), "--import-data"},
          std::pair{bool(o.step), o.step ? o.step->first.c_str() : ""}, std::pair{o.upgrade, "--upgrade"}}) {
        if (given && !o.archive) {
            err << "eicalc: " << flag << " needs --archive DB\n" << kUsage;
            return false;
        }
    }
    // A flag the command does not take is refused rather than ignored.
    if (const auto refused = flagRefused(o.flags)) {
        err << "eicalc: " << *refused << '\n' << kUsage;
        return false;
    }
    if (!checkArchiveSteps(o, err)) return false;
    if (o.date) {
        if (const auto fault = fieldTextFault(*o.date)) {
            err << "eicalc: --date: 日期" << *fault << '\n';
            return false;
        }
    }
    return true;
}

// A version's id as --list prints it: a whole number above 0.
std::optional<long long> versionId(const std::optional<std::string>& text) {
    long long id = 0;
    if (!text || text->empty() ||
        std::from_chars(text->data(), text->data() + text->size(), id).ptr != text->data() + text->size() || id < 1)
        return std::nullopt;
    return id;
}

}  // namespace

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
        } else if (a == "--compare") {
            const auto older = versionId(value());
            const auto newer = older ? versionId(value()) : std::nullopt;
            if (!newer) {
                err << "eicalc: --compare 需要两个版本号（--list 的 id 列）\n" << kUsage;
                return std::nullopt;
            }
            o.compare = std::pair{*older, *newer};
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--upgrade") {
            o.upgrade = true;
        } else if (a == "--submit" || a == "--return" || a == "--approve" || a == "--release" || a == "--void") {
            const auto id = versionId(value());
            if (!id) {
                err << "eicalc: " << a << " 需要一个版本号（--list 的 id 列）\n" << kUsage;
                return std::nullopt;
            }
            if (!o.step) o.step = std::pair{a, *id};
        } else if (a == "--reason" || a == "--author" || a == "--comment") {
            const auto v = value();
            if (!v) {
                err << "eicalc: " << a << " needs a text\n" << kUsage;
                return std::nullopt;
            }
            (a == "--reason" ? o.reason : a == "--author" ? o.author : o.comment) = *v;
        } else if (a == "--answer" || a == "--date" || a == "--then") {
            const auto v = value();
            if (!v) {
                err << "eicalc: " << a << " needs " << (a == "--then" ? "a file" : "a text") << "\n" << kUsage;
                return std::nullopt;
            }
            if (a == "--answer") o.answers.push_back(*v);
            else if (a == "--then") o.thenEdits.push_back(*v);
            else o.date = *v;
        } else if (a == "--pdf" || a == "--save" || a == "--tests-csv") {
            const auto v = value();
            if (!v || v->empty()) {
                err << "eicalc: " << a << " needs a file name\n" << kUsage;
                return std::nullopt;
            }
            (a == "--pdf" ? o.pdfPath : a == "--save" ? o.savePath : o.testsCsvPath) = *v;
        } else if (a == "--cost") {
            o.cost = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--card") {
            o.card = true;
        } else if (a == "--tests") {
            o.tests = true;
        } else if (a == "--documents") {
            o.documents = true;
        } else if (a == "--explore") {
            o.explore = true;
        } else if (a == "--optimise") {
            o.optimise = true;
        } else if (isOptimiseFlag(a)) {
            const auto v = value();
            if (!v) {
                err << "eicalc: " << a << " needs a value\n" << kUsage;
                return std::nullopt;
            }
            o.optimiseValues.emplace_back(a, *v);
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
    if (!checkOptions(o, err)) return std::nullopt;
    if (o.optimise && !readOptimiseRequest(o.optimiseValues, err)) {
        err << kUsage;
        return std::nullopt;
    }
    return o;
}

}  // namespace ei
