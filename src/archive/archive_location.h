// Where the order archive lives: an SQLite file on the desk, or a database
// on a PostgreSQL server written `postgresql://user@host:port/db`. A password
// never appears here: libpq takes it from ~/.pgpass or PGPASSWORD itself.
#pragma once

#include <QString>
#include <optional>

namespace ei::archive {

struct ArchiveLocation {
    enum class Engine { Sqlite, Postgres } engine = Engine::Sqlite;
    QString path;  // SQLite file
    QString user;  // PostgreSQL: empty for libpq's default
    QString host;  // empty for libpq's default
    int port = 5432;
    QString database;

    // For messages: the file, or the server without any password.
    QString display() const;
};

struct LocationParse {
    std::optional<ArchiveLocation> location;
    QString error;  // in Chinese
};

// A path, or a postgresql:// (or postgres://) URL.
LocationParse parseArchiveLocation(const QString& text);

// The archive the windows use: EI_ARCHIVE when set, else the setting
// `archive`, else archive.sqlite in the user's data folder.
QString archiveLocationText();

// Who the windows store and take steps as on SQLite: the setting `author`,
// empty for the login name. A server records the connection's user.
QString deskAuthor();
// The user's login name: the author on SQLite when the setting is empty.
QString loginName();

}  // namespace ei::archive
