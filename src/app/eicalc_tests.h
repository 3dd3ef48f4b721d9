// eicalc's test plan of the last press: the section [tests] and
// the tester's CSV file of --tests-csv.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "dataset/test_rules.h"
#include "design/press_result.h"
#include "sheets/document_settings.h"

namespace ei {

// The last press and what its tests are made of.
struct RunTests {
    const FinishedPress* press = nullptr;  // when it finished
    std::optional<Verdict> verdict;        // none before a press
    std::string stopText;                  // its message, when it stopped
    DocumentSettings settings;
    const std::vector<TestRule>* rules = nullptr;
};

// The lines of [tests]: the test plan, or one line saying why there is none.
std::vector<std::string> testsSection(const RunTests& run);

// Writes the tester's CSV to `path` as eicalc's other files are written;
// false, told on `err`, when the press did not fit or the file could not be written.
bool writeTestsCsv(const std::string& path, const RunTests& run, std::ostream& err);

}  // namespace ei
