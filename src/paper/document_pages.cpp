#include "paper/document_pages.h"

#include <QPainter>

#include <algorithm>

#include "base/number_rules.h"
#include "documents/datasheet.h"
#include "documents/document_text.h"
#include "documents/quote.h"
#include "documents/quote_customer.h"
#include "documents/test_plan.h"
#include "paper/fit_to_page.h"
#include "paper/page_frame.h"
#include "paper/page_writer.h"
#include "paper/section_drawing.h"
#include "paper/test_pages.h"
#include "paper/winding_diagram.h"
#include "words/advice_words.h"
#include "words/document_words.h"
#include "words/listing_words.h"
#include "words/page_words.h"
#include "words/quote_customer_words.h"
#include "words/revision_words.h"
#include "words/test_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
QString num(double x, int places) { return qs(shown(x, places)); }

bool hasFittedPress(const DocumentSources& s) { return s.press && s.verdict == Verdict::Fits; }

// "订单号：…", "定货单位：…", "定货日期：…", "日期：…": each kept on one line.
QStringList headerLine(const std::string& orderId, const std::string& customer, const std::string& orderDate,
                       const std::string& date) {
    const OrderHeaderWords& w = orderHeaderWords();
    const auto item = [](std::string_view label, const std::string& value) {
        return qs(label) + QStringLiteral("：") + qs(value);
    };
    return {item(w.orderId, orderId), item(w.customer, customer), item(w.orderDate, orderDate), item(w.date, date)};
}

// Of the press's notes when there is one, else of the sheet.
QStringList headerOf(const DocumentSources& s) {
    if (s.press) {
        const DesignNotes& notes = s.press->figures.inputs.notes;
        return headerLine(s.orderId, notes.customer, notes.orderDate, s.date);
    }
    return headerLine(s.orderId, s.design->text(kCustomer), s.design->text(kOrderDate), s.date);
}

// The note below the header of a document whose sheet changed since.
QString editedNote(const DocumentSources& s) { return s.edited ? qs(orderHeaderWords().lastComputed) : QString(); }

// The page of a document that the last press gives none of, and why.
PdfPage noDocumentPage(std::string_view document, const DocumentSources& s) {
    const QString title = qs(document);
    const QStringList header = headerOf(s);
    const QString none = qs(noDocumentLine(document, s.verdict, s.stopText));
    return {QPageLayout::Portrait, [title, header, none](QPainter& painter, const QRectF& area) {
                PageWriter page(painter, area);
                page.title(title);
                page.items(header);
                page.line(none);
            }};
}

QStringList columnsOf(const std::vector<std::string_view>& words) {
    QStringList heads;
    for (std::string_view w : words) heads << qs(w);
    return heads;
}

QStringList windingRow(const CardWinding& w, int order) {
    const QString none = QStringLiteral("—");
    return {QString::number(order),
            qs(windingName(w.winding)),
            qs(w.material),
            num(w.bareDiameter, 3),
            num(w.insulatedDiameter, 3),
            num(w.strands, 0),
            num(w.turns, 0),
            num(w.usableWidth, 2),
            qs(windingStyleName(w.style)),
            w.laid() ? QString::number(w.turnsPerLayer) : none,
            w.laid() ? QString::number(w.layers) : none,
            w.laid() ? num(w.build, 2) : none,
            num(w.tapeAfter, 3),
            qs(w.leadColour) + QLatin1Char('/') + qs(w.finishColour.empty() ? w.leadColour : w.finishColour)};
}

