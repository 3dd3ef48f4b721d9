// eicalc's command line read into options, checked against the flags each
// command takes.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ei {

// What the command line asks for.
struct Options {
    int presses = 1;
    std::vector<std::string> answers;
    std::optional<std::string> date;
    bool cost = false;
    bool trace = false;
    bool card = false;  // print the winding card of the last press
    // --tests prints the test plan of the last press, --tests-csv writes its tests for a tester.
    bool tests = false;
    std::optional<std::string> testsCsvPath;
    std::vector<std::string> thenEdits;  // sheet files typed in before each further press
    bool explore = false;
    std::optional<std::string> pdfPath;
    bool documents = false;  // --pdf also writes the card, the datasheet and the quote
    std::optional<std::string> savePath;
    std::string sheetPath = "-";
    std::optional<std::string> archive;  // store into, or list, this archive
    bool list = false;                   // list the archive; the positional argument is the search text
    std::optional<std::pair<long long, long long>> compare;  // two stored versions, older first
    std::optional<std::string> dataDir;                      // the data set of the CSV files in this folder
    std::optional<std::string> exportDir;                    // write 出厂资料 into this folder instead of computing
    std::optional<std::string> dataSetName;                  // the newest version of this data set in the archive
    std::optional<std::string> importDir;                    // store the data set of this folder in the archive instead
    std::optional<std::string> note;                         // the note of the version --import-data makes
    std::optional<std::string> reason;                       // 变更说明 of the version --archive stores
    std::optional<std::string> author;                       // SQLite: who stores and takes steps
    std::optional<std::pair<std::string, long long>> step;   // a status step ("--submit" …) on a stored version
    std::optional<std::string> comment;                      // the reason of --return
    bool upgrade = false;                                    // upgrade the archive (PostgreSQL: the administrator)
    std::vector<std::string> flags;                          // every flag given, in order
    bool optimise = false;                                   // search the cheapest design within the limits
    std::vector<std::pair<std::string, std::string>> optimiseValues;  // --limit, --metals, … with their texts
};

// The lines of usage every refused command line ends with.
inline constexpr const char* kUsage =
    "usage: eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--card] [--tests] [--tests-csv "
    "FILE] [--then EDITS]... [--pdf "
    "FILE [--documents]] [--save OUT.eis] [--explore] [--archive DB] [--data DIR] [SHEET]\n"
    "       eicalc --archive DB --list [TEXT]\n"
    "       eicalc --archive DB --compare V1 V2\n"
    "       eicalc --archive DB --submit V | --approve V | --release V | --void V | --return V --comment TEXT\n"
    "       eicalc --archive DB --upgrade\n"
    "       eicalc --export-data DIR\n"
    "       eicalc --archive DB --data-set NAME [...] SHEET\n"
    "       eicalc --archive DB --import-data DIR [--note TEXT]\n"
    "       eicalc --optimise [--limit LIST] [--metals LIST] [--shapes LIST] [--b-min T] [--b-step T] [--jobs N] "
    "SHEET\n";

// The options of `args`; none, with the reason and the usage on `err`, when
// the command line is refused.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::ostream& err);

}  // namespace ei
