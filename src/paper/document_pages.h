// The documents of an order as A4 pages for paper and the PDF: the winding
// card (绕线工艺单), the datasheet (规格书) and the quote (报价单), laid out
// with a painter as vector text, from the last press and the sheets. After a
// press that did not end "能绕下", the card and the datasheet say why there
// is none.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QRectF>

#include "cost/priced_result.h"
#include "dataset/company.h"
#include "dataset/test_rules.h"
#include "design/press_result.h"
#include "documents/document_revision.h"
#include "documents/winding_card.h"
#include "paper/pdf_document.h"
#include "report/verdict.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"
#include "sheets/module1.h"

class QPainter;

namespace ei::gui {

// What the documents are made of; the pages copy what they show.
struct DocumentSources {
    const FinishedPress* press = nullptr;  // the last press, when it finished
    std::optional<Verdict> verdict;        // of the last press; none before one
    std::string stopText;                  // its message, when it stopped
    const DesignSheet* design = nullptr;
    std::optional<PricedDesign> priced;  // what the cost sheet priced; none: not priced
    const Module1* module1 = nullptr;    // after the last press
    DocumentSettings settings;
    std::string orderId;
    std::string date;     // today's
    bool edited = false;  // an input or a printed note changed since the press
    // The order's data set's test rules.
    std::vector<TestRule> testRules = builtInTestRules();
    CompanyTexts company = factoryCompany();  // of the order's data set, for the customer's quote
    DocumentRevision revision;                // of the order's version in the archive; none stored: no mark
};

// The card's page draws its sections to scale in the room below its tables.
PdfPage windingCardPage(const DocumentSources& sources);
PdfPage datasheetPage(const DocumentSources& sources);
// 报价核算: the internal rows, labour factor and price list.
PdfPage quotePage(const DocumentSources& sources);
PdfPage testPlanPage(const DocumentSources& sources);
// 报价单: for the customer, with the factory's letterhead and VAT.
PdfPage customerQuotePage(const DocumentSources& sources);
// The sample approval (承认书): its cover, the datasheet, the test
// plan with its empty measured column, the card's section drawing.
std::vector<PdfPage> approvalPages(const DocumentSources& sources);

// The card, the datasheet, the test plan, 报价核算, 报价单 and the sample
// approval's pages, in that order, each in the frame of the revision
// (paper/page_frame.h).
std::vector<PdfPage> documentPages(const DocumentSources& sources);

}  // namespace ei::gui
