// Mends the text maps (ToUnicode CMaps) of a PDF that Qt wrote. Qt names each
// glyph after the lowest character that the font maps to it, and the CJK
// fonts map a radical and its ideograph to one glyph: 心 is written as the
// radical ⼼, and a search for 铁心 finds nothing. Each radical in a map is
// replaced by its ideograph, four hex digits for four, so that no offset in
// the file moves.
#pragma once

#include <QByteArray>

namespace ei::gui {

// Returns how many map entries were changed.
int mendRadicalMaps(QByteArray& pdf);

}  // namespace ei::gui
