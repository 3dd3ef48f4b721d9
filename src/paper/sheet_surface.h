// The text surface of a sheet: the lines a press prints on the sheet's
// background. A line is drawn at its print position when nothing of the
// layout covers it there; otherwise (under a control or a ruled line, or
// below the sheet) it goes to the strip, the free band below the lowest
// control, where lines run in columns, newest last, the oldest giving way
// when the band is full. Of the verdict lines the newest is drawn black, the
// older ones faded. The window and the paper place the lines by this one
// rule.
#pragma once

#include <vector>

#include <QFont>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

#include "layout/form_layout.h"

class QPainter;

namespace ei::gui {

class SheetSurface {
public:
    // A surface line as the sheet shows it: its text and where it is drawn.
    struct ShownLine {
        QString text;
        QRect rect;          // [px]
        bool faded = false;  // a verdict older than the newest
        QFont font;
    };

    SheetSurface();
    // What covers the sheet: its controls and ruled lines.
    void cover(const FormLayout& layout);

    // Each returns what it changed on the sheet [px].
    QRegion printLine(const QString& line);
    QRegion clear();
    void setFontSize(int points);
    // Keeps the surface as it is now; restore puts it back.
    void keep();
    QRegion restore();

    QStringList lines() const;
    QList<int> lineTops() const;
    int printPosition() const { return printTop_; }
    QFont font() const { return font_; }
    // Every line drawn, at its print position or in the strip, in the order
    // they were printed.
    QList<ShownLine> shownLines() const;
    QRect stripBand() const { return stripBand_; }
    // The texts of the verdict lines, of which the newest stands out.
    void setVerdictLines(QStringList lines) { verdictLines_ = std::move(lines); }

    // The lines that touch `asked`.
    void paint(QPainter& painter, const QRegion& asked) const;

private:
    struct Line {
        QString text;
        QFont font;
        int top;          // [px]
        bool atPosition;  // drawn at its print position, not in the strip
        int serial;       // order of printing
    };

    int newestVerdict() const;
    bool isOlderVerdict(const Line& line, int newest) const;
    bool isFree(const QRect& rect) const;
    void layoutStrip();

    QRect area_;  // the sheet [px]
    QFont font_;
    std::vector<Line> lines_;  // only the lines that start inside the sheet
    int printTop_ = 0;         // print position [px]
    int printed_ = 0;          // lines printed since the surface was cleared
    std::vector<QRect> covered_;
    QRect stripBand_;
    std::vector<Line> strip_;        // lines for the strip, oldest first
    std::vector<QRect> stripRects_;  // where the newest of them are drawn, in order
    QStringList verdictLines_;
    struct Kept {
        QFont font;
        std::vector<Line> lines;
        std::vector<Line> strip;
        int printTop = 0;
        int printed = 0;
    } kept_;
};

// The design sheet's verdict lines, of which the surface fades all but the
// newest.
QStringList designVerdictLines();

}  // namespace ei::gui
