#include "paper/pdf_unicode_maps.h"

#include <QMap>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace ei::gui {

namespace {

// Glyph number (CID) to the characters it reads as.
using TextMap = QMap<int, QString>;

// ---- the map's text -------------------------------------------------------

bool isOneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

qsizetype skipBlanks(const QByteArray& text, qsizetype at, qsizetype end) {
    while (at < end && isOneOf(text[at], " \t\r\n")) ++at;
    return at;
}

// The UTF-16 code units of the hex string at `at`; `at` moves past it.
std::vector<int> hexString(const QByteArray& text, qsizetype& at, qsizetype end) {
    at = skipBlanks(text, at, end);
    if (at >= end || text[at] != '<') return {};
    const qsizetype close = text.indexOf('>', at);
    if (close < 0 || close >= end) return {};
    std::vector<int> units;
    for (qsizetype digit = at + 1; digit + 4 <= close; digit += 4) {
        bool ok = false;
        units.push_back(text.mid(digit, 4).toInt(&ok, 16));
        if (!ok) return {};
    }
    at = close + 1;
    return units;
}

QString charactersOf(const std::vector<int>& units) {
    QString text;
    for (const int unit : units) text += QChar(static_cast<char16_t>(unit));
    return text;
}

// "<src> <dst>" pairs up to `end`.
void readChars(const QByteArray& text, qsizetype at, qsizetype end, TextMap& map) {
    for (;;) {
        const std::vector<int> source = hexString(text, at, end);
        const std::vector<int> target = hexString(text, at, end);
        if (source.size() != 1 || target.empty()) return;
        map.insert(source.front(), charactersOf(target));
    }
}

// "<lo> <hi> <dst>" (onto consecutive characters) and "<lo> <hi> [<dst> ...]".
void readRanges(const QByteArray& text, qsizetype at, qsizetype end, TextMap& map) {
    for (;;) {
        const std::vector<int> lo = hexString(text, at, end);
        const std::vector<int> hi = hexString(text, at, end);
        if (lo.size() != 1 || hi.size() != 1) return;
        at = skipBlanks(text, at, end);
        if (at < end && text[at] == '[') {
            ++at;
            for (int glyph = lo.front(); glyph <= hi.front(); ++glyph) {
                const std::vector<int> target = hexString(text, at, end);
                if (target.empty()) return;
                map.insert(glyph, charactersOf(target));
            }
            at = text.indexOf(']', at);
            if (at < 0 || at >= end) return;
            ++at;
        } else {
            std::vector<int> target = hexString(text, at, end);
            if (target.empty()) return;
            for (int glyph = lo.front(); glyph <= hi.front(); ++glyph, ++target.back())
                map.insert(glyph, charactersOf(target));
        }
    }
}

using ReadBlock = void (*)(const QByteArray&, qsizetype, qsizetype, TextMap&);

TextMap readMap(const QByteArray& text) {
    TextMap map;
    const std::pair<QByteArray, ReadBlock> blocks[] = {{"bfchar", readChars}, {"bfrange", readRanges}};
    for (const auto& [kind, read] : blocks) {
        for (qsizetype at = text.indexOf("begin" + kind); at >= 0; at = text.indexOf("begin" + kind, at)) {
            at += kind.size() + 5;
            const qsizetype end = text.indexOf("end" + kind, at);
            if (end < 0) break;
            read(text, at, end, map);
        }
    }
    return map;
}

QByteArray hex(const QString& characters) {
    QByteArray text = "<";
    for (const QChar c : characters) text += QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
    return text + '>';
}

// In blocks of a hundred entries, the most a block may hold.
QByteArray writeMap(const TextMap& map) {
    QByteArray text =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    const QList<int> glyphs = map.keys();
    for (qsizetype first = 0; first < glyphs.size(); first += 100) {
        const qsizetype count = std::min<qsizetype>(100, glyphs.size() - first);
        text += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype i = first; i < first + count; ++i)
            text += hex(QString(QChar(static_cast<char16_t>(glyphs[i])))) + ' ' + hex(map[glyphs[i]]) + '\n';
        text += "endbfchar\n";
    }
    return text + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// ---- the glyphs drawn -----------------------------------------------------

quint32 glyphOf(const QRawFont& font, const QString& characters) {
    const QList<quint32> glyphs =
        font.glyphIndexesForString(characters.left(characters.front().isHighSurrogate() ? 2 : 1));
    return glyphs.isEmpty() ? 0 : glyphs.front();
}

// Qt's entries name the glyphs that the drawn texts numbered so; white space
// (which Qt names after the tab) is left out of the comparison.
bool numberingAgrees(const TextMap& map, const FaceGlyphs& face) {
    if (face.firstDrawn.isEmpty()) return false;
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        if (entry.key() == 0 || entry->isEmpty() || entry->front().unicode() <= 0x20) continue;
        if (entry.key() > face.firstDrawn.size()) continue;  // parts of composite glyphs, added at the end
        if (glyphOf(face.font, *entry) != face.firstDrawn[entry.key() - 1]) return false;
    }
    return true;
}

TextMap mendedMap(const TextMap& map, const FaceGlyphs& face) {
    TextMap mended = map;
    if (numberingAgrees(map, face)) {
        for (qsizetype i = 0; i < face.firstDrawn.size(); ++i) {
            const QString characters = face.characters.value(face.firstDrawn[i]);
            if (!characters.isEmpty()) mended[static_cast<int>(i + 1)] = characters;
        }
        return mended;
    }
    for (auto entry = mended.begin(); entry != mended.end(); ++entry) {
        if (entry.key() == 0 || entry->isEmpty()) continue;
        const QString characters = face.characters.value(glyphOf(face.font, *entry));
        if (!characters.isEmpty()) *entry = characters;
    }
    return mended;
}

