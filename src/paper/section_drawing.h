// The sections of a winding card drawn to scale, side by side with one scale:
// each section's width and depth as its outline, each winding's layers as
// bands across the usable width (the last, partly filled layer as long as its
// turns; a 密绕 layer k of a diameter over the one below), the tape between
// 层绕 layers and after each winding as thin bands, the leads of each end, the
// sizes in mm, each winding's label and build, the section's build ratio and,
// over the build limit, the warning in red. A winding that cannot be laid (too
// narrow for one turn, or beyond any bobbin) is said in its section instead of drawn. Vector drawing only, without
// state, so that the window, the PDF and the printer draw the same.
#pragma once

#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "documents/winding_card.h"

namespace ei::gui {

struct DrawnLayer {
    QRectF rect;          // the turns of one layer; shorter when it is partly filled
    bool partly = false;  // the last layer, not filled across
};

struct DrawnWinding {
    std::size_t index = 0;  // 0 is P1, k is Sk
    QString label;          // "P1 层绕 4 层"
    QString buildText;      // "绕组厚度 1.96 mm，起 红，止 黑"
    QPointF labelAt;        // right of the section, level with the winding
    std::vector<DrawnLayer> layers;
    std::vector<QRectF> tapes;  // between its layers, then after it
    bool notLaid = false;       // said instead of drawn
};

struct DrawnSection {
    QRectF outline;  // width × depth to scale
    QRectF usable;   // the width less both margins, over the section's depth
    QString title;
    QString widthText, depthText;  // "宽 7.4 mm", "深 5.5 mm"
    QString ratioText;             // "绕组厚度 5.42 mm，为深度的 0.99"
    QString warning;               // over the build limit or not complete; empty otherwise
    QPointF widthAt, depthAt, ratioAt;
    std::vector<DrawnWinding> windings;
};

struct SectionDrawing {
    double scale = 0;  // device units per mm, the same for every section and both directions
    std::vector<DrawnSection> sections;
};

// The geometry of the drawing in `area`, its text measured with `metrics`.
SectionDrawing layoutSectionBuilds(const WindingCard& card, const QRectF& area, const QFontMetricsF& metrics);

void paintSectionBuilds(QPainter& painter, const QRectF& area, const WindingCard& card);

// The fill of winding `index`'s layers (P1, S1 …).
QColor sectionBandColour(std::size_t index);

}  // namespace ei::gui
