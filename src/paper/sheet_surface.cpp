#include "paper/sheet_surface.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QPainter>

#include "paper/control_look.h"
#include "words/verdict_words.h"

namespace ei::gui {

namespace {

// The strip keeps only as many lines as it can ever show.
constexpr std::size_t kStripKept = 64;
constexpr int kStripGap = 12;  // between the columns of the strip [px]

// The print position's column: clear of the sheet's edge, so that no glyph
// of a line is cut there [px].
constexpr int kSurfaceLeft = 3;

// An older verdict: readable, yet plainly not the current one.
const QColor kFadedText(170, 170, 170);

bool coversSurface(ControlKind kind) { return kind != ControlKind::Option; }

}  // namespace

SheetSurface::SheetSurface() : font_(fontFor(FontRole::Base)) {}

// What covers the surface, and the free band below all of it.
void SheetSurface::cover(const FormLayout& layout) {
    area_ = QRect(0, 0, px(layout.width), px(layout.height));
    covered_.clear();
    int lowest = 0;
    for (const ControlRow& row : layout.controls) {
        if (!coversSurface(row.kind)) continue;
        if (row.kind == ControlKind::Line || row.kind == ControlKind::Box) {
            // A ruled sheet covers its inside as well; a line its pen width.
            QRect r(px(row.x), px(row.y), px(row.w) + 1, px(row.h) + 1);
            covered_.push_back(r.adjusted(-row.pen, -row.pen, row.pen, row.pen));
        } else if (const QRect r = pixelRect(row); area_.intersects(r)) {
            covered_.push_back(r);
        }
    }
    for (const QRect& r : covered_) lowest = std::max(lowest, std::min(r.bottom() + 1, area_.height()));
    stripBand_ = QRect(QPoint(4, lowest), QPoint(area_.right() - 4, area_.bottom()));
}

bool SheetSurface::isFree(const QRect& r) const {
    if (!area_.contains(r) || r.intersects(stripBand_)) return false;
    for (const QRect& c : covered_) {
        if (c.intersects(r)) return false;
    }
    return true;
}

// Lays out the newest strip lines that fit: top to bottom, then the next
// column to the right, each column as wide as its widest line.
void SheetSurface::layoutStrip() {
    const auto layoutFrom = [this](std::size_t first, std::vector<QRect>& rects) {
        rects.clear();
        int x = stripBand_.left(), y = stripBand_.top(), columnWidth = 0;
        for (std::size_t i = first; i < strip_.size(); ++i) {
            const QFontMetrics metrics(strip_[i].font);
            const int h = metrics.height();
            if (y + h > stripBand_.bottom() + 1 && y > stripBand_.top()) {
                x += columnWidth + kStripGap;
                y = stripBand_.top();
                columnWidth = 0;
            }
            const int w = metrics.horizontalAdvance(strip_[i].text) + 1;
            rects.emplace_back(x, y, w, h);
            columnWidth = std::max(columnWidth, w);
            y += h;
        }
        return x + columnWidth <= stripBand_.right() + 1;
    };
    std::size_t first = 0;
    while (first + 1 < strip_.size() && !layoutFrom(first, stripRects_)) ++first;
    if (first + 1 >= strip_.size()) layoutFrom(first, stripRects_);
}

int SheetSurface::newestVerdict() const {
    int newest = -1;
    for (const auto* lines : {&lines_, &strip_}) {
        for (const Line& l : *lines) {
            if (verdictLines_.contains(l.text)) newest = std::max(newest, l.serial);
        }
    }
    return newest;
}

bool SheetSurface::isOlderVerdict(const Line& line, int newest) const {
    return line.serial != newest && verdictLines_.contains(line.text);
}

QList<SheetSurface::ShownLine> SheetSurface::shownLines() const {
    std::vector<std::pair<int, ShownLine>> shown;
    const int newest = newestVerdict();
    for (const Line& l : lines_) {
        if (!l.atPosition) continue;
        const QFontMetrics metrics(l.font);
        shown.push_back({l.serial,
                         {l.text, QRect(kSurfaceLeft, l.top, metrics.horizontalAdvance(l.text) + 1, metrics.height()),
                          isOlderVerdict(l, newest), l.font}});
    }
    const std::size_t first = strip_.size() - stripRects_.size();
    for (std::size_t i = 0; i < stripRects_.size(); ++i) {
        const Line& l = strip_[first + i];
        shown.push_back({l.serial, {l.text, stripRects_[i], isOlderVerdict(l, newest), l.font}});
    }
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<ShownLine> lines;
    for (auto& [serial, line] : shown) lines.push_back(std::move(line));
    return lines;
}

QRegion SheetSurface::printLine(const QString& line) {
    // The surface keeps the lines that start inside the sheet at their print
    // positions; a line that something covers there, or that starts below
    // the sheet, is shown in the strip instead.
    const QFontMetrics metrics(font_);
    const QRect at(kSurfaceLeft, printTop_, metrics.horizontalAdvance(line) + 1, metrics.height());
    const bool free = isFree(at);
    const int serial = printed_++;
    QRegion changed;
    if (printTop_ < area_.height()) {
        lines_.push_back({line, font_, printTop_, free, serial});
        if (free) changed += at;
    }
    if (!free) {
        strip_.push_back({line, font_, 0, false, serial});
        if (strip_.size() > kStripKept) strip_.erase(strip_.begin());
        layoutStrip();
        changed += stripBand_;
    }
    printTop_ += metrics.lineSpacing();
    return changed;
}

QRegion SheetSurface::clear() {
    QRegion drawn(stripBand_);
    for (const Line& l : lines_) drawn += QRect(0, l.top, area_.width(), QFontMetrics(l.font).height() + 1);
    lines_.clear();
    strip_.clear();
    stripRects_.clear();
    printTop_ = 0;
    printed_ = 0;
    return drawn;
}

void SheetSurface::setFontSize(int points) { font_.setPointSize(points); }

void SheetSurface::keep() { kept_ = {font_, lines_, strip_, printTop_, printed_}; }

QRegion SheetSurface::restore() {
    clear();
    font_ = kept_.font;
    lines_ = kept_.lines;
    strip_ = kept_.strip;
    printTop_ = kept_.printTop;
    printed_ = kept_.printed;
    layoutStrip();
    return QRegion(area_);
}

QStringList SheetSurface::lines() const {
    QStringList lines;
    for (const Line& line : lines_) lines << line.text;
    return lines;
}

QList<int> SheetSurface::lineTops() const {
    QList<int> tops;
    for (const Line& line : lines_) tops << line.top;
    return tops;
}

void SheetSurface::paint(QPainter& painter, const QRegion& asked) const {
    const int newest = newestVerdict();
    for (const Line& line : lines_) {
        if (!line.atPosition || !asked.intersects(QRect(0, line.top, area_.width(), QFontMetrics(line.font).height())))
            continue;
        painter.setPen(isOlderVerdict(line, newest) ? kFadedText : QColor(Qt::black));
        painter.setFont(line.font);
        painter.drawText(QPoint(kSurfaceLeft, line.top + QFontMetrics(line.font).ascent()), line.text);
    }
    const std::size_t first = strip_.size() - stripRects_.size();
    for (std::size_t i = 0; i < stripRects_.size(); ++i) {
        const Line& line = strip_[first + i];
        painter.setPen(isOlderVerdict(line, newest) ? kFadedText : QColor(Qt::black));
        painter.setFont(line.font);
        painter.drawText(QPoint(stripRects_[i].left(), stripRects_[i].top() + QFontMetrics(line.font).ascent()),
                         line.text);
    }
}

QStringList designVerdictLines() {
    QStringList verdicts;
    for (Verdict v : {Verdict::Fits, Verdict::DoesNotFit, Verdict::TooHot})
        verdicts << QString::fromStdString(verdictLine(v));
    return verdicts;
}

}  // namespace ei::gui