// Below a section's table: partly filled last layers, widths too narrow, the
// primary's notes, then the section's build against its depth.
void writeSectionNotes(PageWriter& page, const CardSection& section, const DocumentSettings& settings) {
    const CardPageWords& w = cardPageWords();
    for (const CardWinding& winding : section.windings) {
        const QString name = qs(windingName(winding.winding)) + QStringLiteral("：");
        if (winding.gradeLacked) page.line(name + qs(cardDiameterNote(winding)));
        if (!winding.laid()) page.line(name + qs(cardLayingProblem(winding, settings)), Qt::red);
        else if (winding.lastLayerTurns < winding.turnsPerLayer)
            page.line(name + qs(w.partlyFilled).arg(num(winding.lastLayerTurns, 0)));
        for (const std::string& note : cardTapNotes(winding.taps))
            page.line(qs(w.notes) + QStringLiteral("：") + qs(note));
    }
    if (!section.complete) {
        page.line(qs(cardSectionName(section.kind, section.size)) + qs(cardIncompleteLine(section)), Qt::red);
        return;
    }
    page.line(qs(cardSectionName(section.kind, section.size)) + qs(w.build) + QLatin1Char(' ') + num(section.build, 2) +
              QStringLiteral(" mm，") + qs(w.ofDepth) + QLatin1Char(' ') + num(section.ratio, 2));
    if (section.overLimit) {
        page.line(qs(cardSectionName(section.kind, section.size)) + qs(w.overLimit).arg(num(settings.buildLimit, 3)),
                  Qt::red);
    }
}

// The card's layers against the verdict, when they disagree.
void writeLayerCheck(PageWriter& page, const WindingCard& card) {
    if (const std::string line = layerDisagreementLine(card); !line.empty()) page.line(qs(line), Qt::red);
}

void writeCard(PageWriter& page, const WindingCard& card) {
    const CardPageWords& w = cardPageWords();
    const DocumentSettings& s = card.settings;
    int order = 0;
    for (const CardSection& section : card.sections) {
        page.heading(qs(cardSectionName(section.kind, section.size)) + QStringLiteral("：") + qs(w.width) +
                     QLatin1Char(' ') + num(section.width, 2) + QStringLiteral(" mm，") + qs(w.depth) +
                     QLatin1Char(' ') + num(section.depth, 2) + QStringLiteral(" mm"));
        QList<QStringList> rows;
        for (const CardWinding& winding : section.windings) rows << windingRow(winding, ++order);
        page.table(columnsOf(w.columns), rows);
        writeSectionNotes(page, section, s);
    }
    page.gap(1);
    page.line(qs(w.settings) + QStringLiteral("：") + qs(w.layerTape) + QLatin1Char(' ') + num(s.layerTape, 3) +
              QStringLiteral(" mm，") + qs(w.windingTape) + QLatin1Char(' ') + num(s.windingTape, 3) +
              QStringLiteral(" mm，") + qs(w.margin) + QLatin1Char(' ') + num(s.margin, 2) + QStringLiteral(" mm，") +
              qs(w.tightness) + QLatin1Char(' ') + num(s.tightness, 3) + QStringLiteral("，") + qs(w.buildLimit) +
              QLatin1Char(' ') + num(s.buildLimit, 3) + QStringLiteral("，") + qs(w.closePacking) + QLatin1Char(' ') +
              num(s.closePacking, 3) + QStringLiteral("，") + qs(w.direction) + QLatin1Char(' ') +
              qs(windingDirectionName(s.counterClockwise)));
    // The grade whose overall diameter the layers are laid at, once.
    for (const CardSection& section : card.sections) {
        const auto graded = std::find_if(section.windings.begin(), section.windings.end(),
                                         [](const CardWinding& winding) { return !winding.gradeLacked; });
        if (graded == section.windings.end()) continue;
        page.line(QStringLiteral("外径为") + qs(cardDiameterSource(*graded)));
        break;
    }
    writeLayerCheck(page, card);
    page.gap(2);
}

void writeOutputs(PageWriter& page, const Datasheet& s) {
    const DatasheetPageWords& w = datasheetPageWords();
    page.heading(qs(w.outputs));
    QList<QStringList> rows;
    for (const DatasheetOutput& o : s.outputs) {
        rows << QStringList{qs(windingName(o.winding)), num(o.ratedVoltage, 2), num(o.ratedCurrent, 3),
                            num(o.noLoadVoltage, 2),    num(o.loadVoltage, 2),  num(o.regulation, 2),
                            num(o.regulationOfLoad, 2)};
    }
    page.table(columnsOf(w.columns), rows);
    page.line(qs(w.regulationOfNoLoad));
    page.line(qs(w.regulationOfLoad));
}

