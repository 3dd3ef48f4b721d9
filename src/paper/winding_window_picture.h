// The winding window drawn to scale: each window of the bobbin with its
// width and depth in mm, each winding as a band whose area is its fill, the
// free space white, K1 and K2 and a key of the windings' colours with their
// wire and turns beside or below it, a window over 1 in red; as large as the
// area allows and in its middle. Drawn with QPainter so that a printed page
// can use the same drawing (the windows show it in WindingWindowView).
#pragma once

#include <vector>

#include <QPainter>
#include <QRectF>
#include <QString>

#include "design/winding_window_figures.h"
#include "paper/pdf_document.h"
#include "sheets/design_sheet.h"

namespace ei::gui {

struct PictureWindow {
    QRectF rect;  // the window as the bobbin has it
    QString title;
    bool over = false;             // fill ratio of 1 or more
    QString widthText, depthText;  // "宽 7.4 mm", "深 5.5 mm"
    QPointF widthAt;               // the middle of the width's line, below the window
    QPointF depthAt;               // the middle of the depth's line (upright), left of it
};

struct PictureKey {
    QRectF swatch;  // in the winding's colour
    QString text;   // the band's label
    std::size_t winding = 0;
};

struct PictureBand {
    QRectF rect;              // full window width; height fill / width, stacked from the top
    std::size_t winding = 0;  // 0 is P1, k is Sk
    std::size_t window = 0;   // index into windows
    QString label;            // name, wire and turns
};

struct WindingWindowPicture {
    std::vector<PictureWindow> windows;
    std::vector<PictureBand> bands;
    double scale = 0;  // [px/mm], the same for every window and both directions
    QString k1, k2;    // "K1=0.7"
    QPointF ratiosAt;  // where K1 and K2 are written, the key below them
    std::vector<PictureKey> key;
    QRectF bounds;  // all of it: windows, their sizes, ratios and key
};

// The picture's geometry in `area`; empty when the figures are not valid.
WindingWindowPicture layoutWindingWindow(const WindingWindowFigures& figures, const QRectF& area);

void paintWindingWindow(QPainter& painter, const QRectF& area, const WindingWindowFigures& figures);
// A dimension drawn upright, centred on `centre` along a side `span` long
// (longer when the text is), one `line` high: the depths of the windows.
void drawUprightText(QPainter& painter, const QPointF& centre, double span, double line, const QString& text);

// "EI-41×16.5 绕线窗口": the caption of the sheet's core.
QString windingWindowCaption(const DesignSheet& sheet);

// A page of the order's PDF: the caption and the picture, across the page.
PdfPage windingWindowPage(const WindingWindowFigures& figures, const QString& caption);

}  // namespace ei::gui
