#include "paper/control_look.h"

#include <QStringList>

namespace ei::gui {

QFont fontFor(FontRole role) {
    QFont font;
    switch (role) {
        case FontRole::Base:
            font.setFamilies({QStringLiteral("Noto Sans CJK SC")});
            font.setPointSize(9);
            break;
        case FontRole::Heading:
            font.setFamilies({QStringLiteral("华文新魏"), QStringLiteral("AR PL UKai CN")});
            font.setPointSize(18);
            font.setBold(true);
            break;
        case FontRole::Title:
            font.setFamilies({QStringLiteral("楷体_GB2312"), QStringLiteral("AR PL UKai CN")});
            font.setPointSize(18);
            font.setBold(true);
            break;
        case FontRole::Button:
        case FontRole::Bold:
            // Liberation Sans has Arial's metrics; the Chinese captions come from Noto.
            font.setFamilies(
                {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")});
            font.setPointSize(9);
            font.setBold(role == FontRole::Bold);
            break;
    }
    return font;
}

QColor colourOf(Rgb rgb) { return rgb.none ? QColor(Qt::transparent) : QColor(rgb.r, rgb.g, rgb.b); }

int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

QRect pixelRect(const ControlRow& row) { return {px(row.x), px(row.y), px(row.w), px(row.h)}; }

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
        case Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::Center:
        case Align::Wrap:
            return Qt::AlignCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace ei::gui
