#include "app/eicalc_tests.h"

#include <ostream>

#include "documents/test_plan.h"
#include "files/text_file.h"
#include "words/page_words.h"
#include "words/test_words.h"

namespace ei {

namespace {

bool fits(const RunTests& run) { return run.press && run.verdict == Verdict::Fits; }

std::string noTestsLine(const RunTests& run) {
    return noDocumentLine(testPageWords().title, run.verdict, run.stopText);
}

TestPlan specificationOf(const RunTests& run) { return testPlanOf(*run.press, run.settings, *run.rules); }

}  // namespace

std::vector<std::string> testsSection(const RunTests& run) {
    if (!fits(run)) return {noTestsLine(run)};
    return testPlanLines(specificationOf(run));
}

bool writeTestsCsv(const std::string& path, const RunTests& run, std::ostream& err) {
    if (!fits(run)) {
        err << "eicalc: " << path << ": " << noTestsLine(run) << '\n';
        return false;
    }
    if (const auto error = writeTextFileAtomically(path, testsCsvText(specificationOf(run)))) {
        err << "eicalc: " << path << ": " << *error << '\n';
        return false;
    }
    return true;
}

}  // namespace ei
