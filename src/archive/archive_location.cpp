#include "archive/archive_location.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace ei::archive {

QString ArchiveLocation::display() const {
    if (engine == Engine::Sqlite) return QDir::toNativeSeparators(path);
    QString who = user.isEmpty() ? QString() : user + QLatin1Char('@');
    return QStringLiteral("postgresql://%1%2:%3/%4").arg(who, host).arg(port).arg(database);
}

namespace {

// A file path: a leading ~/ is the home folder; another user's ~name/ is not
// taken, so that no folder named "~" is ever made.
LocationParse parseFilePath(const QString& text) {
    QString path = text;
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
        path = QDir::homePath() + path.mid(1);
    } else if (path.startsWith(QLatin1Char('~'))) {
        return {
            std::nullopt,
            QStringLiteral("档案的位置 %1 以 ~用户名/ 开头，这种写法不认：请写出完整的路径，或用 ~/ 表示自己的主文件夹")
                .arg(text)};
    }
    ArchiveLocation where;
    where.path = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    return {where, {}};
}

}  // namespace

LocationParse parseArchiveLocation(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {std::nullopt, QStringLiteral("没有给出档案的位置")};
    const bool server = trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
                        trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
    if (!server) {
        // Only the scheme is named: the rest may hold a password.
        static const QRegularExpression otherScheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
        if (const auto match = otherScheme.match(trimmed); match.hasMatch())
            return {std::nullopt, QStringLiteral("档案的位置用了不认识的方式 %1://：只认 postgresql:// 和 "
                                                 "postgres://（PostgreSQL 服务器），或者一个文件的路径")
                                      .arg(match.captured(1))};
        return parseFilePath(trimmed);
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString bad = QStringLiteral("档案服务器的地址不对（应为 postgresql://用户@主机:端口/数据库）");
    if (!url.isValid()) return {std::nullopt, bad};
    // The message must not repeat the password, so it names none of the URL.
    if (!url.password().isEmpty())
        return {std::nullopt, QStringLiteral("档案服务器的地址里不能写口令：口令请放在 ~/.pgpass 或 PGPASSWORD 中")};
    if (url.hasQuery() || url.hasFragment()) return {std::nullopt, bad};
    ArchiveLocation where;
    where.engine = ArchiveLocation::Engine::Postgres;
    where.user = url.userName();
    where.host = url.host();
    where.port = url.port(5432);
    where.database = url.path().mid(1);
    if (where.database.isEmpty() || where.database.contains(QLatin1Char('/')) || where.port <= 0)
        return {std::nullopt, bad};
    return {where, {}};
}

QString archiveLocationText() {
    const QString fromEnvironment = qEnvironmentVariable("EI_ARCHIVE");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    const QString setting = QSettings().value(QStringLiteral("archive")).toString();
    if (!setting.isEmpty()) return setting;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("archive.sqlite"));
}

QString deskAuthor() { return QSettings().value(QStringLiteral("author")).toString().simplified(); }

}  // namespace ei::archive
