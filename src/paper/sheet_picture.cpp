#include "paper/sheet_picture.h"

#include <algorithm>
#include <optional>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include "paper/control_look.h"

namespace ei::gui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The colours of the sheets' style: the sheet's window is white, buttons are
// the light grey of the desktop's buttons, outlines a darker grey.
const QColor kButton(239, 239, 239);
const QColor kOutline = QColor(Qt::white).darker(140);
const QColor kTopShadow(0, 0, 0, 18);
const QColor kArrow(91, 91, 91);
constexpr int kArrowWidth = 12;   // a list's drop-down button [px]
constexpr int kIndicator = 14;    // an option's circle [px]
constexpr int kIndicatorGap = 6;  // between the circle and the caption [px]

// A button's face: the button colour a little lighter and less saturated,
// then darkened, as the style shades a button at rest.
QColor buttonFace() {
    QColor face = kButton.lighter(100 + std::max(1, (180 - qGray(kButton.rgb())) / 6));
    face.setHsv(face.hue(), face.saturation() * 3 / 4, face.value());
    return face.darker(104);
}

// The sheet is laid out in the screen's pixels, its fonts measured there; on
// paper of another resolution a font keeps the same size in those pixels,
// so that every text is laid out as on the screen.
void setSheetFont(QPainter& p, QFont font) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96;
    const int deviceDpi = p.device() ? p.device()->logicalDpiY() : 0;
    if (deviceDpi > 0 && font.pointSizeF() > 0 && deviceDpi != screenDpi)
        font.setPointSizeF(font.pointSizeF() * screenDpi / deviceDpi);
    p.setFont(font);
}

// Every pixel a ruled line or box can touch, its pen and caps included.
QRect ruledBounds(const ControlRow& row) {
    const QRect r = QRect(QPoint(px(row.x), px(row.y)), QPoint(px(row.x + row.w), px(row.y + row.h))).normalized();
    const int reach = row.pen + 1;
    return r.adjusted(-reach, -reach, reach, reach);
}

// A control in its own coordinates: each is painted from its top left, as a
// window paints its widgets, so that every mark falls on the same place.
QRect localRect(const ControlRow& row) { return {0, 0, px(row.w), px(row.h)}; }

QColor backOf(const ControlRow& row, const QColor& otherwise) { return row.back.none ? otherwise : colourOf(row.back); }

QLinearGradient buttonGradient(const QRect& r, const QColor& base) {
    QLinearGradient gradient(r.center().x(), r.top(), r.center().x(), r.bottom());
    gradient.setColorAt(0, base.lighter(124));
    gradient.setColorAt(1, base.lighter(102));
    return gradient;
}

// A rounded outline of a text box, list or button, on half pixels.
void drawOutline(QPainter& p, const QRect& r, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(0.5, 0.5);
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 2, 2);
    p.restore();
}

// A field's text in its text box's inner rectangle `inner`, as a line edit
// lays it out: 2 px in from the sides, centred in the height; aligned when
// it fits, else its start shown and the rest cut at the edge (the text
// drawn is whole).
void drawFieldText(QPainter& p, const QRect& inner, const QString& text, Qt::Alignment align, const QFont& font,
                   const QColor& colour) {
    if (text.isEmpty()) return;
    const QFontMetrics metrics(font);
    const QRect line(inner.left() + 2, inner.top() + (inner.height() - metrics.height() + 1) / 2, inner.width() - 4,
                     metrics.height());
    const int used = qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1;
    int scroll = 0;
    if (used <= line.width()) {
        if (align & Qt::AlignRight) scroll = used - line.width() + 1;
        else if (align & Qt::AlignHCenter) scroll = (used - line.width()) / 2;
    }
    p.save();
    p.setClipRect(inner, Qt::IntersectClip);
    setSheetFont(p, font);
    p.setPen(colour);
    // On the line's own, unrounded baseline, as a line edit lays out its text.
    p.drawText(QPointF(line.left() - scroll, line.top() + QFontMetricsF(font).ascent()), text);
    p.restore();
}

