// Rewrites the text maps (ToUnicode CMaps) of a PDF that Qt wrote, from the
// glyphs of the texts drawn into it. Qt maps each glyph of a font back to the
// lowest character that the font's own table maps to it. A glyph that shaping
// chose in context (Noto Sans CJK's digit after a Latin letter, as in K1= and
// QZ-1) has no character in that table and drops out of the text; a glyph that
// two characters share comes back as the lower one (胶 as 㬵, 心 as the
// radical ⼼). Qt numbers each font's glyphs in the order first drawn, which
// the drawn texts give again, so every glyph maps to the characters it was
// drawn for. A font whose numbering does not agree with Qt's entries keeps
// them, mended only where a drawn character shares an entry's glyph.
#pragma once

#include <QByteArray>

#include "paper/drawn_text.h"

namespace ei::gui {

// Returns how many maps were rewritten.
int mendTextMaps(QByteArray& pdf, const DrawnGlyphs& drawn);

}  // namespace ei::gui
