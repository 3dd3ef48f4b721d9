#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/eicalc_archive.h"
#include "cost/priced_result.h"
#include "dataset/company.h"
#include "dataset/test_rules.h"
#include "design/press_result.h"
#include "design/winding_window_figures.h"
#include "report/verdict.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"
#include "sheets/module1.h"

namespace ei {

// One press of a run: how it ended, and the design sheet's texts before it
// and after it.
struct RunPress {
    PressResult result;
    SheetRecord::Texts before;
    SheetRecord::Texts after;
};

// What --pdf writes after the presses: both sheets as the run left them.
struct RunDocument {
    std::string path;
    const DesignSheet* sheet = nullptr;
    std::vector<std::pair<std::string, int>> surface;  // line, font size [pt] it was drawn in (0: the sheet's)
    int surfaceFontSize = 0;                           // set by the last listing, 0 when none
    std::vector<std::string> listing;                  // of the last press that fitted; empty when none did
    const CostSheet* cost = nullptr;                   // with --cost
    WindingWindowFigures figures;                      // of the last press that fitted; not valid when none did
    bool quoteEarlier = false;                         // the cost sheet's quote is for an earlier design
    // With --documents: the winding card, the datasheet and the quote after the other pages.
    bool documents = false;
    // The order the run leaves, which the document is made from.
    const FinishedPress* press = nullptr;  // the last press, when it finished
    Verdict verdict = Verdict::Stopped;    // of the last press
    std::string stopText;                  // its message, when it stopped
    std::optional<PricedDesign> priced;    // what the quote is made of: the last cost compute, or the file's
    const Module1* module1 = nullptr;
    DocumentSettings settings;
    std::vector<TestRule> testRules = builtInTestRules();  // of the run's data set, for the test plan
    std::string orderId;
    std::string date;
    CompanyTexts company = factoryCompany();  // of the run's data set
    // Every press of the run, in turn: the PDF's order takes them as the
    // window's order takes its presses.
    std::vector<RunPress> presses;
};

// Writes the document; on failure tells `err` why and returns false.
using DocumentWriter = std::function<bool(const RunDocument&, std::ostream& err)>;

// The whole command: returns the exit status (0 ran, 1 an output file or the
// archive could not be written, 2 bad command line or sheet). The outputs
// (--pdf, --archive, --save) are done each on its own: one that fails is told
// on `err` and does not stop the others. Without `writePdf`, --pdf is
// refused; without `archive`, --archive.
int runEicalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
              const DocumentWriter& writePdf = {}, RunArchive* archive = nullptr);

}  // namespace ei
