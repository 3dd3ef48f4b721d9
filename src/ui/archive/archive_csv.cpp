/*
 * Turns archive rows into CSV bytes, sending the header and each row through the same quoting,
 * joining and UTF-8 encoding.
 */
#include "archive/archive_csv.h"

#include <QStringList>

namespace ei::archive {

namespace {

QString csvField(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too:
    // a,"b" becomes "a,""b""".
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
    // Written before the loop, so an empty list still gives the header line.
    appendLine(
        out, {QStringLiteral("id"), QStringLiteral("version time"), QStringLiteral("order id"), QStringLiteral("file"),
              QStringLiteral("定货单位"), QStringLiteral("联系人"), QStringLiteral("定货日期"),
              QStringLiteral("交货日期"), QStringLiteral("数量"), QStringLiteral("U1"), QStringLiteral("P2"),
              QStringLiteral("core"), QStringLiteral("verdict"), QStringLiteral("rise"), QStringLiteral("quote")});
    for (const ArchiveRow& r : rows) {
        // The order must match the header's fifteen names, since only its position ties a value to
        // its column.
        appendLine(out, {QString::number(r.id), r.storedAt, r.orderId, r.filePath, r.customer, r.contact, r.orderDate,
                         r.deliveryDate, r.quantity, r.u1, r.p2, r.core, r.verdict, r.rise, r.quote});
    }
    return out;
}

}  // namespace ei::archive
