// Writes a document's page from the top down, as paper forms are laid out:
// a title, lines of text, tables with ruled cells, in a CJK face as vector
// text. Each step moves down by what it wrote; what is left below is free
// for a drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace ei::gui {

// The face of the documents' pages: proportional, with the Chinese glyphs.
QFont pageFont(qreal points);

class PageWriter {
public:
    PageWriter(QPainter& painter, const QRectF& page);

    void title(const QString& text);
    void heading(const QString& text);
    // One line, wrapped at the page's width when longer.
    void line(const QString& text, const QColor& colour = Qt::black);
    // Items side by side, each whole on one line: a line breaks only between
    // them (an item wider than the page alone is wrapped).
    void items(const QStringList& items);
    void gap(qreal mm);
    // Ruled cells, a head row (a "\n" in a head breaks it), one row per entry;
    // the type shrinks until the table fits the width. Numbers are set right.
    void table(const QStringList& heads, const QList<QStringList>& rows);
    // The part of the page below everything written.
    QRectF rest() const { return QRectF(page_.left(), top_, page_.width(), qMax<qreal>(0, page_.bottom() - top_)); }

private:
    qreal mm(qreal millimetres) const;

    QPainter& painter_;
    QRectF page_;
    qreal top_;
};

}  // namespace ei::gui
