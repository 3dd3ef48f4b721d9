// The archive's tables, the same on both engines, and their version. The
// version is read before anything is written; an older schema is upgraded in
// one transaction at the first write, a newer one is refused, tables of
// another shape are not taken for an archive. On PostgreSQL the tables live
// in the schema `eicalc` (the connection's search path), so the database may
// hold other tables; the first archive, recognised in `public`, is moved there.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "archive/archive_location.h"

namespace ei::archive {

inline constexpr int kSchemaVersion = 3;
inline constexpr char kPostgresSchema[] = "eicalc";

using Engine = ArchiveLocation::Engine;

struct SchemaVersion {
    std::optional<int> version;  // 0: no archive tables yet
    QString notOurs;             // why the tables there are not one of this program's archives
    bool inPublic = false;       // PostgreSQL: the archive is still in the schema public
    QString error;               // the version could not be read
};

SchemaVersion readSchemaVersion(QSqlDatabase& db, Engine engine);

// Why a schema of `version` cannot be used by this program, if it cannot.
std::optional<QString> refuseSchema(int version);

// Brings the schema to kSchemaVersion; another program may do the same at
// the same time, so the version is read again inside the transaction.
// On PostgreSQL `serverRules` then sets up the server's roles, owner,
// grants and functions in the same transaction (archive_server_rules.h);
// `rulesAgain` does that for an archive already up to date (an
// administrator taking over one a desk created).
using ServerRulesStep = std::function<std::optional<QString>(QSqlDatabase& db, bool required)>;
std::optional<QString> upgradeSchema(QSqlDatabase& db, const ArchiveLocation& where, bool rulesAgain = false,
                                     const ServerRulesStep& serverRules = {});

// That the archive on the server is older and the administrator must
// upgrade it, naming the command.
QString olderOnServer(const ArchiveLocation& where, int version);

// The driver's message, or that the connection is gone, without asking a
// closed connection anything (Qt would complain on standard error).
bool connectionLost(const QSqlDatabase& db);
QString lostConnection();

// Runs one statement without parameters; the driver's message on failure.
std::optional<QString> execute(QSqlDatabase& db, const QString& sql);

// Runs a prepared statement with its values bound in order; the driver's
// message on failure. A text is never NULL: an empty one is stored empty.
bool runBound(QSqlQuery& query, const QString& sql, const QVariantList& values, QString& error);

// Starts a writing transaction: on SQLite it takes the write lock at once,
// waiting up to the busy timeout, so two programs never deadlock.
std::optional<QString> beginWrite(QSqlDatabase& db, Engine engine);
// False when the ROLLBACK itself failed.
bool rollback(QSqlDatabase& db);

}  // namespace ei::archive
