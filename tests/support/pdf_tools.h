// A PDF file read back with poppler's tools (pdfinfo, pdftotext, pdffonts,
// pdfimages), as a reader of the file sees it.
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace ei::gui::test {

struct PdfFacts {
    QString error;  // why the file could not be read; empty when it could
    QString title;
    QList<QSizeF> pages;   // page sizes [pt]
    QStringList texts;     // the text of each page as laid out, runs of blanks as one space
    QStringList fonts;     // "name emb" of every font, emb "yes" or "no"
    int largestImage = 0;  // widest or highest image [px], 0 without images
};

PdfFacts readPdf(const QString& path);

}  // namespace ei::gui::test
