#include "archive/archive_csv.h"

#include <QStringList>

namespace ei::archive {

namespace {

// What cannot be text (a NUL, another control character but tab and line
// breaks, half of a surrogate pair) is written as U+FFFD.
QString printable(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool control =
            c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r');
        bool halfPair = false;
        if (c.isHighSurrogate()) {
            halfPair = i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
            if (!halfPair) ++i;
        } else {
            halfPair = c.isLowSurrogate();
        }
        if (control || halfPair) text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// A spreadsheet would run a cell that begins like a formula.
QString notFormula(const QString& text) {
    static const QString starts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && starts.contains(text.front())) return QLatin1Char('\'') + text;
    return text;
}

QString csvField(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void appendLine(QByteArray& out, const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields) quoted << csvField(f);
    out += quoted.join(QLatin1Char(',')).toUtf8();
    out += "\r\n";
}

}  // namespace

QByteArray archiveCsv(const std::vector<ArchiveRow>& rows) {
    QByteArray out;
    appendLine(out, {QStringLiteral("id"), QStringLiteral("version time"), QStringLiteral("order id"),
                     QStringLiteral("file"), QStringLiteral("定货单位"), QStringLiteral("联系人"),
                     QStringLiteral("定货日期"), QStringLiteral("交货日期"), QStringLiteral("数量"),
                     QStringLiteral("U1"), QStringLiteral("P2"), QStringLiteral("core"), QStringLiteral("verdict"),
                     QStringLiteral("rise"), QStringLiteral("quote"), QStringLiteral("status"),
                     QStringLiteral("revision"), QStringLiteral("author"), QStringLiteral("reason")});
    for (const ArchiveRow& r : rows) {
        QStringList fields = {QString::number(r.id),
                              r.storedAt,
                              r.orderId,
                              r.filePath,
                              r.customer,
                              r.contact,
                              r.orderDate,
                              r.deliveryDate,
                              r.quantity,
                              r.u1,
                              r.p2,
                              r.core,
                              r.verdict,
                              r.rise,
                              r.quote,
                              statusName(r.status),
                              r.revision,
                              r.author,
                              r.reason};
        // Any column may hold what a customer typed, or an old archive's text.
        for (QString& f : fields) f = printable(notFormula(f));
        appendLine(out, fields);
    }
    return out;
}

QByteArray comparisonCsv(const std::vector<FieldDifference>& rows) {
    QByteArray out;
    appendLine(out, {QStringLiteral("section"), QStringLiteral("field"), QStringLiteral("caption"),
                     QStringLiteral("old"), QStringLiteral("new")});
    for (const FieldDifference& r : rows) {
        QStringList fields;
        for (const std::string* text : {&r.section, &r.field, &r.caption, &r.oldText, &r.newText})
            fields << printable(notFormula(QString::fromStdString(*text)));
        appendLine(out, fields);
    }
    return out;
}

QByteArray stepCsv(const VersionRecord& record) {
    QByteArray out;
    appendLine(out, {QStringLiteral("id"), QStringLiteral("status"), QStringLiteral("revision")});
    appendLine(out, {QString::number(record.id), statusName(record.status), record.revision});
    return out;
}

}  // namespace ei::archive
