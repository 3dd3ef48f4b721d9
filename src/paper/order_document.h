// The order's PDF document and the marks on its design sheet, made from the
// order alone: the window's 导出 PDF and eicalc's --pdf both make it here, so
// one order gives one document.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "order/order.h"
#include "paper/document_pages.h"
#include "paper/pdf_document.h"
#include "paper/sheet_picture.h"
#include "paper/sheet_surface.h"

namespace ei::gui {

// The results of an earlier press, grey: still readable on the green of the
// voltages.
inline const QColor kStaleText{110, 110, 110};

// The marks of the design sheet: the fields that hold a choice of the
// program, and whether the results shown are an earlier press's.
struct SheetMarks {
    std::vector<FieldId> chosen;
    bool stale = false;
};

SheetMarks sheetMarks(const Order& order);

// `picture` of the design sheet with `marks`: a chosen field slanted with its
// corner, the results grey while stale.
void markPicture(SheetPicture& picture, const DesignSheet& sheet, const SheetMarks& marks);

// The order's design sheet with the lines of `surface` and the order's marks.
SheetPicture orderSheetPicture(const Order& order, const SheetSurface& surface);

// What the documents are made of: the order's last press, its quote and
// sheets, dated `date`.
DocumentSources orderDocumentSources(const Order& order, const std::string& date);

// What besides the order goes on paper.
struct OrderPaper {
    const SheetSurface* designSurface = nullptr;    // the lines on the design sheet; none: a clean sheet
    bool costPage = false;                          // the cost sheet's page
    bool documents = true;                          // the card, the datasheet and the quote, last
    std::string date;                               // the documents' date
    std::optional<std::vector<PdfPage>> morePages;  // none: the winding window of the last press that fitted
    // The test plan's rules; none: the order's data set's.
    std::optional<std::vector<TestRule>> testRules;
    std::optional<CompanyTexts> company;  // of the customer's quote; none: the order's data set's
};

OrderDocument orderDocument(const Order& order, const OrderPaper& paper);

}  // namespace ei::gui
