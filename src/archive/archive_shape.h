// The shape of this program's archive: which tables each schema version has
// and their columns. Tables of the same names with other columns belong to
// another program and are never taken for an archive, changed or moved.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "archive/archive_location.h"

namespace ei::archive {

// Table name → its column names, sorted.
using TableColumns = std::map<QString, QStringList>;

// Every table (or view) in the SQLite file, or in `schema` on PostgreSQL,
// with its columns, from the catalogue that any role may read; the driver's
// message on failure.
std::optional<QString> readTables(QSqlDatabase& db, ArchiveLocation::Engine engine, const QString& schema,
                                  TableColumns& tables);

// Why `tables` is not this program's archive of schema `version`: a table
// of that version missing or of other columns, or one of a later version there.
std::optional<QString> misfit(const TableColumns& tables, int version);

// The archive of version 1 that earlier programs made in the schema public:
// its three tables, of exactly their columns.
bool holdsFirstArchive(const TableColumns& tables);
QStringList firstArchiveTables();

}  // namespace ei::archive
