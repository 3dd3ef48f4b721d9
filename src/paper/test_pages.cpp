#include "paper/test_pages.h"

#include <QPainter>

#include "paper/page_writer.h"
#include "paper/section_drawing.h"
#include "words/test_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QStringList wordsOf(const std::vector<std::string_view>& words) {
    QStringList list;
    for (std::string_view w : words) list << qs(w);
    return list;
}

// The title, the header and the note that the sheet changed, as every document page begins.
void beginPage(PageWriter& page, const QString& title, const QStringList& header, const QString& edited) {
    page.title(title);
    page.items(header);
    if (!edited.isEmpty()) page.line(edited, Qt::red);
}

// A figure with its unit; empty when none.
QString figureCell(const std::optional<double>& value, std::string_view unit) {
    return value ? qs(testFigure(value, unit)) + QLatin1Char(' ') + qs(unit) : QString();
}

// One row a step, its figures each with its unit (a hi-pot's voltage and
// trip current, an insulation test's voltage and least resistance), so that
// seven secondaries still take one page; the 实测 cell empty.
QList<QStringList> testRows(const TestPlan& tests) {
    QList<QStringList> rows;
    int step = 0;
    for (const TestRow& row : tests.rows) {
        if (row.step != step) {
            step = row.step;
            const QString nominal =
                row.test == TestKind::Polarity ? qs(testPageWords().polarityCheck) : figureCell(row.nominal, row.unit);
            rows << QStringList{QString::number(row.step),
                                qs(testKindName(row.test)),
                                qs(row.between),
                                nominal,
                                figureCell(row.min, row.unit),
                                figureCell(row.max, row.unit),
                                qs(testFigure(row.time, "s")),
                                QString()};
            continue;
        }
        QStringList& cells = rows.back();
        if (row.nominal) cells[3] = figureCell(row.nominal, row.unit);
        if (row.min) cells[4] = figureCell(row.min, row.unit);
        if (row.max) cells[5] = figureCell(row.max, row.unit);
    }
    return rows;
}

QString signedText(const Signature& s) { return qs(s.name); }

}  // namespace

PdfPage testPage(const TestPlan& tests, const QStringList& header, const QString& edited) {
    const TestPageWords& w = testPageWords();
    QStringList rules;
    for (const std::string& line : testRuleLines(tests)) rules << qs(line);
    const QList<QStringList> rows = testRows(tests);
    const QStringList heads = wordsOf(w.columns);
    const QStringList notes{qs(w.hipotNote), qs(w.resistanceNote)};
    const QStringList signing{qs(w.tester) + QStringLiteral("：＿＿＿＿＿＿"),
                              qs(w.testDate) + QStringLiteral("：＿＿＿＿＿＿")};
    const QString title = qs(w.title);
    return {QPageLayout::Portrait, [=](QPainter& painter, const QRectF& area) {
                PageWriter page(painter, area);
                beginPage(page, title, header, edited);
                for (const QString& line : rules) page.line(line);
                page.gap(1);
                page.table(heads, rows);
                for (const QString& line : notes) page.line(line);
                page.gap(4);
                page.items(signing);
            }};
}

PdfPage approvalCoverPage(const ApprovalCover& cover, const QStringList& header, const QString& edited) {
    const ApprovalPageWords& w = approvalPageWords();
    const QStringList orderHeads{qs(w.customer), qs(w.partNumber), qs(w.customerPartNumber), qs(w.revision),
                                 qs(w.date)};
    const QStringList orderRow{qs(cover.customer), qs(cover.partNumber), qs(cover.customerPartNumber),
                               cover.revision.empty() ? qs(w.unreleased) : qs(cover.revision), qs(cover.date)};
    const QString product = qs(w.product) + QStringLiteral("：") + qs(approvalProductLine(cover));
    QList<QStringList> contents;
    for (std::size_t i = 0; i < w.documents.size(); ++i)
        contents << QStringList{QString::number(i + 1), qs(w.documents[i])};
    const QStringList supplierHeads{qs(w.supplier), qs(w.name), qs(w.signedOn)};
    const Signature* signatures[] = {&cover.compiled, &cover.reviewed, &cover.approved};
    QList<QStringList> supplierRows;
    for (std::size_t i = 0; i < w.supplierRoles.size(); ++i)
        supplierRows << QStringList{qs(w.supplierRoles[i]), signedText(*signatures[i]), qs(signatures[i]->date)};
    QList<QStringList> customerRows;
    for (std::size_t i = 0; i < w.customerRows.size(); ++i)
        customerRows << QStringList{qs(w.customerRows[i]), i == 0 ? qs(w.verdicts) : QString()};
    const QStringList customerHeads{qs(w.customerSide), QString()};
    const QString title = qs(w.title), contentsHead = qs(w.contents);
    return {QPageLayout::Portrait, [=](QPainter& painter, const QRectF& area) {
                PageWriter page(painter, area);
                beginPage(page, title, header, edited);
                page.table(orderHeads, {orderRow});
                page.line(product);
                page.heading(contentsHead);
                page.table({QStringLiteral("序"), contentsHead}, contents);
                page.gap(4);
                page.table(supplierHeads, supplierRows);
                page.gap(4);
                page.table(customerHeads, customerRows);
            }};
}

PdfPage sectionDrawingPage(const WindingCard& card, const QStringList& header, const QString& edited) {
    const QString title = qs(approvalPageWords().sectionDrawing);
    return {QPageLayout::Portrait, [=](QPainter& painter, const QRectF& area) {
                PageWriter page(painter, area);
                beginPage(page, title, header, edited);
                paintSectionBuilds(painter, page.rest(), card);
            }};
}

}  // namespace ei::gui
