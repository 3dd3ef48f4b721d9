// The order as one PDF document: the design sheet drawn as vectors, the
// listing of the last successful calculation, the cost sheet with its quote,
// then any further pages (a picture of the winding window, for one), then the
// documents of the order (winding card, datasheet, quote) when given. A4, each
// page turned the way its content fits; the fonts embedded; the text mapped
// back to the characters it was written from, so that it can be searched.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "paper/print_result.h"
#include "paper/sheet_picture.h"
#include "sheets/design_sheet.h"

class QPaintDevice;
class QPainter;

namespace ei::gui {

// One page: how it is turned, and what draws it into `page` (the printable
// area in the painter's units).
struct PdfPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<void(QPainter& painter, const QRectF& page)> paint;
};

struct OrderDocument {
    QString title;
    SheetPicture designSheet;               // always drawn
    QStringList listing;                    // empty: no listing page
    std::optional<SheetPicture> costSheet;  // none: no cost page
    bool quoteEarlier = false;              // the cost page says its quote is for an earlier design
    std::vector<PdfPage> morePages;         // after the others
    std::vector<PdfPage> documents;         // the card, the datasheet and the quote, last
};

// A sheet drawn as it looks, scaled to the page, turned the way it fits.
PdfPage sheetPage(SheetPicture sheet);

// The listing in the font it is printed in, as many pages as `device` needs.
std::vector<PdfPage> listingPages(const QStringList& lines, const QPaintDevice& device);

// A4 with the document's margins, turned so.
QPageLayout a4Page(QPageLayout::Orientation orientation);

// "定货单位 定货日期" of the order, or the sheet's name when both are empty.
QString orderTitle(const DesignSheet& sheet);

// Every page of the document in its order, the listing paged for `device`.
std::vector<PdfPage> orderPages(const OrderDocument& document, const QPaintDevice& device);

// The texts that each page of the document draws, in the order drawn.
std::vector<QStringList> drawnPageTexts(const OrderDocument& document);

// Writes the document to `path` in one step (the old file stays whole when
// writing fails); the message tells the user why in Chinese.
PrintResult writeOrderPdf(const OrderDocument& document, const QString& path);

}  // namespace ei::gui
