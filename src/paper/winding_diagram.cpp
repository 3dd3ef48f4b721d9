#include "paper/winding_diagram.h"

#include <algorithm>

#include "documents/document_text.h"
#include "words/document_words.h"

namespace ei::gui {

namespace {

constexpr int kHumps = 4;           // the half-turns drawn per coil
constexpr double kCoilLines = 3;    // a coil's height, in lines of the font
constexpr double kLeadLines = 4;    // a lead's length
constexpr double kRowLines = 4.5;   // from one coil to the next on a side
constexpr double kDotLines = 0.35;  // the dot's diameter

QString qs(const std::string& text) { return QString::fromStdString(text); }

DrawnCoil layCoil(const CardWinding& w, bool left, double x, double top, double line, const QFontMetricsF& metrics) {
    DrawnCoil c;
    c.winding = w.winding;
    c.left = left;
    const double hump = line * 0.7;  // the humps' depth toward the core
    c.coil = QRectF(left ? x - hump : x, top, hump, line * kCoilLines);
    const double outer = left ? c.coil.left() : c.coil.right();
    const double lead = line * kLeadLines * (left ? -1 : 1);
    c.startLead = QLineF(outer, c.coil.top(), outer + lead, c.coil.top());
    c.finishLead = QLineF(outer, c.coil.bottom(), outer + lead, c.coil.bottom());
    c.dot = QPointF(outer + lead / 4, c.coil.top() - line * 0.45);
    c.startText = QStringLiteral("起 ") + qs(w.leadColour);
    c.finishText = QStringLiteral("止 ") + qs(w.finishColour.empty() ? w.leadColour : w.finishColour);
    c.label = qs(windingName(w.winding)) + QLatin1Char(' ') + qs(shown(w.turns, 0)) + QStringLiteral(" 匝");
    const auto textAt = [&](const QString& text, double y) {
        const double end = outer + lead;
        return QPointF(left ? end - metrics.horizontalAdvance(text) : end, y);
    };
    c.startAt = textAt(c.startText, c.coil.top() - line * 0.2);
    c.finishAt = textAt(c.finishText, c.coil.bottom() + line * 0.9);
    c.labelAt = textAt(c.label, c.coil.center().y() + line * 0.35);
    return c;
}

}  // namespace

WindingDiagram layoutWindingDiagram(const WindingCard& card, const QRectF& area, const QFontMetricsF& metrics) {
    WindingDiagram d;
    const double line = metrics.height();
    d.title = QStringLiteral("引线图（绕向 ") + qs(windingDirectionName(card.settings.counterClockwise)) +
              QStringLiteral("；● 为起端，各绕组同名端）");
    d.titleAt = QPointF(area.left(), area.top() + line);
    std::vector<const CardWinding*> primary, secondaries;
    for (const CardSection& s : card.sections) {
        for (const CardWinding& w : s.windings) (w.winding == 0 ? primary : secondaries).push_back(&w);
    }
    const std::size_t rows = std::max(primary.size(), secondaries.size());
    if (rows == 0) return d;
    const double top = area.top() + line * 2.5;
    const double height = (static_cast<double>(rows) - 1) * kRowLines * line + kCoilLines * line;
    const double middle = area.center().x();
    const double gap = line * 1.2;  // between a side's humps and the core
    d.core[0] = QLineF(middle - line * 0.3, top - line * 0.5, middle - line * 0.3, top + height + line * 0.5);
    d.core[1] = QLineF(middle + line * 0.3, top - line * 0.5, middle + line * 0.3, top + height + line * 0.5);
    for (std::size_t i = 0; i < primary.size(); ++i)
        d.coils.push_back(layCoil(*primary[i], true, middle - gap, top + i * kRowLines * line, line, metrics));
    for (std::size_t i = 0; i < secondaries.size(); ++i)
        d.coils.push_back(layCoil(*secondaries[i], false, middle + gap, top + i * kRowLines * line, line, metrics));
    return d;
}

void paintWindingDiagram(QPainter& painter, const QRectF& area, const WindingCard& card) {
    painter.save();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const WindingDiagram d = layoutWindingDiagram(card, area, metrics);
    const double line = metrics.height();
    // Many windings below a long datasheet: the whole diagram drawn smaller,
    // so that no lead's colour falls off the page.
    double bottom = d.titleAt.y();
    for (const DrawnCoil& c : d.coils) bottom = std::max(bottom, c.finishAt.y() + line * 0.3);
    if (bottom > area.bottom() && area.height() > line) {
        const double scale = area.height() / (bottom - area.top());
        painter.translate(area.topLeft());
        painter.scale(scale, scale);
        painter.translate(-area.topLeft());
    }
    painter.setPen(Qt::black);
    painter.drawText(d.titleAt, d.title);
    if (!d.coils.empty()) {
        painter.setPen(QPen(Qt::black, line / 8));
        painter.drawLine(d.core[0]);
        painter.drawLine(d.core[1]);
    }
    for (const DrawnCoil& c : d.coils) {
        painter.setPen(QPen(Qt::black, line / 12));
        painter.setBrush(Qt::NoBrush);
        // Half circles facing the core: the left side's open to the left.
        const double h = c.coil.height() / kHumps;
        for (int i = 0; i < kHumps; ++i) {
            const QRectF hump(c.left ? c.coil.right() - c.coil.width() : c.coil.left() - c.coil.width(),
                              c.coil.top() + i * h, 2 * c.coil.width(), h);
            painter.drawArc(hump, c.left ? 90 * 16 : -90 * 16, -180 * 16 * (c.left ? 1 : -1));
        }
        painter.drawLine(c.startLead);
        painter.drawLine(c.finishLead);
        const double dot = line * kDotLines;
        painter.setBrush(Qt::black);
        painter.drawEllipse(c.dot, dot / 2, dot / 2);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(c.startAt, c.startText);
        painter.drawText(c.finishAt, c.finishText);
        painter.drawText(c.labelAt, c.label);
    }
    painter.restore();
}

}  // namespace ei::gui
