// A PDF file read back with poppler's tools (pdfinfo, pdftotext, pdffonts,
// pdfimages), as a reader of the file sees it, and its cross-reference table
// checked (poppler rebuilds a broken one without a word).
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace ei::gui::test {

struct PdfFacts {
    QString error;  // why the file could not be read; empty when it could
    QString title;
    QList<QSizeF> pages;        // page sizes [pt]
    QStringList texts;          // the text of each page as laid out, runs of blanks as one space
    QStringList fonts;          // "name emb" of every font, emb "yes" or "no"
    int largestImage = 0;       // widest or highest image [px], 0 without images
    int misplacedObjects = -1;  // objects in use whose xref offset is not their "N 0 obj"; -1 without a table
};

PdfFacts readPdf(const QString& path);

// The documents come after the other pages: the card, the datasheet, the test
// plan, 报价核算, 报价单, then the approval's pages (its cover, the
// datasheet, the test plan and the section drawing after a fit; one
// page saying why there is none otherwise).
enum class DocumentPage { Card, Datasheet, Tests, Quote, CustomerQuote, Approval };
inline constexpr qsizetype kFittedDocumentPages = 9;
inline constexpr qsizetype kUnfittedDocumentPages = 6;

// The index of the card's page, the first of the documents; -1 without one.
qsizetype firstDocumentPage(const QStringList& texts);
// The text of `page` of the documents; empty without the documents.
QString documentPageText(const QStringList& texts, DocumentPage page);

}  // namespace ei::gui::test