struct FieldFace {
    QFont font;
    QColor text;
};

FieldFace faceOf(const ControlRow& row, const FieldLook& look) {
    QFont font = fontFor(row.font);
    font.setItalic(look.italic);
    return {font, look.text.isValid() ? look.text : colourOf(row.fore)};
}

void paintTextBox(QPainter& p, const ControlRow& row, const FieldSpec& described, const QString& text,
                  const FieldFace& face) {
    const QRect r = localRect(row);
    const QColor base = backOf(row, Qt::white);
    if (described.kind == FieldKind::RowLabel) {
        p.fillRect(r, base);
        drawFieldText(p, r, text, alignmentOf(row.align), face.font, face.text);
        return;
    }
    p.fillRect(r.adjusted(1, 1, -1, -1), base);
    drawOutline(p, r, kOutline);
    p.save();
    p.translate(0.5, 0.5);
    p.setPen(kTopShadow);
    p.drawLine(QPoint(r.left() + 2, r.top() + 1), QPoint(r.right() - 2, r.top() + 1));
    p.restore();
    drawFieldText(p, r.adjusted(1, 1, -1, -1), text, alignmentOf(row.align), face.font, face.text);
}

void paintList(QPainter& p, const ControlRow& row, const QString& text, const FieldFace& face) {
    const QRect r = localRect(row);
    p.fillRect(r.adjusted(1, 1, -1, -1), backOf(row, Qt::white));
    const QRect arrow(r.right() - kArrowWidth + 1, r.top(), kArrowWidth, r.height());
    p.fillRect(arrow.adjusted(0, 2, -2, -2), buttonGradient(arrow, buttonFace()));
    p.setPen(kOutline);
    p.drawLine(arrow.left(), r.top() + 2, arrow.left(), r.bottom() - 2);
    drawOutline(p, r, kOutline);
    // The drop-down's small triangle.
    const int w = std::min(8, arrow.width() - 4), h = w / 2 + 1;
    const QPointF top(arrow.left() + (arrow.width() - w) / 2.0, r.top() + (r.height() - h) / 2.0);
    const QPointF triangle[] = {top, top + QPointF(w, 0), top + QPointF(w / 2.0, h)};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kArrow);
    p.drawPolygon(triangle, 3);
    p.restore();
    // The list's own text box, inside it.
    const QRect edit(r.left() + 2, r.top() + 2, r.width() - kArrowWidth - 2, r.height() - 4);
    p.save();
    p.translate(edit.topLeft());
    drawFieldText(p, QRect(QPoint(0, 0), edit.size()), text, alignmentOf(row.align), face.font, face.text);
    p.restore();
}

void paintFrame(QPainter& p, const ControlRow& row, const QString& title) {
    const QRect r = localRect(row);
    if (!row.back.none) p.fillRect(r, colourOf(row.back));
    const QFont font = fontFor(row.font);
    const QFontMetrics metrics(font);
    const int top = std::max(kIndicator, metrics.height()) + 3;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(227, 227, 227));
    p.setBrush(QColor(252, 252, 252));
    p.drawRoundedRect(QRectF(r.adjusted(0, top + 1, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.restore();
    if (title.isEmpty()) return;
    setSheetFont(p, font);
    p.setPen(colourOf(row.fore));
    p.drawText(QPointF(r.left(), r.top() + QFontMetricsF(font).ascent() + 1), title);
}

void paintOption(QPainter& p, const ControlRow& row, const QString& caption, bool checked) {
    const QRect r = localRect(row);
    if (!row.back.none) p.fillRect(r, colourOf(row.back));
    const QRect circle(r.left(), r.top() + (r.height() - kIndicator) / 2, kIndicator, kIndicator);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(170, 170, 170));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(circle).adjusted(1, 1, -1, -1));
    if (checked) {
        p.setPen(QColor(20, 20, 20));
        p.setBrush(QColor(70, 70, 70));
        p.drawEllipse(QRectF(circle).adjusted(4, 4, -4, -4));
    }
    p.restore();
    const QFont font = fontFor(row.font);
    setSheetFont(p, font);
    p.setPen(colourOf(row.fore));
    const QRect text(circle.right() + 1 + kIndicatorGap, r.top(), r.right() - circle.right() - kIndicatorGap,
                     r.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption);
}