// Each winding's resistance as the press computed it and at 20 °C within
// the tolerance, and how the one gives the other.
void writeResistances(PageWriter& page, const Datasheet& s) {
    const DatasheetPageWords& w = datasheetPageWords();
    page.heading(qs(w.resistances));
    QList<QStringList> rows;
    for (const DatasheetResistance& r : s.resistances) {
        rows << QStringList{qs(windingName(r.winding)),   qs(shownResistance(r.resistance)),
                            qs(formatDouble(r.statedAt)), qs(shownResistance(r.at20)),
                            qs(shownResistance(r.low)),   qs(shownResistance(r.high))};
    }
    page.table(columnsOf(w.resistanceColumns), rows);
    page.line(
        qs(w.resistanceRule).arg(qs(s.metal), qs(formatDouble(s.metalConstant)), num(s.resistanceTolerance * 100, 1)));
}

// The version's revision and status, and who compiled, reviewed and
// approved it; the boxes stay empty until signed.
void writeSignatures(PageWriter& page, const DocumentRevision& revision) {
    const RevisionWords& w = revisionWords();
    page.heading(qs(w.signatures));
    page.line(qs(revisionLine(revision)));
    const Signature* signatures[] = {&revision.compiled, &revision.reviewed, &revision.approved};
    QStringList names{qs(w.name)}, dates{qs(w.date)};
    for (const Signature* signature : signatures) {
        names << qs(signature->name);
        dates << qs(signature->date);
    }
    page.table({QString(), qs(w.compiled), qs(w.reviewed), qs(w.approved)}, {names, dates});
}

void writeDatasheet(PageWriter& page, const Datasheet& s) {
    const DatasheetPageWords& w = datasheetPageWords();
    if (!s.partNumber.empty() || !s.customerPartNumber.empty()) {
        page.items({qs(w.partNumber) + QStringLiteral("：") + qs(s.partNumber),
                    qs(w.customerPartNumber) + QStringLiteral("：") + qs(s.customerPartNumber)});
    }
    page.line(qs(w.core) + QStringLiteral("：EI-") + num(s.coreSize, 2) + QStringLiteral("，") + qs(w.stack) +
              QLatin1Char(' ') + num(s.stackHeight, 2) + QStringLiteral(" mm；") + qs(w.bobbin) + QStringLiteral("：") +
              qs(bobbinName(s.bobbin)));
    page.line(qs(w.outline) + QStringLiteral("：") + num(s.laminationWidth, 2) + QStringLiteral(" × ") +
              num(s.laminationHeight, 2) + QStringLiteral(" × ") + num(s.stackHeight, 2) + QStringLiteral(" mm"));
    page.line(qs(w.ratedInput) + QStringLiteral("：") + num(s.inputVoltage, 2) + QStringLiteral(" V，") +
              num(s.frequency, 2) + QStringLiteral(" Hz"));
    writeOutputs(page, s);
    page.heading(qs(w.losses));
    page.line(qs(w.outputPower) + QLatin1Char(' ') + num(s.outputPower, 2) + QStringLiteral(" W，") + qs(w.copperLoss) +
              QLatin1Char(' ') + num(s.copperLoss, 2) + QStringLiteral(" W，") + qs(w.ironLoss) + QLatin1Char(' ') +
              num(s.ironLoss, 2) + QStringLiteral(" W"));
    page.line(qs(w.efficiency) + QLatin1Char(' ') + num(s.efficiency * 100, 1) + QStringLiteral(" %（") +
              qs(w.efficiencyDerived) + QStringLiteral("）"));
    page.heading(qs(w.rise));
    page.line(qs(w.rise) + QLatin1Char(' ') + num(s.temperatureRise, 1) + QStringLiteral(" K（") +
              qs(s.hotTest ? w.hotTest : w.coldTest) + QStringLiteral("）"));
    page.line(qs(w.insulation) + QLatin1Char(' ') + qs(s.insulation.name) + QStringLiteral("（") +
                  QString::number(s.insulation.temperature) + QStringLiteral(" ℃），") + qs(w.ambient) +
                  QLatin1Char(' ') + num(s.ambient, 1) + QStringLiteral(" ℃，") + qs(w.hottest) +
                  QStringLiteral(" = ") + num(s.hottest, 1) + QStringLiteral(" ℃，") +
                  qs(s.withinClass ? w.within : w.over) + QLatin1Char(' ') + QString::number(s.insulation.temperature) +
                  QStringLiteral(" ℃"),
              s.withinClass ? Qt::black : Qt::red);
    page.gap(1);
    page.line(qs(w.noLoadCurrent) + QLatin1Char(' ') + num(s.noLoadCurrent, 1) + QStringLiteral(" mA"));
    page.line(qs(w.coreWeight) + QLatin1Char(' ') + num(s.coreWeight, 3) + QStringLiteral(" kg，") +
              qs(w.copperWeight) + QLatin1Char(' ') + num(s.copperWeight, 1) + QStringLiteral(" g"));
    writeResistances(page, s);
    if (!s.fillGrade.empty()) page.line(qs(fillByGradeLine(s.fillGrade)));
}

