#include "paper/section_drawing.h"

#include <algorithm>

#include "documents/document_text.h"
#include "paper/winding_window_picture.h"
#include "words/document_words.h"

namespace ei::gui {

namespace {

// The sizes around the sections, in lines of the painter's font.
constexpr double kTitleLines = 1.5;  // the section's name above it
constexpr double kDepthLines = 1.5;  // its depth upright to its left
constexpr double kBelowLines = 4;    // its width, build ratio and warning below it
constexpr double kGapLines = 1.5;    // between one section's labels and the next

const QColor kBandColours[] = {{120, 170, 230}, {240, 170, 90},  {130, 200, 130}, {200, 150, 210},
                               {230, 210, 110}, {150, 210, 210}, {220, 140, 140}, {170, 170, 170}};
const QColor kTape(90, 60, 20);
const QColor kMarginFill(225, 225, 225);
const QColor kWarningRed(220, 0, 0);

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString mm(double value) { return qs(shown(value, 2)) + QStringLiteral(" mm"); }

// P1 is 0, Sk is k.
QString windingLabel(const CardWinding& w) {
    if (!w.laid()) return qs(windingName(w.winding)) + QLatin1Char(' ') + qs(cardLayingShort(w));
    QString label = qs(windingName(w.winding)) + QLatin1Char(' ') + qs(windingStyleName(w.style)) +
                    QStringLiteral(" %1 层").arg(w.layers);
    if (w.lastLayerTurns < w.turnsPerLayer)
        label += QStringLiteral("（末层 %1 匝）").arg(qs(shown(w.lastLayerTurns, 0)));
    return label;
}

// "绕组厚度 1.96 mm，起 红，止 黑".
QString buildText(const CardWinding& w) {
    return QStringLiteral("绕组厚度 ") + mm(w.build) + QStringLiteral("，") + qs(cardLeadsText(w));
}

// The build of the section's windings that have layers [mm].
double drawnBuild(const CardSection& s) {
    double build = 0;
    for (const CardWinding& w : s.windings) build += w.build;
    return build;
}

// The widest text right of a section: its windings' labels and builds.
double labelsWidth(const CardSection& s, const QFontMetricsF& metrics) {
    double width = 0;
    for (const CardWinding& w : s.windings)
        width = std::max({width, metrics.horizontalAdvance(windingLabel(w)), metrics.horizontalAdvance(buildText(w))});
    return width + metrics.height() / 2;
}

// One winding's layers and tapes from `top` down; returns the winding's bottom.
// A 密绕 layer after the first sits k of a diameter over the one below, with
// no tape between them.
double layWindingBands(DrawnWinding& d, const CardWinding& w, const QRectF& usable, double top, double scale,
                       const DocumentSettings& settings) {
    double y = top;
    if (!w.laid()) return y;
    const bool close = w.style == WindingStyle::Close;
    for (int l = 0; l < w.layers; ++l) {
        const bool last = l + 1 == w.layers;
        const bool partly = last && w.lastLayerTurns < w.turnsPerLayer;
        const double across = partly ? usable.width() * w.lastLayerTurns / w.turnsPerLayer : usable.width();
        const double layer = w.insulatedDiameter * (close && l > 0 ? settings.closePacking : 1) * scale;
        d.layers.push_back({QRectF(usable.left(), y, across, layer), partly});
        y += layer;
        if (close && !last) continue;
        const double tape = (last ? settings.windingTape : settings.layerTape) * scale;
        d.tapes.push_back(QRectF(usable.left(), y, usable.width(), tape));
        y += tape;
    }
    return y;
}

DrawnSection laySection(const CardSection& s, const DocumentSettings& settings, QPointF at, double scale, double bottom,
                        const QFontMetricsF& metrics) {
    const double line = metrics.height();
    DrawnSection d;
    d.title = qs(cardSectionName(s.kind, s.size));
    d.outline = QRectF(at, QSizeF(s.width * scale, s.depth * scale));
    const double margin = std::min(settings.margin, s.width / 2) * scale;
    d.usable = d.outline.adjusted(margin, 0, -margin, 0);
    d.widthText = QStringLiteral("宽 ") + mm(s.width);
    d.depthText = QStringLiteral("深 ") + mm(s.depth);
    d.widthAt = QPointF(d.outline.center().x(), bottom + line * 0.75);
    d.depthAt = QPointF(d.outline.left() - line * kDepthLines / 2, d.outline.center().y());
    d.ratioAt = QPointF(d.outline.left(), bottom + line * 2.25);
    if (s.complete) {
        d.ratioText = QStringLiteral("绕组厚度 ") + mm(s.build) + QStringLiteral("，为深度的 ") + qs(shown(s.ratio, 2));
        if (s.overLimit) d.warning = QStringLiteral("超过厚度限度 ") + qs(shown(settings.buildLimit, 3));
    } else {
        d.warning = qs(cardIncompleteLine(s));
    }
    double y = d.outline.top();
    double labelY = y - line;  // each label two lines below the one before, at least
    for (const CardWinding& w : s.windings) {
        DrawnWinding dw;
        dw.index = w.winding;
        dw.label = windingLabel(w);
        dw.notLaid = !w.laid();
        if (w.laid()) dw.buildText = buildText(w);
        const double top = y;
        y = layWindingBands(dw, w, d.usable, y, scale, settings);
        // The label level with the winding's middle, clear of the one above.
        labelY = std::max((top + y) / 2, labelY + 2 * line);
        dw.labelAt = QPointF(d.outline.right() + line / 2, labelY);
        d.windings.push_back(std::move(dw));
    }
    // The ratio and the warning run under the labels: below the last one.
    d.ratioAt.setY(std::max(d.ratioAt.y(), labelY + line * 2.25));
    return d;
}

}  // namespace

QColor sectionBandColour(std::size_t index) { return kBandColours[index % std::size(kBandColours)]; }

SectionDrawing layoutSectionBuilds(const WindingCard& card, const QRectF& area, const QFontMetricsF& metrics) {
    SectionDrawing drawing;
    const double line = metrics.height();
    double widthMm = 0, heightMm = 0, besides = 0;
    for (const CardSection& s : card.sections) {
        if (!(s.width > 0) || !(s.depth > 0)) return drawing;
        widthMm += s.width;
        heightMm = std::max({heightMm, s.depth, drawnBuild(s)});
        besides += line * kDepthLines + labelsWidth(s, metrics);
    }
    if (card.sections.empty()) return drawing;
    besides += line * kGapLines * static_cast<double>(card.sections.size() - 1);
    const double down = area.height() - line * (kTitleLines + kBelowLines);
    drawing.scale = std::max(0.0, std::min((area.width() - besides) / widthMm, down / heightMm));

    const double used = widthMm * drawing.scale + besides;
    double x = area.left() + std::max(0.0, (area.width() - used) / 2);
    const double top = area.top() + line * kTitleLines;
    const double bottom = top + heightMm * drawing.scale;
    for (const CardSection& s : card.sections) {
        x += line * kDepthLines;
        drawing.sections.push_back(laySection(s, card.settings, QPointF(x, top), drawing.scale, bottom, metrics));
        x += s.width * drawing.scale + labelsWidth(s, metrics) + line * kGapLines;
    }
    return drawing;
}

void paintSectionBuilds(QPainter& painter, const QRectF& area, const WindingCard& card) {
    painter.save();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const SectionDrawing drawing = layoutSectionBuilds(card, area, metrics);
    if (drawing.sections.empty()) {
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("没有可画的绕线工艺单"));
        painter.restore();
        return;
    }
    const double line = metrics.height();
    for (const DrawnSection& s : drawing.sections) {
        painter.fillRect(s.outline, kMarginFill);
        painter.fillRect(s.usable, Qt::white);
        for (const DrawnWinding& w : s.windings) {
            for (const DrawnLayer& l : w.layers) {
                painter.fillRect(l.rect, sectionBandColour(w.index));
                painter.setPen(QPen(QColor(60, 60, 60), 0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(l.rect);
            }
            for (const QRectF& t : w.tapes) painter.fillRect(t, kTape);
        }
        // The outline last, over the bands: a build over the depth shows below it.
        painter.setPen(QPen(s.warning.isEmpty() ? QColor(Qt::black) : kWarningRed, line / 8));
        painter.drawRect(s.outline);

        painter.setPen(Qt::black);
        painter.drawText(QPointF(s.outline.left(), s.outline.top() - line / 3), s.title);
        painter.drawText(
            QRectF(s.widthAt.x() - s.outline.width(), s.widthAt.y() - line / 2, 2 * s.outline.width(), line),
            Qt::AlignCenter, s.widthText);
        drawUprightText(painter, s.depthAt, s.outline.height(), line, s.depthText);
        painter.drawText(s.ratioAt, s.ratioText);
        for (const DrawnWinding& w : s.windings) {
            painter.setPen(w.notLaid ? kWarningRed : QColor(Qt::black));
            painter.drawText(w.labelAt, w.label);
            if (!w.buildText.isEmpty()) painter.drawText(w.labelAt + QPointF(0, line), w.buildText);
        }
        painter.setPen(kWarningRed);
        painter.drawText(s.ratioAt + QPointF(0, line), s.warning);
    }
    painter.restore();
}

}  // namespace ei::gui
