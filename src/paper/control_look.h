// How a row of a sheet's layout looks on any paint device: its font, its
// colours, its place in pixels at 96 dpi and its text's alignment.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include "layout/form_layout.h"

namespace ei::gui {

QFont fontFor(FontRole role);
QColor colourOf(Rgb rgb);
// Twips to pixels at 96 dpi.
int px(int twips);
QRect pixelRect(const ControlRow& row);
Qt::Alignment alignmentOf(Align align);

}  // namespace ei::gui
