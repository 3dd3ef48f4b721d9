#include "paper/page_writer.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>

#include "base/number_rules.h"

namespace ei::gui {

namespace {

constexpr qreal kTextPoints = 10;
constexpr qreal kTablePoints = 9;
constexpr qreal kSmallestPoints = 6;
constexpr qreal kCellPadMm = 1;
constexpr qreal kItemGapMm = 4;  // between items of one line

bool isNumber(const QString& text) { return parseNumber(text.toStdString()).has_value(); }

}  // namespace

QFont pageFont(qreal points) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setFamilies(
        {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UKai CN"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setPointSizeF(points);
    return font;
}

PageWriter::PageWriter(QPainter& painter, const QRectF& page) : painter_(painter), page_(page), top_(page.top()) {}

qreal PageWriter::mm(qreal millimetres) const { return millimetres * painter_.device()->logicalDpiY() / 25.4; }

void PageWriter::title(const QString& text) {
    QFont font = pageFont(16);
    font.setBold(true);
    painter_.setFont(font);
    const QFontMetricsF metrics(font, painter_.device());
    painter_.setPen(Qt::black);
    painter_.drawText(
        QPointF(page_.left() + (page_.width() - metrics.horizontalAdvance(text)) / 2, top_ + metrics.ascent()), text);
    top_ += metrics.lineSpacing() + mm(2);
}

void PageWriter::heading(const QString& text) {
    QFont font = pageFont(11);
    font.setBold(true);
    painter_.setFont(font);
    const QFontMetricsF metrics(font, painter_.device());
    painter_.setPen(Qt::black);
    top_ += mm(1);
    painter_.drawText(QPointF(page_.left(), top_ + metrics.ascent()), text);
    top_ += metrics.lineSpacing() + mm(0.5);
}

void PageWriter::line(const QString& text, const QColor& colour) {
    painter_.setFont(pageFont(kTextPoints));
    painter_.setPen(colour);
    const QRectF area(page_.left(), top_, page_.width(), page_.bottom() - top_);
    QRectF used;
    painter_.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    top_ += used.height() + mm(0.5);
}

void PageWriter::items(const QStringList& items) {
    painter_.setFont(pageFont(kTextPoints));
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    const qreal space = mm(kItemGapMm);
    qreal left = page_.left();
    for (const QString& item : items) {
        const qreal width = metrics.horizontalAdvance(item);
        if (left > page_.left() && left + width > page_.right()) {
            left = page_.left();
            top_ += metrics.lineSpacing();
        }
        if (width > page_.width()) {  // alone on its lines
            QRectF used;
            painter_.drawText(QRectF(left, top_, page_.width(), page_.bottom() - top_),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item, &used);
            top_ += used.height() - metrics.lineSpacing();
            left = page_.right();
            continue;
        }
        painter_.drawText(QPointF(left, top_ + metrics.ascent()), item);
        left += width + space;
    }
    top_ += metrics.lineSpacing() + mm(0.5);
}

void PageWriter::gap(qreal millimetres) { top_ += mm(millimetres); }

void PageWriter::table(const QStringList& heads, const QList<QStringList>& rows) {
    const qsizetype columns = heads.size();
    const qreal pad = mm(kCellPadMm);
    QFont font = pageFont(kTablePoints);
    QList<qreal> widths;
    // The widest text of each column, the type made smaller until all fit.
    for (qreal points = kTablePoints;; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, painter_.device());
        widths.fill(0, columns);
        for (qsizetype c = 0; c < columns; ++c) {
            for (const QString& part : heads[c].split(QLatin1Char('\n')))
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(part));
            for (const QStringList& row : rows)
                if (c < row.size()) widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[c]));
            widths[c] += 2 * pad;
        }
        qreal total = 0;
        for (qreal w : widths) total += w;
        if (total <= page_.width() || points <= kSmallestPoints) break;
    }
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter_.device());
    qsizetype headLines = 1;
    for (const QString& head : heads) headLines = std::max(headLines, head.count(QLatin1Char('\n')) + 1);

    const auto drawRow = [&](const QStringList& cells, qreal height, bool head) {
        qreal left = page_.left();
        for (qsizetype c = 0; c < columns; ++c) {
            const QRectF cell(left, top_, widths[c], height);
            if (head) painter_.fillRect(cell, QColor(230, 230, 230));
            painter_.drawRect(cell);
            const QString text = c < cells.size() ? cells[c] : QString();
            const Qt::Alignment align = head ? Qt::AlignHCenter : isNumber(text) ? Qt::AlignRight : Qt::AlignLeft;
            painter_.drawText(cell.adjusted(pad, 0, -pad, 0), align | Qt::AlignVCenter, text);
            left += widths[c];
        }
        top_ += height;
    };
    drawRow(heads, headLines * metrics.lineSpacing() + pad, true);
    for (const QStringList& row : rows) drawRow(row, metrics.lineSpacing() + pad, false);
    top_ += mm(1.5);
}

}  // namespace ei::gui
