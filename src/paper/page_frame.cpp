#include "paper/page_frame.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "paper/page_writer.h"
#include "words/revision_words.h"

namespace ei::gui {

namespace {

constexpr qreal kFootPoints = 8;
const QColor kMarkColour{210, 40, 40, 60};  // light and see-through: the figures stay readable under it
constexpr qreal kMarkShare = 0.8;           // of the page's width the mark spans

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The mark across the middle of the page, level, as wide as most of it.
void paintDraftMark(QPainter& painter, const QRectF& page) {
    const QString mark = qs(revisionWords().draftMark);
    QFont font = pageFont(72);
    const QFontMetricsF sample(font, painter.device());
    font.setPointSizeF(72 * kMarkShare * page.width() / sample.horizontalAdvance(mark));
    const QFontMetricsF metrics(font, painter.device());
    painter.save();
    painter.setFont(font);
    painter.setPen(kMarkColour);
    painter.drawText(QPointF(page.center().x() - metrics.horizontalAdvance(mark) / 2,
                             page.center().y() + (metrics.ascent() - metrics.descent()) / 2),
                     mark);
    painter.restore();
}

}  // namespace

PdfPage framedPage(PdfPage page, const DocumentRevision& revision) {
    if (!revision.stored) return page;
    const bool draft = marksDraft(revision);
    const QString foot = qs(revisionLine(revision));
    return {page.orientation, [paint = std::move(page.paint), draft, foot](QPainter& painter, const QRectF& area) {
                const QFont font = pageFont(kFootPoints);
                const QFontMetricsF metrics(font, painter.device());
                // The content above the foot's line.
                painter.save();
                paint(painter, area.adjusted(0, 0, 0, -1.5 * metrics.lineSpacing()));
                painter.restore();
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(
                    QPointF(area.right() - metrics.horizontalAdvance(foot), area.bottom() - metrics.descent()), foot);
                if (draft) paintDraftMark(painter, area);
            }};
}

}  // namespace ei::gui
