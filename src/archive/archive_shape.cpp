/*
 * Tells whether the tables found in a database are those this program would have made at a given
 * schema version. readTables asks the engine's own catalogue and fills a map from table name to
 * sorted column names; misfit and holdsFirstArchive then judge that map against kShapes without
 * touching the database again. Column lists are sorted on both sides before they are compared, so
 * the order of columns in a table does not matter, while one missing or one more does.
 */
#include "archive/archive_shape.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "archive/driver_reason.h"

namespace ei::archive {

namespace {

// A row stands for one CREATE TABLE or one ALTER TABLE, so a table widened later has several rows:
// versions is made by 1 and gets five more columns at 3.
struct TableShape {
    int since;  // the schema version that made it, or added these columns to it
    const char* table;
    const char* columns;  // in the order of its CREATE TABLE or ALTER TABLE
    bool added = false;   // columns added to a table of an earlier version
};

// The tables as the migrations in archive_schema.cpp make them.
constexpr TableShape kShapes[] = {
    {1, "schema_version", "version"},
    {1, "orders", "order_id first_stored"},
    {1, "versions",
     "id order_id stored_at file_path customer contact order_date delivery_date quantity u1 windings p2 core verdict "
     "rise quote u1_value p2_value search_text design_file"},
    {2, "data_sets", "name first_saved"},
    {2, "data_set_versions", "id name version saved_at note valid_from based_on"},
    {2, "data_set_files", "version_id file_name text"},
    {3, "versions", "author reason status revision base_id", true},
    {3, "version_steps", "version_id step done_by done_at comment"},
};

// Names must be parted by exactly one space, since split keeps empty parts and a double space
// would add a column without a name.
QStringList columnsOf(const TableShape& shape) {
    QStringList columns = QString::fromLatin1(shape.columns).split(QLatin1Char(' '));
    columns.sort();
    return columns;
}

// The columns of `table` in schema `version`, sorted.
QStringList columnsAt(const QString& table, int version) {
    QStringList columns;
    // The rows of a table add up: versions has 20 columns at version 1 or 2, and 25 from version
    // 3.
    for (const TableShape& shape : kShapes)
        if (shape.since <= version && table == QLatin1String(shape.table)) columns << columnsOf(shape);
    // Each piece came sorted, but pieces joined end to end are not.
    columns.sort();
    return columns;
}

// What differs between the columns found and those of the shape.
QString differences(const QStringList& found, const QStringList& expected) {
    QStringList more, fewer;
    for (const QString& c : found)
        if (!expected.contains(c)) more << c;
    for (const QString& c : expected)
        if (!found.contains(c)) fewer << c;
    QStringList said;
    if (!more.isEmpty()) said << QStringLiteral("多了列 %1").arg(more.join(QStringLiteral("、")));
    if (!fewer.isEmpty()) said << QStringLiteral("少了列 %1").arg(fewer.join(QStringLiteral("、")));
    return said.join(QStringLiteral("，"));
}

}  // namespace

std::optional<QString> readTables(QSqlDatabase& db, ArchiveLocation::Engine engine, const QString& schema,
                                  TableColumns& tables) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool server = engine == ArchiveLocation::Engine::Postgres;
    // On PostgreSQL attnum > 0 leaves out the system columns and attisdropped the dropped ones,
    // which stay in the catalogue. The LEFT JOIN keeps a table that has no columns at all.
    const QString sql =
        server
            ? QStringLiteral(
                  "SELECT c.relname, a.attname FROM pg_catalog.pg_class c"
                  " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
                  " LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped"
                  " WHERE n.nspname = ? AND c.relkind IN ('r', 'p', 'v', 'm', 'f')")
            : QStringLiteral(
                  "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p"
                  " WHERE m.type IN ('table', 'view') AND m.name NOT LIKE 'sqlite_%'");
    query.prepare(sql);
    if (server) query.addBindValue(schema);
    if (!query.exec()) return driverReason(query.lastError(), engine);
    tables.clear();
    while (query.next()) {
        // The entry is made before the column is looked at, so a table without columns is still
        // known to be there, with an empty list.
        QStringList& columns = tables[query.value(0).toString()];
        if (!query.value(1).isNull()) columns << query.value(1).toString();
    }
    // next() returns false at the end and on a failure alike; unasked, a read broken off would
    // pass for an archive with tables missing.
    if (query.lastError().isValid()) return driverReason(query.lastError(), engine);
    for (auto& [table, columns] : tables) columns.sort();
    return std::nullopt;
}

std::optional<QString> misfit(const TableColumns& tables, int version) {
    for (const TableShape& shape : kShapes) {
        // columnsAt has already merged these columns in. Taken as a table of its own, the row of
        // version 3 would make every archive of version 2 fail for having versions too early.
        if (shape.added) continue;
        const QString name = QLatin1String(shape.table);
        const auto found = tables.find(name);
        if (shape.since > version) {
            if (found != tables.end())
                return QStringLiteral("格式版本为 %1，却已有版本 %2 才有的表 %3")
                    .arg(version)
                    .arg(shape.since)
                    .arg(name);
            continue;
        }
        if (found == tables.end()) return QStringLiteral("缺少表 %1，请从备份恢复它").arg(name);
        const QStringList expected = columnsAt(name, version);
        if (found->second != expected)
            return QStringLiteral("表 %1 的列与本程序的不同：%2").arg(name, differences(found->second, expected));
    }
    return std::nullopt;
}

bool holdsFirstArchive(const TableColumns& tables) {
    for (const TableShape& shape : kShapes) {
        // Only the columns of version 1 count, so a versions table already widened at 3 does not
        // match. Other tables beside the three are not looked at.
        if (shape.since != 1) continue;
        const auto found = tables.find(QLatin1String(shape.table));
        if (found == tables.end() || found->second != columnsOf(shape)) return false;
    }
    return true;
}

QStringList firstArchiveTables() {
    QStringList names;
    for (const TableShape& shape : kShapes)
        if (shape.since == 1) names << QLatin1String(shape.table);
    return names;
}

}  // namespace ei::archive
