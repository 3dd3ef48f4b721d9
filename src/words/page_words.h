// The words of the documents on paper: the headings, labels and column heads
// of the winding card, the datasheet and the quote as pages, the names of
// the documents that 打印文档… offers, and why a document has no page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/verdict.h"
#include "words/language.h"

namespace ei {

// The words the three pages share: the order's header.
struct OrderHeaderWords {
    std::string_view orderId, customer, orderDate, date;
    std::string_view lastComputed;  // a document of a press after which the sheet changed
};

struct CardPageWords {
    std::string_view title;
    std::vector<std::string_view> columns;  // one per column of a section's table, units in a second line
    std::string_view section, width, depth, partlyFilled, notes, settings;
    std::string_view layerTape, windingTape, margin, tightness, buildLimit;
    std::string_view build, ofDepth, overLimit, closePacking, direction;
};

struct DatasheetPageWords {
    std::string_view title, core, stack, bobbin, ratedInput, outputs;
    std::vector<std::string_view> columns;                  // one per column of the outputs' table
    std::string_view regulationOfNoLoad, regulationOfLoad;  // the two definitions
    std::string_view losses, outputPower, copperLoss, ironLoss, efficiency, efficiencyDerived;
    std::string_view rise, hotTest, coldTest, insulation, ambient, hottest, within, over;
    std::string_view noLoadCurrent, coreWeight, copperWeight;
    std::string_view partNumber, customerPartNumber, outline, resistances;
    std::vector<std::string_view> resistanceColumns;  // one per column of the resistances' table
    std::string_view resistanceRule;                  // %1 the metal, %2 its k, %3 the tolerance [%]
};

struct QuotePageWords {
    std::string_view title, earlier, notPriced, item, amount, rounding, materialCost, labourFactor, unitQuote;
    std::string_view quantity, total, quantityNotNumber, date, validity, days, yuan;
};

const OrderHeaderWords& orderHeaderWords(Language language = Language::Chinese);
const CardPageWords& cardPageWords(Language language = Language::Chinese);
const DatasheetPageWords& datasheetPageWords(Language language = Language::Chinese);
const QuotePageWords& quotePageWords(Language language = Language::Chinese);

// The documents 打印文档… offers, in the order printed.
struct PrintChoiceWords {
    std::string_view dialogTitle, designSheet, listing, card, datasheet, quote, customerQuote, noneChosen;
    std::string_view testPlan, approval;
};
const PrintChoiceWords& printChoiceWords(Language language = Language::Chinese);

// Why `document` (its title) has none: no press yet (no verdict), the press
// stopped (its message), or its verdict was not "能绕下".
std::string noDocumentLine(std::string_view document, std::optional<Verdict> verdict, const std::string& stopText,
                           Language language = Language::Chinese);

}  // namespace ei
