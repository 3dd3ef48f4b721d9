// 打印文档…: Qt's print preview of the order's documents, with a choice of
// which to print (the data sheet as the PDF's first page draws it, the
// listing, the winding card, the datasheet, the quote); its print button
// asks for the printer (QPrintDialog, over CUPS) and prints what it shows.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QPrintPreviewDialog>
#include <QStringList>

#include "paper/pdf_document.h"

class QCheckBox;
class QPrinter;
class QPrintPreviewWidget;

namespace ei::gui {

enum class PrintedDocument { DesignSheet, Listing, Card, Datasheet, TestPlan, Quote, CustomerQuote, Approval };
inline constexpr std::size_t kPrintedDocuments = 8;

struct PrintableDocuments {
    std::optional<SheetPicture> designSheet;  // none: not printable
    QStringList listing;                      // empty: none to print
    std::vector<PdfPage> documents;  // the card, the datasheet, the tests, 报价核算, 报价单, the approval's
};

using PrintChoice = std::array<bool, kPrintedDocuments>;  // by PrintedDocument

// The pages of the chosen documents, in the order of PrintedDocument.
std::vector<PdfPage> chosenPages(const PrintableDocuments& documents, const PrintChoice& choice,
                                 const QPaintDevice& device);

// Prints the pages on A4 upright; a page turned across is printed turned on
// the paper, as the preview shows it. False when the printer fails.
bool printPages(const std::vector<PdfPage>& pages, QPrinter& printer);

class DocumentsPreview : public QPrintPreviewDialog {
public:
    explicit DocumentsPreview(PrintableDocuments documents, QWidget* parent = nullptr);

    PrintChoice choice() const;
    // Ticks the boxes so and redraws the preview.
    void setChoice(const PrintChoice& choice);
    QCheckBox& box(PrintedDocument document) const { return *boxes_[std::size_t(document)]; }
    // The pages the preview shows.
    int previewPageCount() const;

private:
    PrintableDocuments documents_;
    std::array<QCheckBox*, kPrintedDocuments> boxes_{};
    QPrintPreviewWidget* preview_ = nullptr;
};

}  // namespace ei::gui
