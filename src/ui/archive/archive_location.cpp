/*
 * Finds out where the archive lives and turns that text into a location. archiveLocationText picks
 * the text, parseArchiveLocation makes it a file path or the parts of a server address, and
 * display writes a location back for messages. A parse gives either a location or an error text,
 * so callers test the location first.
 */
#include "archive/archive_location.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace ei::archive {

QString ArchiveLocation::display() const {
    if (engine == Engine::Sqlite) return QDir::toNativeSeparators(path);
    QString who = user.isEmpty() ? QString() : user + QLatin1Char('@');
    return QStringLiteral("postgresql://%1%2:%3/%4").arg(who, host).arg(port).arg(database);
}

LocationParse parseArchiveLocation(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {std::nullopt, QStringLiteral("没有给出档案的位置")};
    const bool server = trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
                        trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
    if (!server) {
        // A relative path is fixed against the current directory now, so a later change of
        // directory does not move the archive: data/../a.sqlite under /srv becomes /srv/a.sqlite.
        ArchiveLocation where;
        where.path = QDir::cleanPath(QDir::current().absoluteFilePath(trimmed));
        return {where, {}};
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString bad = QStringLiteral("档案服务器的地址不对（应为 postgresql://用户@主机:端口/数据库）");
    if (!url.isValid()) return {std::nullopt, bad};
    // The message must not repeat the password, so it names none of the URL.
    if (!url.password().isEmpty())
        return {std::nullopt, QStringLiteral("档案服务器的地址里不能写口令：口令请放在 ~/.pgpass 或 PGPASSWORD 中")};
    if (url.hasQuery() || url.hasFragment()) return {std::nullopt, bad};
    // Without a port 5432 is taken, and the path loses its leading slash: /orders gives orders.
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
    // QSettings finds its store by the names set in setUpApplication, so that must have run.
    const QString setting = QSettings().value(QStringLiteral("archive")).toString();
    if (!setting.isEmpty()) return setting;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("archive.sqlite"));
}

}  // namespace ei::archive
