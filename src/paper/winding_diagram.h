// The windings of a card as a lead diagram for the 规格书: each winding a
// coil, the primary left of the core and the secondaries right of it, a
// polarity dot at the start (起) of each (all are wound the same way, so the
// starts are like ends), and at each end its lead with its colour. Vector
// drawing only, without state.
#pragma once

#include <vector>

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "documents/winding_card.h"

namespace ei::gui {

struct DrawnCoil {
    std::size_t winding = 0;  // 0 is P1, k is Sk
    bool left = false;        // the primary's side of the core
    QRectF coil;              // the turns' humps, facing the core
    QPointF dot;              // the polarity dot, by the start
    QLineF startLead, finishLead;
    QString label;                  // "S1 224 匝"
    QString startText, finishText;  // "起 红", "止 黑"
    QPointF labelAt, startAt, finishAt;
};

struct WindingDiagram {
    QString title;  // with the direction and what the dots mean
    QPointF titleAt;
    QLineF core[2];  // the core's two lines between the sides
    std::vector<DrawnCoil> coils;
};

// The geometry in `area`, its text measured with `metrics`; no coils for a
// card without windings.
WindingDiagram layoutWindingDiagram(const WindingCard& card, const QRectF& area, const QFontMetricsF& metrics);

void paintWindingDiagram(QPainter& painter, const QRectF& area, const WindingCard& card);

}  // namespace ei::gui