void paintCaption(QPainter& p, const ControlRow& row) {
    const QRect r = localRect(row);
    if (!row.back.none) p.fillRect(r, colourOf(row.back));
    setSheetFont(p, fontFor(row.font));
    p.setPen(colourOf(row.fore));
    const QString text = qs(row.text);
    if (row.kind == ControlKind::Vertical) {
        QString glyphs = text;
        glyphs.remove(QLatin1Char(' '));
        if (glyphs.isEmpty()) return;
        const int slot = r.height() / static_cast<int>(glyphs.size());
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            p.drawText(QRect(r.left(), r.top() + static_cast<int>(i) * slot, r.width(), slot), Qt::AlignCenter,
                       glyphs.mid(i, 1));
        }
        return;
    }
    const int wrap = row.align == Align::Wrap ? int(Qt::TextWordWrap) : 0;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.drawText(r, int(alignmentOf(row.align)) | wrap, text);
    p.restore();
}

void paintButton(QPainter& p, const ControlRow& row) {
    const QRect r = localRect(row);
    const QColor base = backOf(row, buttonFace());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(0.5, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(buttonGradient(r, base));
    p.drawRoundedRect(r.adjusted(1, 1, -2, -2), 2, 2);
    p.setPen(kOutline);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 2, 2);
    p.restore();
    setSheetFont(p, fontFor(row.font));
    p.setPen(colourOf(row.fore));
    p.drawText(r.adjusted(1, 0, 0, -1), Qt::AlignCenter, qs(row.text));
}

void paintChosenMark(QPainter& p) {
    const QPointF corner[] = {{0, 0}, {qreal(kChosenMarkSize), 0}, {0, qreal(kChosenMarkSize)}};
    p.save();
    p.translate(1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(kChosenColour);
    p.drawPolygon(corner, 3);
    p.restore();
}

std::string_view captionOf(std::span<const OptionSpec> options, std::string_view name) {
    for (const OptionSpec& o : options) {
        if (o.name == name) return o.caption;
    }
    return name;
}

std::optional<FieldId> fieldNamed(std::span<const FieldSpec> fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == name) return static_cast<FieldId>(i);
    }
    return std::nullopt;
}

// The group that holds an option, and whether it is the one selected.
std::optional<FieldId> groupOf(const SheetPicture& picture, std::string_view option) {
    for (std::size_t i = 0; i < picture.fields.size(); ++i) {
        if (picture.fields[i].kind != FieldKind::OptionGroup) continue;
        for (std::string_view item : picture.fields[i].items) {
            if (item == option) return static_cast<FieldId>(i);
        }
    }
    return std::nullopt;
}

// Where an option group's frame lies; its options are placed from there.
QPoint frameAt(const FormLayout& layout, std::string_view group) {
    for (const ControlRow& row : layout.controls) {
        if (row.kind == ControlKind::Frame && row.name == group) return pixelRect(row).topLeft();
    }
    return {};
}