// ---- the file -------------------------------------------------------------

struct Xref {
    qint64 at = -1;          // where "xref" starts
    QList<qint64> offsets;   // by object number
    QList<QByteArray> ends;  // " 00000 n " of an object in use
    QByteArray trailer;      // "trailer << ... >>", as written
    bool inUse(qsizetype i) const { return ends[i].endsWith("n "); }
};

Xref readXref(const QByteArray& pdf) {
    Xref xref;
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0) return xref;
    xref.at = pdf.mid(start + 9, 24).trimmed().split('\n').front().trimmed().toLongLong();
    if (xref.at <= 0 || !pdf.mid(xref.at).startsWith("xref")) return {};
    const qsizetype trailer = pdf.indexOf("trailer", xref.at);
    if (trailer < 0) return {};
    const QList<QByteArray> words = pdf.mid(xref.at + 4, trailer - xref.at - 4).simplified().split(' ');
    if (words.size() < 2 || words[0] != "0") return {};
    for (qsizetype i = 2; i + 2 < words.size(); i += 3) {
        xref.offsets.append(words[i].toLongLong());
        xref.ends.append(' ' + words[i + 1] + ' ' + words[i + 2] + ' ');
    }
    if (xref.offsets.size() != words[1].toLongLong()) return {};
    xref.trailer = pdf.mid(trailer, start - trailer);
    return xref;
}

QByteArray writeXref(const Xref& xref, qint64 at) {
    QByteArray text = "xref\n0 " + QByteArray::number(xref.offsets.size()) + '\n';
    for (qsizetype i = 0; i < xref.offsets.size(); ++i) {
        text += QByteArray::number(xref.offsets[i]).rightJustified(10, '0') + xref.ends[i] + '\n';
    }
    return text + xref.trailer + "startxref\n" + QByteArray::number(at) + "\n%%EOF\n";
}

// An object's text, "N 0 obj" to "endobj".
QByteArray objectAt(const QByteArray& pdf, qint64 at) {
    const qsizetype end = pdf.indexOf("endobj", at);
    return end < 0 ? QByteArray() : pdf.mid(at, end + 6 - at);
}

// The name after `key` ("/BaseFont /Name") or the object number of a
// reference ("/ToUnicode 12 0 R").
QByteArray valueOf(const QByteArray& object, const QByteArray& key) {
    const qsizetype at = object.indexOf(key);
    if (at < 0) return {};
    qsizetype from = at + key.size();
    while (from < object.size() && (object[from] == ' ' || object[from] == '/')) ++from;
    qsizetype to = from;
    while (to < object.size() && !isOneOf(object[to], " \t\r\n/>[")) ++to;
    return object.mid(from, to - from);
}

struct Replacement {
    qint64 at;
    qint64 length;
    QByteArray text;
};

// A map object rewritten for the font `object`, or nothing.
std::optional<Replacement> mendFont(const QByteArray& pdf, const Xref& xref, const QByteArray& object,
                                    const DrawnGlyphs& drawn) {
    if (!object.contains("/Subtype /Type0")) return {};
    const auto face = drawn.find(valueOf(object, "/BaseFont"));
    const int number = valueOf(object, "/ToUnicode").toInt();
    if (face == drawn.end() || number <= 0 || number >= xref.offsets.size() || !xref.inUse(number)) return {};
    const QByteArray mapObject = objectAt(pdf, xref.offsets[number]);
    const qsizetype stream = mapObject.indexOf("stream\n");
    if (stream < 0 || mapObject.left(stream).contains("/Filter")) return {};
    const TextMap map = readMap(mapObject.mid(stream));
    const TextMap mended = mendedMap(map, *face);
    if (mended == map) return {};
    const QByteArray text = writeMap(mended);
    return Replacement{xref.offsets[number], mapObject.size(),
                       QByteArray::number(number) + " 0 obj\n<< /Length " + QByteArray::number(text.size()) +
                           " >>\nstream\n" + text + "\nendstream\nendobj"};
}

}  // namespace

int mendTextMaps(QByteArray& pdf, const DrawnGlyphs& drawn) {
    Xref xref = readXref(pdf);
    if (xref.offsets.isEmpty()) return 0;
    std::vector<Replacement> replacements;
    for (qsizetype i = 1; i < xref.offsets.size(); ++i) {
        if (!xref.inUse(i)) continue;
        if (auto replacement = mendFont(pdf, xref, objectAt(pdf, xref.offsets[i]), drawn))
            replacements.push_back(std::move(*replacement));
    }
    if (replacements.empty()) return 0;
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.at < b.at; });

    // Every object after a rewritten one moves by the lengths changed before it.
    const auto moved = [&](qint64 offset) {
        qint64 shift = 0;
        for (const Replacement& r : replacements)
            if (r.at < offset) shift += r.text.size() - r.length;
        return offset + shift;
    };
    QByteArray mended;
    qint64 copied = 0;
    for (const Replacement& r : replacements) {
        mended += pdf.mid(copied, r.at - copied) + r.text;
        copied = r.at + r.length;
    }
    mended += pdf.mid(copied, xref.at - copied);
    for (qsizetype i = 1; i < xref.offsets.size(); ++i)
        if (xref.inUse(i)) xref.offsets[i] = moved(xref.offsets[i]);
    const qint64 xrefAt = mended.size();
    pdf = mended + writeXref(xref, xrefAt);
    return static_cast<int>(replacements.size());
}

}  // namespace ei::gui
