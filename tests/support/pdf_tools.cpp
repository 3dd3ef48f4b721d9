#include "support/pdf_tools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace ei::gui::test {

namespace {

// The tool's standard output; `error` says why when it did not run.
QString run(const QString& program, const QStringList& args, QString& error) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted() || !process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (error.isEmpty())
            error = program + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The classic table of one section from object 0 that startxref names.
int misplacedObjects(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0) return -1;
    const qsizetype at = pdf.mid(start + 9, 24).simplified().split(' ').front().toLongLong();
    if (!pdf.mid(at).startsWith("xref\n0 ")) return -1;
    const QList<QByteArray> words = pdf.mid(at + 5, pdf.indexOf("trailer", at) - at - 5).simplified().split(' ');
    int misplaced = 0;
    for (qsizetype i = 2; i + 2 < words.size(); i += 3) {
        const qsizetype object = (i - 2) / 3;
        if (words[i + 2] == "n" && !pdf.mid(words[i].toLongLong()).startsWith(QByteArray::number(object) + " 0 obj"))
            ++misplaced;
    }
    return misplaced;
}

}  // namespace

PdfFacts readPdf(const QString& path) {
    PdfFacts facts;
    const QString info = run(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("999"), path}, facts.error);
    const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption);
    facts.title = title.match(info).captured(1).trimmed();
    const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    for (auto m = size.globalMatch(info); m.hasNext();) {
        const auto page = m.next();
        facts.pages.append(QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()));
    }

    for (int page = 1; page <= facts.pages.size(); ++page) {
        const QString number = QString::number(page);
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                  path, QStringLiteral("-")},
                                 facts.error);
        facts.texts.append(text.simplified());
    }

    // Rows below the two heading lines: name ... emb sub uni object ID.
    const QStringList fontRows = run(QStringLiteral("pdffonts"), {path}, facts.error).split(QLatin1Char('\n'));
    for (const QString& row : fontRows.mid(2)) {
        const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 6)
            facts.fonts.append(columns.first() + QLatin1Char(' ') + columns.at(columns.size() - 5));
    }

    const QStringList imageRows =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}, facts.error).split(QLatin1Char('\n'));
    for (const QString& row : imageRows.mid(2)) {
        const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() > 4)
            facts.largestImage = qMax(facts.largestImage, qMax(columns.at(3).toInt(), columns.at(4).toInt()));
    }
    facts.misplacedObjects = misplacedObjects(path);
    return facts;
}

qsizetype firstDocumentPage(const QStringList& texts) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].trimmed().startsWith(QStringLiteral("绕线工艺单"))) return i;
    }
    return -1;
}

QString documentPageText(const QStringList& texts, DocumentPage page) {
    const qsizetype first = firstDocumentPage(texts);
    return first < 0 ? QString() : texts.value(first + qsizetype(page));
}

}  // namespace ei::gui::test