void paintControl(QPainter& painter, const SheetPicture& picture, const ControlRow& row, std::optional<FieldId> group) {
    switch (row.kind) {
        case ControlKind::Field: {
            const auto id = fieldNamed(picture.fields, row.name);
            if (!id || *id >= picture.texts.size()) return;
            const FieldSpec& described = picture.fields[*id];
            const FieldLook look = *id < picture.looks.size() ? picture.looks[*id] : FieldLook{};
            const QString text = QString::fromStdString(picture.texts[*id]);
            if (described.kind == FieldKind::List) paintList(painter, row, text, faceOf(row, look));
            else paintTextBox(painter, row, described, text, faceOf(row, look));
            if (look.chosen) paintChosenMark(painter);
            return;
        }
        case ControlKind::Frame: {
            const auto id = fieldNamed(picture.fields, row.name);
            paintFrame(painter, row, id ? qs(picture.fields[*id].label) : QString());
            return;
        }
        case ControlKind::Option: {
            const bool checked = group && *group < picture.texts.size() && picture.texts[*group] == row.name;
            paintOption(painter, row, qs(captionOf(picture.options, row.name)), checked);
            return;
        }
        case ControlKind::Caption:
        case ControlKind::Vertical:
            paintCaption(painter, row);
            return;
        case ControlKind::Button:
            paintButton(painter, row);
            return;
        case ControlKind::Line:
        case ControlKind::Box:
            return;
    }
}

void paintSurface(QPainter& p, const QList<SheetSurface::ShownLine>& lines) {
    const QColor faded(170, 170, 170);
    for (const SheetSurface::ShownLine& line : lines) {
        p.setPen(line.faded ? faded : QColor(Qt::black));
        setSheetFont(p, line.font);
        p.drawText(QPoint(line.rect.left(), line.rect.top() + QFontMetrics(line.font).ascent()), line.text);
    }
}

}  // namespace

SheetPicture sheetPicture(const SheetRecord& record, const FormLayout& layout, std::span<const OptionSpec> options,
                          const SheetSurface& surface) {
    return {&layout,
            record.fields(),
            options,
            record.texts(),
            std::vector<FieldLook>(record.fields().size()),
            surface.shownLines()};
}

SheetPicture costSheetPicture(const CostSheet& sheet, const FormLayout& layout) {
    SheetSurface surface;
    surface.cover(layout);
    SheetPicture picture = sheetPicture(sheet, layout, {}, surface);
    for (FieldId id = 0; id < picture.looks.size(); ++id) {
        if (sheet.isFilledIn(id)) picture.looks[id].text = kFilledInText;
    }
    return picture;
}

void drawRuling(QPainter& painter, const FormLayout& layout, const QRegion& asked) {
    for (const ControlRow& row : layout.controls) {
        if (row.kind != ControlKind::Line && row.kind != ControlKind::Box) continue;
        if (!asked.intersects(ruledBounds(row))) continue;
        painter.setPen(QPen(Qt::black, row.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (row.kind == ControlKind::Line) {
            painter.drawLine(px(row.x), px(row.y), px(row.x + row.w), px(row.y + row.h));
        } else {
            painter.drawRect(px(row.x), px(row.y), px(row.w), px(row.h));
        }
    }
}

void paintSheet(QPainter& painter, const SheetPicture& picture) {
    if (!picture.layout) return;
    const FormLayout& layout = *picture.layout;
    const QRect area(0, 0, px(layout.width), px(layout.height));
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::white);
    paintSurface(painter, picture.lines);
    drawRuling(painter, layout, QRegion(area));
    for (const ControlRow& row : layout.controls) {
        if (row.kind == ControlKind::Line || row.kind == ControlKind::Box) continue;
        // An option lies in its group's frame.
        const auto group = row.kind == ControlKind::Option ? groupOf(picture, row.name) : std::nullopt;
        const QPoint frame = group ? frameAt(layout, picture.fields[*group].name) : QPoint();
        const QRect placed = pixelRect(row).translated(frame);
        // Controls below the sheet are never seen, and not drawn.
        if (!area.intersects(placed)) continue;
        painter.save();
        painter.translate(frame);
        painter.translate(pixelRect(row).topLeft());
        paintControl(painter, picture, row, group);
        painter.restore();
    }
    painter.restore();
}

}  // namespace ei::gui