void writeQuote(PageWriter& page, const Quote& q) {
    const QuotePageWords& w = quotePageWords();
    if (q.earlierDesign) page.line(qs(w.earlier), Qt::red);
    if (!q.priced) {
        page.line(qs(w.notPriced));
        return;
    }
    QList<QStringList> rows;
    for (const QuoteRow& row : q.rows) rows << QStringList{qs(row.label), qs(row.amount)};
    rows << QStringList{qs(w.rounding), num(q.rounding, kRoundingPlaces)};
    page.table({qs(w.item), qs(w.amount)}, rows);
    const QString yuan = QLatin1Char(' ') + qs(w.yuan);
    page.line(qs(w.materialCost) + QLatin1Char(' ') + num(q.materialCost, 2) + yuan);
    page.line(qs(w.labourFactor) + QLatin1Char(' ') + qs(formatDouble(q.labourFactor)));
    // As the cost sheet shows it, so that the total is this times the quantity.
    page.line(qs(w.unitQuote) + QLatin1Char(' ') + qs(formatDouble(q.unitQuote)) + yuan);
    page.line(qs(w.quantity) + QLatin1Char(' ') + qs(q.quantityText));
    if (q.total) page.line(qs(w.total) + QLatin1Char(' ') + num(*q.total, 2) + yuan);
    else page.line(qs(w.total) + QStringLiteral(" （") + qs(w.quantityNotNumber) + QStringLiteral("）"), Qt::red);
    page.line(qs(w.date) + QLatin1Char(' ') + qs(q.date) + QStringLiteral("，") + qs(w.validity) + QLatin1Char(' ') +
              qs(formatDouble(q.validityDays)) + QLatin1Char(' ') + qs(w.days));
    if (q.priceList) {
        page.line(qs(quotePriceListLine(*q.priceList)));
        if (const std::string old = oldPriceListText(*q.priceList); !old.empty()) page.line(qs(old), Qt::red);
    }
}

}  // namespace

PdfPage windingCardPage(const DocumentSources& sources) {
    if (!hasFittedPress(sources)) return noDocumentPage(cardPageWords().title, sources);
    const QString title = qs(cardPageWords().title);
    const QStringList header = headerOf(sources);
    const WindingCard card = windingCardOf(*sources.press, sources.settings);
    const QString edited = editedNote(sources);
    return {QPageLayout::Portrait, [title, header, edited, card](QPainter& painter, const QRectF& area) {
                PageWriter page(painter, area);
                page.title(title);
                page.items(header);
                if (!edited.isEmpty()) page.line(edited, Qt::red);
                writeCard(page, card);
                paintSectionBuilds(painter, page.rest(), card);
            }};
}

