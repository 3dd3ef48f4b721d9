#include "paper/order_document.h"

#include <algorithm>

#include "layout/cost_layout.h"
#include "layout/design_layout.h"
#include "paper/winding_window_picture.h"
#include "sheets/cleared_fields.h"
#include "words/stop_words.h"

namespace ei::gui {

SheetMarks sheetMarks(const Order& order) { return {order.chosenFields(), order.status().inputsChanged}; }

void markPicture(SheetPicture& picture, const DesignSheet& sheet, const SheetMarks& marks) {
    for (const FieldId id : kClearedFields) {
        if (id >= picture.looks.size()) continue;
        const bool chosen = std::find(marks.chosen.begin(), marks.chosen.end(), id) != marks.chosen.end();
        picture.looks[id].chosen = chosen;
        picture.looks[id].italic = chosen;
    }
    if (!marks.stale) return;
    for (FieldId id = 0; id < picture.looks.size() && id < sheet.fields().size(); ++id) {
        if (sheet.fieldSpec(id).role == FieldRole::Result) picture.looks[id].text = kStaleText;
    }
}

SheetPicture orderSheetPicture(const Order& order, const SheetSurface& surface) {
    SheetPicture picture = sheetPicture(order.design(), designLayout(), kDesignOptions, surface);
    markPicture(picture, order.design(), sheetMarks(order));
    return picture;
}

DocumentSources orderDocumentSources(const Order& order, const std::string& date) {
    DocumentSources sources;
    if (order.lastPress()) sources.press = &*order.lastPress();
    sources.verdict = order.lastVerdict();
    if (order.lastStop()) sources.stopText = stopMessage(*order.lastStop());
    sources.design = &order.design();
    sources.priced = order.priced();
    sources.module1 = &order.module1();
    sources.settings = order.info().documents;
    sources.orderId = order.info().orderId;
    sources.date = date;
    sources.edited = sources.press && order.editedSince(*sources.press);
    sources.testRules = order.dataSet().testRules;
    sources.revision = order.revision();
    sources.company = order.dataSet().company;
    return sources;
}

OrderDocument orderDocument(const Order& order, const OrderPaper& paper) {
    OrderDocument document;
    document.title = orderTitle(order.design());
    SheetSurface clean;
    if (!paper.designSurface) {
        clean.cover(designLayout());
        clean.setVerdictLines(designVerdictLines());
    }
    document.designSheet = orderSheetPicture(order, paper.designSurface ? *paper.designSurface : clean);
    document.listing = order.lastListing();
    if (paper.costPage) document.costSheet = costSheetPicture(order.cost(), costLayout());
    document.quoteEarlier = order.quoteEarlier();
    if (paper.morePages) document.morePages = *paper.morePages;
    else if (order.lastFigures().valid)
        document.morePages.push_back(windingWindowPage(order.lastFigures(), order.lastCaption()));
    if (paper.documents) {
        DocumentSources sources = orderDocumentSources(order, paper.date);
        if (paper.testRules) sources.testRules = *paper.testRules;
        if (paper.company) sources.company = *paper.company;
        document.documents = documentPages(sources);
    }
    return document;
}

}  // namespace ei::gui
