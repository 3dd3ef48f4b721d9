#include "ui/pdf_unicode_maps.h"

#include "ui/radical_ideographs.h"

namespace ei::gui {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A hex string <XXXX> at `at`: its value, or -1 when it is not four digits.
int fourDigitCode(const QByteArray& pdf, qsizetype at) {
    if (at + 5 >= pdf.size() || pdf[at] != '<' || pdf[at + 5] != '>') return -1;
    int value = 0;
    for (int i = 1; i <= 4; ++i) {
        const int d = hexDigit(pdf[at + i]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// Replaces the destination code at `at` when it is a radical.
int mendCode(QByteArray& pdf, qsizetype at) {
    const int code = fourDigitCode(pdf, at);
    if (code < 0) return 0;
    const char16_t ideograph = ideographOfRadical(static_cast<char16_t>(code));
    if (ideograph == 0) return 0;
    const QByteArray digits = QByteArray::number(static_cast<int>(ideograph), 16).toUpper().rightJustified(4, '0');
    pdf.replace(at + 1, 4, digits);
    return 1;
}

qsizetype skipBlanks(const QByteArray& pdf, qsizetype at, qsizetype end) {
    while (at < end && (pdf[at] == ' ' || pdf[at] == '\n' || pdf[at] == '\r' || pdf[at] == '\t')) ++at;
    return at;
}

// The hex string starting at `at` (any length): where it ends, or -1.
qsizetype hexStringEnd(const QByteArray& pdf, qsizetype at, qsizetype end) {
    if (at >= end || pdf[at] != '<') return -1;
    const qsizetype close = pdf.indexOf('>', at);
    return close < 0 || close >= end ? -1 : close + 1;
}

// "<src> <dst>" pairs up to `end`.
int mendChars(QByteArray& pdf, qsizetype at, qsizetype end) {
    int mended = 0;
    for (;;) {
        at = skipBlanks(pdf, at, end);
        const qsizetype afterSource = hexStringEnd(pdf, at, end);
        if (afterSource < 0) return mended;
        const qsizetype dst = skipBlanks(pdf, afterSource, end);
        const qsizetype afterDst = hexStringEnd(pdf, dst, end);
        if (afterDst < 0) return mended;
        mended += mendCode(pdf, dst);
        at = afterDst;
    }
}

// "<lo> <hi> <dst>" and "<lo> <hi> [<dst> ...]" up to `end`. A range of
// several glyphs onto consecutive characters stays as it is: Qt writes those
// only for runs of ten and more, which radicals standing for ideographs
// never form.
int mendRanges(QByteArray& pdf, qsizetype at, qsizetype end) {
    int mended = 0;
    for (;;) {
        at = skipBlanks(pdf, at, end);
        const int lo = fourDigitCode(pdf, at);
        const qsizetype afterLo = hexStringEnd(pdf, at, end);
        if (afterLo < 0) return mended;
        const qsizetype hiAt = skipBlanks(pdf, afterLo, end);
        const int hi = fourDigitCode(pdf, hiAt);
        const qsizetype afterHi = hexStringEnd(pdf, hiAt, end);
        if (afterHi < 0) return mended;
        const qsizetype dst = skipBlanks(pdf, afterHi, end);
        if (dst < end && pdf[dst] == '[') {
            const qsizetype close = pdf.indexOf(']', dst);
            if (close < 0 || close >= end) return mended;
            for (qsizetype item = skipBlanks(pdf, dst + 1, close); item < close;) {
                const qsizetype afterItem = hexStringEnd(pdf, item, close);
                if (afterItem < 0) break;
                mended += mendCode(pdf, item);
                item = skipBlanks(pdf, afterItem, close);
            }
            at = close + 1;
        } else {
            const qsizetype afterDst = hexStringEnd(pdf, dst, end);
            if (afterDst < 0) return mended;
            if (lo >= 0 && lo == hi) mended += mendCode(pdf, dst);
            at = afterDst;
        }
    }
}

// The blocks "begin<kind> ... end<kind>" between `from` and `to`.
int mendBlocks(QByteArray& pdf, qsizetype from, qsizetype to, const QByteArray& kind,
               int (*mend)(QByteArray&, qsizetype, qsizetype)) {
    int mended = 0;
    const QByteArray begin = "begin" + kind;
    const QByteArray end = "end" + kind;
    for (qsizetype at = pdf.indexOf(begin, from); at >= 0 && at < to; at = pdf.indexOf(begin, at)) {
        at += begin.size();
        const qsizetype stop = pdf.indexOf(end, at);
        if (stop < 0 || stop > to) break;
        mended += mend(pdf, at, stop);
        at = stop + end.size();
    }
    return mended;
}

}  // namespace

int mendRadicalMaps(QByteArray& pdf) {
    int mended = 0;
    for (qsizetype at = pdf.indexOf("begincmap"); at >= 0; at = pdf.indexOf("begincmap", at)) {
        const qsizetype stop = pdf.indexOf("endcmap", at);
        if (stop < 0) break;
        mended += mendBlocks(pdf, at, stop, "bfchar", mendChars);
        mended += mendBlocks(pdf, at, stop, "bfrange", mendRanges);
        at = stop;
    }
    return mended;
}

}  // namespace ei::gui