PdfPage datasheetPage(const DocumentSources& sources) {
    if (!hasFittedPress(sources)) return noDocumentPage(datasheetPageWords().title, sources);
    const QString title = qs(datasheetPageWords().title);
    const Datasheet sheet =
        datasheetOf(*sources.press, sources.settings, sources.orderId, sources.date, sources.testRules);
    const QStringList header = headerLine(sheet.orderId, sheet.customer, sheet.orderDate, sheet.date);
    const QString edited = editedNote(sources);
    const DocumentRevision revision = sources.revision;
    QStringList advice;
    for (const std::string& line : adviceLines(adviseDesign(*sources.press, sources.settings))) advice << qs(line);
    const WindingCard card = windingCardOf(*sources.press, sources.settings);
    return {QPageLayout::Portrait,
            [title, header, edited, sheet, revision, advice, card](QPainter& painter, const QRectF& area) {
                PageWriter page(painter, area);
                page.title(title);
                page.items(header);
                if (!edited.isEmpty()) page.line(edited, Qt::red);
                writeDatasheet(page, sheet);
                writeLayerCheck(page, card);
                for (const QString& line : advice) page.line(line, Qt::red);
                writeSignatures(page, revision);
                paintWindingDiagram(painter, page.rest(), card);
            }};
}

// Only of a press that ended "能绕下", as the card and the datasheet.
PdfPage quotePage(const DocumentSources& sources) {
    if (!hasFittedPress(sources)) return noDocumentPage(quotePageWords().title, sources);
    const QString title = qs(quotePageWords().title);
    const QStringList header = headerOf(sources);
    const Quote quote =
        quoteOf(sources.priced, sources.press->figures.inputs.notes.quantity, *sources.module1, sources.settings);
    const QString edited = editedNote(sources);
    return {QPageLayout::Portrait, [title, header, edited, quote](QPainter& painter, const QRectF& area) {
                PageWriter page(painter, area);
                page.title(title);
                page.items(header);
                if (!edited.isEmpty()) page.line(edited, Qt::red);
                writeQuote(page, quote);
            }};
}

PdfPage testPlanPage(const DocumentSources& sources) {
    if (!hasFittedPress(sources)) return noDocumentPage(testPageWords().title, sources);
    const TestPlan tests = testPlanOf(*sources.press, sources.settings, sources.testRules);
    return testPage(tests, headerOf(sources), editedNote(sources));
}

// Of the press that ended "能绕下" and the priced result, as 报价核算.
PdfPage customerQuotePage(const DocumentSources& sources) {
    if (!hasFittedPress(sources)) return noDocumentPage(customerQuoteTitle(), sources);
    const QString title = qs(customerQuoteTitle());
    const QStringList header = headerOf(sources);
    const CustomerQuoteText text = customerQuoteText(
        customerQuoteOf(sources.priced, *sources.press, *sources.module1, sources.settings, sources.company));
    const QString edited = editedNote(sources);
    return {QPageLayout::Portrait, [title, header, edited, text](QPainter& painter, const QRectF& area) {
                PageWriter page(painter, area);
                for (const std::string& line : text.letterhead) page.heading(qs(line));
                page.title(title);
                page.items(header);
                if (!edited.isEmpty()) page.line(edited, Qt::red);
                for (const std::string& line : text.notes) page.line(qs(line), Qt::red);
                for (const auto* lines : {&text.product, &text.price, &text.terms}) {
                    for (const std::string& line : *lines) page.line(qs(line));
                    page.gap(1);
                }
            }};
}

// The cover, then the datasheet, the test plan and the card's section drawing.
std::vector<PdfPage> approvalPages(const DocumentSources& sources) {
    if (!hasFittedPress(sources)) return {noDocumentPage(approvalPageWords().title, sources)};
    const ApprovalCover cover = approvalCoverOf(*sources.press, sources.settings, sources.revision, sources.date);
    const QStringList header = headerOf(sources);
    const QString edited = editedNote(sources);
    return {approvalCoverPage(cover, header, edited), datasheetPage(sources), testPlanPage(sources),
            sectionDrawingPage(windingCardOf(*sources.press, sources.settings), header, edited)};
}

std::vector<PdfPage> documentPages(const DocumentSources& sources) {
    std::vector<PdfPage> pages{windingCardPage(sources), datasheetPage(sources), testPlanPage(sources),
                               quotePage(sources), customerQuotePage(sources)};
    for (PdfPage& page : approvalPages(sources)) pages.push_back(std::move(page));
    for (PdfPage& page : pages) page = framedPage(fittedPage(std::move(page)), sources.revision);
    return pages;
}

}  // namespace ei::gui
