// The texts a painting draws, each with the font it is drawn in, and the
// glyphs that those texts become: what a PDF's text maps must give back.
#pragma once

#include <functional>

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

class QPainter;
class QPaintDevice;

namespace ei::gui {

struct DrawnText {
    QString text;
    QFont font;
};

// Runs `paint` on a device that draws nothing and keeps every text, in the
// order drawn; fonts are resolved as on `like` (its resolution and size).
QList<DrawnText> recordDrawnText(const QPaintDevice& like, const std::function<void(QPainter&)>& paint);

// One face's glyphs, as the shaping of the drawn texts chose them: contextual
// forms (a digit after a letter), ligatures and glyphs that several
// characters share included.
struct FaceGlyphs {
    QRawFont font;                       // the face, at any size
    QList<quint32> firstDrawn;           // each glyph once, in the order first drawn
    QHash<quint32, QString> characters;  // glyph: the characters it was first drawn for
};

// By the face's PostScript name, as a PDF names the font.
using DrawnGlyphs = QHash<QByteArray, FaceGlyphs>;

DrawnGlyphs shapeDrawnText(const QList<DrawnText>& drawn);

// The PostScript name in the face's name table; empty when it has none.
QByteArray postScriptName(const QRawFont& font);

}  // namespace ei::gui
