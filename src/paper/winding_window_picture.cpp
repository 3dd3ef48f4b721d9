#include "paper/winding_window_picture.h"

#include <algorithm>

#include "base/number_rules.h"

namespace ei::gui {

namespace {

constexpr double kGap = 24;          // between windows [px]
constexpr double kTitleHeight = 20;  // above the windows [px]
constexpr double kSizeLine = 20;     // a window's width below it, its depth left of it [px]
constexpr double kKeyWidth = 230;    // K1, K2 and the key to the right [px]
constexpr double kKeyLine = 18;      // a line of the key [px]
constexpr double kSwatch = 12;       // a colour of the key [px]

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString windingName(std::size_t w) { return w == 0 ? QStringLiteral("P1") : QStringLiteral("S%1").arg(w); }

QString bandLabel(std::size_t w, const WindingFill& f) {
    return windingName(w) +
           QStringLiteral(" %1×%2 N=%3")
               .arg(qs(formatSingle(f.bareDiameter)), qs(formatDouble(f.strands)), qs(formatDouble(f.turns)));
}

// The windows in mm, their titles and the windings each holds.
struct WindowPlan {
    WindowSize size;
    QString title;
    std::vector<std::size_t> windings;
    double ratio;
};

std::vector<WindowPlan> planWindows(const WindingWindowFigures& f) {
    std::vector<std::size_t> secondaries;
    for (std::size_t k = 1; k < kWindingCount; ++k) {
        if (f.windings[k].inUse) secondaries.push_back(k);
    }
    if (f.sections == WindowSections::Shared) {
        std::vector<std::size_t> all{0};
        all.insert(all.end(), secondaries.begin(), secondaries.end());
        return {{f.primaryWindow, QStringLiteral("工字：共用窗口"), all, f.K1}};
    }
    const bool bigSmall = f.sections == WindowSections::BigSmall;
    const bool primaryBig =
        f.primaryWindow.width * f.primaryWindow.depth >= f.secondaryWindow.width * f.secondaryWindow.depth;
    const QString primaryTitle = bigSmall ? (primaryBig ? QStringLiteral("大槽：初级") : QStringLiteral("小槽：初级"))
                                          : QStringLiteral("初级窗口");
    const QString secondaryTitle = bigSmall ? (primaryBig ? QStringLiteral("小槽：次级") : QStringLiteral("大槽：次级"))
                                            : QStringLiteral("次级窗口");
    return {{f.primaryWindow, primaryTitle, {0}, f.K1}, {f.secondaryWindow, secondaryTitle, secondaries, f.K2}};
}

double stackedDepth(const WindingWindowFigures& f, const WindowPlan& plan) {
    double depth = 0;
    for (std::size_t w : plan.windings) depth += f.windings[w].fill / plan.size.width;
    return depth;
}

const QColor kBandColours[] = {{120, 170, 230}, {240, 170, 90},  {130, 200, 130}, {200, 150, 210},
                               {230, 210, 110}, {150, 210, 210}, {220, 140, 140}, {170, 170, 170}};

QString millimetres(const char* what, double mm) {
    return QStringLiteral("%1 %2 mm").arg(QString::fromUtf8(what), qs(formatDouble(mm)));
}

}  // namespace

WindingWindowPicture layoutWindingWindow(const WindingWindowFigures& f, const QRectF& area) {
    WindingWindowPicture picture;
    if (!f.valid) return picture;
    const std::vector<WindowPlan> plans = planWindows(f);
    double widthMm = 0, heightMm = 0;
    std::size_t bands = 0;
    for (const WindowPlan& p : plans) {
        if (!(p.size.width > 0)) return picture;
        widthMm += p.size.width;
        heightMm = std::max({heightMm, p.size.depth, stackedDepth(f, p)});
        bands += p.windings.size();
    }
    // The key to the right or below, whichever leaves the windows larger.
    const auto n = static_cast<double>(plans.size());
    const double keyHeight = kKeyLine * (3 + static_cast<double>(bands));
    const double across = area.width() - kSizeLine * n - kGap * (n - 1);
    const double down = area.height() - kTitleHeight - kSizeLine;
    const double scaleRight = std::min((across - kKeyWidth) / widthMm, down / heightMm);
    const double scaleBelow = std::min(across / widthMm, (down - keyHeight) / heightMm);
    const bool keyBelow = scaleBelow > scaleRight;
    picture.scale = std::max(0.0, keyBelow ? scaleBelow : scaleRight);

    const double windowsWidth = widthMm * picture.scale + kSizeLine * n + kGap * (n - 1);
    const double windowsHeight = kTitleHeight + heightMm * picture.scale + kSizeLine;
    const QSizeF block = keyBelow ? QSizeF(std::max(windowsWidth, kKeyWidth), windowsHeight + keyHeight)
                                  : QSizeF(windowsWidth + kKeyWidth, std::max(windowsHeight, kTitleHeight + keyHeight));
    const QPointF origin(area.left() + std::max(0.0, (area.width() - block.width()) / 2),
                         area.top() + std::max(0.0, (area.height() - block.height()) / 2));
    picture.bounds = QRectF(origin, block);

    double x = origin.x();
    const double top = origin.y() + kTitleHeight;
    for (const WindowPlan& p : plans) {
        x += kSizeLine;
        const std::size_t index = picture.windows.size();
        const QRectF window(x, top, p.size.width * picture.scale, p.size.depth * picture.scale);
        picture.windows.push_back({window, p.title, p.ratio >= 1, millimetres("宽", p.size.width),
                                   millimetres("深", p.size.depth),
                                   QPointF(window.center().x(), top + heightMm * picture.scale + kSizeLine / 2),
                                   QPointF(window.left() - kSizeLine / 2, window.center().y())});
        double y = top;
        for (std::size_t w : p.windings) {
            const double height = f.windings[w].fill / p.size.width * picture.scale;
            picture.bands.push_back({QRectF(x, y, window.width(), height), w, index, bandLabel(w, f.windings[w])});
            y += height;
        }
        x += window.width() + kGap;
    }
    picture.k1 = QStringLiteral("K1=") + qs(formatDouble(f.K1));
    picture.k2 = QStringLiteral("K2=") + qs(formatDouble(f.K2));
    picture.ratiosAt = keyBelow ? QPointF(origin.x() + kSizeLine, origin.y() + windowsHeight + kKeyLine)
                                : QPointF(x - kGap + 12, top + 14);
    double keyTop = picture.ratiosAt.y() + 2 * kKeyLine;
    for (const PictureBand& b : picture.bands) {
        picture.key.push_back({QRectF(picture.ratiosAt.x(), keyTop - kSwatch, kSwatch, kSwatch), b.label, b.winding});
        keyTop += kKeyLine;
    }
    return picture;
}

void drawUprightText(QPainter& painter, const QPointF& centre, double span, double line, const QString& text) {
    const double length = std::max(span, QFontMetricsF(painter.font()).horizontalAdvance(text) + 4);
    painter.save();
    painter.translate(centre);
    painter.rotate(-90);
    painter.drawText(QRectF(-length / 2, -line / 2, length, line), Qt::AlignCenter, text);
    painter.restore();
}

void paintWindingWindow(QPainter& painter, const QRectF& area, const WindingWindowFigures& f) {
    painter.save();
    const WindingWindowPicture picture = layoutWindingWindow(f, area);
    if (picture.windows.empty()) {
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("没有可画的计算结果"));
        painter.restore();
        return;
    }
    const QColor red(220, 0, 0);
    for (const PictureWindow& w : picture.windows) {
        painter.fillRect(w.rect, Qt::white);
        painter.setPen(w.over ? red : Qt::black);
        painter.drawText(QPointF(w.rect.left(), w.rect.top() - 6), w.title);
    }
    for (const PictureBand& b : picture.bands) {
        painter.fillRect(b.rect, kBandColours[b.winding]);
        painter.setPen(QColor(60, 60, 60));
        painter.drawRect(b.rect);
        if (b.rect.height() >= painter.fontMetrics().height()) {
            painter.setPen(Qt::black);
            const QString text = painter.fontMetrics().elidedText(b.label, Qt::ElideRight, int(b.rect.width()) - 4);
            painter.drawText(b.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
    for (const PictureWindow& w : picture.windows) {
        painter.setPen(QPen(w.over ? red : Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(w.rect);
    }
    // Each window's width below it, its depth upright to its left.
    painter.setPen(Qt::black);
    for (const PictureWindow& w : picture.windows) {
        const QFontMetricsF metrics(painter.font());
        painter.drawText(QRectF(w.widthAt.x() - w.rect.width() / 2 - kGap / 2, w.widthAt.y() - kSizeLine / 2,
                                w.rect.width() + kGap, kSizeLine),
                         Qt::AlignCenter, w.widthText);
        drawUprightText(painter, w.depthAt, w.rect.height(), kSizeLine, w.depthText);
    }
    const double lineHeight = kKeyLine;
    const QPointF at = picture.ratiosAt;
    painter.setPen(f.K1 >= 1 ? red : Qt::black);
    painter.drawText(at, picture.k1);
    painter.setPen(f.K2 >= 1 ? red : Qt::black);
    painter.drawText(at + QPointF(0, lineHeight), picture.k2);
    // The key: every winding's colour, wire and turns.
    for (const PictureKey& k : picture.key) {
        painter.fillRect(k.swatch, kBandColours[k.winding]);
        painter.setPen(QColor(60, 60, 60));
        painter.drawRect(k.swatch);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(k.swatch.right() + 6, k.swatch.bottom()), k.text);
    }
    painter.restore();
}

QString windingWindowCaption(const DesignSheet& sheet) {
    return QStringLiteral("EI-%1×%2 绕线窗口").arg(qs(sheet.text(kCoreSize)), qs(sheet.text(kStackHeight)));
}

PdfPage windingWindowPage(const WindingWindowFigures& figures, const QString& caption) {
    return {QPageLayout::Landscape, [figures, caption](QPainter& painter, const QRectF& page) {
                // Laid out as on a screen of 96 dpi and scaled to the page, so
                // that the picture's gaps and its text keep their proportions.
                const qreal scale = painter.device()->logicalDpiX() / 96.0;
                painter.scale(scale, scale);
                QFont font = painter.font();
                if (font.pointSizeF() > 0) font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
                painter.setFont(font);
                const QRectF area(page.topLeft() / scale, page.size() / scale);
                const double line = painter.fontMetrics().height() + 4;
                painter.drawText(QPointF(area.left(), area.top() + line - 4), caption);
                paintWindingWindow(painter, area.adjusted(0, line + 8, 0, 0), figures);
            }};
}

}  // namespace ei::gui
