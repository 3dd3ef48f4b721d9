// The archive's tables, the same on both engines, and their version. The
// version is read before anything is written; an older schema is upgraded in
// one transaction, a newer one is refused.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "archive/archive_location.h"

namespace ei::archive {

inline constexpr int kSchemaVersion = 1;

using Engine = ArchiveLocation::Engine;

struct SchemaVersion {
    std::optional<int> version;  // 0: no archive tables yet
    bool foreignTables = false;  // tables, but none of the archive's
    QString error;
};

SchemaVersion readSchemaVersion(QSqlDatabase& db, Engine engine);

// Why a schema of `version` cannot be used by this program, if it cannot.
std::optional<QString> refuseSchema(int version);

// Brings the schema to kSchemaVersion; another program may do the same at
// the same time, so the version is read again inside the transaction.
std::optional<QString> upgradeSchema(QSqlDatabase& db, Engine engine);

// Runs one statement without parameters; the driver's message on failure.
std::optional<QString> execute(QSqlDatabase& db, const QString& sql);

// Starts a writing transaction: on SQLite it takes the write lock at once,
// waiting up to the busy timeout, so two programs never deadlock.
std::optional<QString> beginWrite(QSqlDatabase& db, Engine engine);
// False when the ROLLBACK itself failed.
bool rollback(QSqlDatabase& db);

}  // namespace ei::archive
