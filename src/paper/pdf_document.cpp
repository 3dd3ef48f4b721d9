#include "paper/pdf_document.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "files/text_file.h"
#include "paper/control_look.h"
#include "paper/drawn_text.h"
#include "paper/pdf_unicode_maps.h"

namespace ei::gui {

namespace {

constexpr qreal kMarginMm = 10;

QPageLayout a4(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

QString qs(const std::string& text) { return QString::fromStdString(text).trimmed(); }

QSize sheetSize(const SheetPicture& sheet) {
    return sheet.layout ? QSize(px(sheet.layout->width), px(sheet.layout->height)) : QSize(1, 1);
}

// A sheet drawn as it looks, scaled to the page with its aspect ratio kept:
// texts stay texts and lines stay lines.
void drawSheet(QPainter& painter, const SheetPicture& sheet, const QRectF& page) {
    const QSizeF size = sheetSize(sheet);
    const qreal scale = qMin(page.width() / size.width(), page.height() / size.height());
    painter.save();
    // The same shear, far below a point across the page, as the sheets were
    // drawn with before, so that every mark falls on the same place.
    painter.setTransform(QTransform(scale, 1e-9, 0, scale, page.left(), page.top()), true);
    paintSheet(painter, sheet);
    painter.restore();
}

// The cost sheet; a quote for an earlier design says so in a line below it.
PdfPage costPage(const SheetPicture& sheet, bool quoteEarlier) {
    PdfPage page = sheetPage(sheet);
    if (!quoteEarlier) return page;
    page.paint = [sheet](QPainter& painter, const QRectF& area) {
        painter.setFont(listingFont());
        const QFontMetricsF metrics(painter.font(), painter.device());
        const qreal line = metrics.lineSpacing();
        drawSheet(painter, sheet, area.adjusted(0, 0, 0, -2 * line));
        painter.setPen(Qt::red);
        painter.drawText(QPointF(area.left(), area.bottom() - metrics.descent()),
                         QStringLiteral("此报价是较早设计的报价，不是本设计的报价；请在成本单上重新计算。"));
    };
    return page;
}

}  // namespace

std::vector<PdfPage> listingPages(const QStringList& lines, const QPaintDevice& device) {
    const QFontMetricsF metrics(listingFont(), &device);
    const qreal height = a4(QPageLayout::Portrait).paintRectPixels(device.logicalDpiY()).height();
    const auto perPage =
        qMax<qsizetype>(1, static_cast<qsizetype>((height - metrics.height()) / metrics.lineSpacing()) + 1);
    std::vector<PdfPage> pages;
    for (qsizetype first = 0; first < lines.size(); first += perPage) {
        const QStringList part = lines.mid(first, perPage);
        pages.push_back({QPageLayout::Portrait, [part](QPainter& painter, const QRectF& page) {
                             painter.setFont(listingFont());
                             const QFontMetricsF m(painter.font(), painter.device());
                             qreal top = page.top();
                             for (const QString& line : part) {
                                 painter.drawText(QPointF(page.left(), top + m.ascent()), line);
                                 top += m.lineSpacing();
                             }
                         }});
    }
    return pages;
}

PdfPage sheetPage(SheetPicture sheet) {
    const QSize size = sheetSize(sheet);
    const auto orientation = size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return {orientation,
            [sheet = std::move(sheet)](QPainter& painter, const QRectF& page) { drawSheet(painter, sheet, page); }};
}

QPageLayout a4Page(QPageLayout::Orientation orientation) { return a4(orientation); }

std::vector<PdfPage> orderPages(const OrderDocument& document, const QPaintDevice& device) {
    std::vector<PdfPage> pages{sheetPage(document.designSheet)};
    for (PdfPage& page : listingPages(document.listing, device)) pages.push_back(std::move(page));
    if (document.costSheet) pages.push_back(costPage(*document.costSheet, document.quoteEarlier));
    pages.insert(pages.end(), document.morePages.begin(), document.morePages.end());
    pages.insert(pages.end(), document.documents.begin(), document.documents.end());
    return pages;
}

namespace {

// The printable area of a page turned so, in the writer's units.
QRectF pageArea(const QPdfWriter& writer, QPageLayout::Orientation orientation) {
    return {QPointF(0, 0), a4(orientation).paintRectPixels(writer.resolution()).size()};
}

// The texts each page draws, as the writer resolves their fonts.
std::vector<QList<DrawnText>> drawnTexts(const std::vector<PdfPage>& pages, const QPdfWriter& writer) {
    std::vector<QList<DrawnText>> texts;
    for (const PdfPage& page : pages) {
        const QRectF area = pageArea(writer, page.orientation);
        texts.push_back(recordDrawnText(writer, [&](QPainter& painter) { page.paint(painter, area); }));
    }
    return texts;
}

// The whole file in memory, its text maps rewritten from the texts drawn.
QByteArray renderPdf(const OrderDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QList<DrawnText> drawn;
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("eisheet"));
        const std::vector<PdfPage> pages = orderPages(document, writer);
        for (const QList<DrawnText>& page : drawnTexts(pages, writer)) drawn += page;
        writer.setPageLayout(a4(pages.front().orientation));
        QPainter painter(&writer);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(a4(pages[i].orientation));
                writer.newPage();
            }
            painter.save();
            pages[i].paint(painter, pageArea(writer, pages[i].orientation));
            painter.restore();
        }
    }
    mendTextMaps(bytes, shapeDrawnText(drawn));
    return bytes;
}

}  // namespace

QString orderTitle(const DesignSheet& sheet) {
    QStringList parts;
    for (const FieldId id : {kCustomer, kOrderDate}) {
        if (const QString text = qs(sheet.text(id)); !text.isEmpty()) parts << text;
    }
    return parts.isEmpty() ? QStringLiteral("EI 型变压器技术数据单") : parts.join(QLatin1Char(' '));
}

std::vector<QStringList> drawnPageTexts(const OrderDocument& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    std::vector<QStringList> texts;
    for (const QList<DrawnText>& page : drawnTexts(orderPages(document, writer), writer)) {
        texts.emplace_back();
        for (const DrawnText& text : page) texts.back() << text.text;
    }
    return texts;
}

PrintResult writeOrderPdf(const OrderDocument& document, const QString& path) {
    const QByteArray bytes = renderPdf(document);
    // Written as the design files are: links, devices and modes alike.
    const std::optional<std::string> error =
        writeTextFileAtomically(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString(),
                                {bytes.constData(), std::size_t(bytes.size())});
    if (error) return {false, QString::fromStdString(*error)};
    return {};
}

}  // namespace ei::gui
