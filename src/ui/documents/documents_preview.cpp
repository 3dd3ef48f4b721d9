#include "ui/documents/documents_preview.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCheckBox>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include "paper/page_writer.h"
#include "words/page_words.h"

namespace ei::gui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// What the preview shows while no document is ticked.
PdfPage noneChosenPage() {
    return {QPageLayout::Portrait, [](QPainter& painter, const QRectF& area) {
                PageWriter(painter, area).line(qs(printChoiceWords().noneChosen));
            }};
}

// An A4 page upright at a readable scale, cut to the screen's free area
// (less the window manager's frame).
QSize firstSize(const QWidget& window) {
    const QSize wanted(960, 1080);
    const QScreen* screen = window.screen();
    return screen ? wanted.boundedTo(screen->availableSize() - QSize(16, 48)) : wanted;
}

}  // namespace

std::vector<PdfPage> chosenPages(const PrintableDocuments& documents, const PrintChoice& choice,
                                 const QPaintDevice& device) {
    std::vector<PdfPage> pages;
    const auto chosen = [&](PrintedDocument d) { return choice[std::size_t(d)]; };
    if (chosen(PrintedDocument::DesignSheet) && documents.designSheet)
        pages.push_back(sheetPage(*documents.designSheet));
    if (chosen(PrintedDocument::Listing)) {
        for (PdfPage& page : listingPages(documents.listing, device)) pages.push_back(std::move(page));
    }
    // One page each, then every page after them is the approval's.
    for (std::size_t i = 0; i < documents.documents.size(); ++i) {
        const auto document =
            PrintedDocument(std::min(std::size_t(PrintedDocument::Card) + i, std::size_t(PrintedDocument::Approval)));
        if (chosen(document)) pages.push_back(documents.documents[i]);
    }
    return pages;
}

bool printPages(const std::vector<PdfPage>& pages, QPrinter& printer) {
    printer.setPageLayout(a4Page(QPageLayout::Portrait));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF upright(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QRectF across(QPointF(0, 0), upright.size().transposed());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) return false;
        painter.save();
        if (pages[i].orientation == QPageLayout::Landscape) {
            painter.translate(upright.width(), 0);
            painter.rotate(90);
            pages[i].paint(painter, across);
        } else {
            pages[i].paint(painter, upright);
        }
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

DocumentsPreview::DocumentsPreview(PrintableDocuments documents, QWidget* parent)
    : QPrintPreviewDialog(parent), documents_(std::move(documents)) {
    const PrintChoiceWords& words = printChoiceWords();
    setWindowTitle(qs(words.dialogTitle));
    preview_ = findChild<QPrintPreviewWidget*>();
    auto* row = new QHBoxLayout;
    const std::string_view names[] = {words.designSheet, words.listing, words.card,          words.datasheet,
                                      words.testPlan,    words.quote,   words.customerQuote, words.approval};
    for (std::size_t i = 0; i < kPrintedDocuments; ++i) {
        boxes_[i] = new QCheckBox(qs(names[i]), this);
        boxes_[i]->setChecked(true);
        row->addWidget(boxes_[i]);
        connect(boxes_[i], &QCheckBox::toggled, this, [this] {
            if (preview_) preview_->updatePreview();
        });
    }
    boxes_[std::size_t(PrintedDocument::Listing)]->setEnabled(!documents_.listing.isEmpty());
    boxes_[std::size_t(PrintedDocument::Listing)]->setChecked(!documents_.listing.isEmpty());
    row->addStretch();
    // Between Qt's tool bar and the pages.
    if (auto* top = qobject_cast<QBoxLayout*>(layout())) top->insertLayout(1, row);
    else layout()->addItem(row);
    resize(firstSize(*this));
    // Qt's own action, so that its tool bar shows the zoom chosen.
    if (auto* fitWidth = findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
    else if (preview_) preview_->fitToWidth();
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        std::vector<PdfPage> pages = chosenPages(documents_, choice(), *printer);
        if (pages.empty()) pages.push_back(noneChosenPage());
        printPages(pages, *printer);
    });
}

PrintChoice DocumentsPreview::choice() const {
    PrintChoice chosen{};
    for (std::size_t i = 0; i < kPrintedDocuments; ++i) chosen[i] = boxes_[i]->isChecked() && boxes_[i]->isEnabled();
    return chosen;
}

void DocumentsPreview::setChoice(const PrintChoice& choice) {
    for (std::size_t i = 0; i < kPrintedDocuments; ++i) {
        const QSignalBlocker quiet(boxes_[i]);
        boxes_[i]->setChecked(choice[i]);
    }
    if (preview_) preview_->updatePreview();
}

int DocumentsPreview::previewPageCount() const { return preview_ ? preview_->pageCount() : 0; }

}  // namespace ei::gui
