#include "archive/archive_data_sets.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <string>

#include "archive/archive_schema.h"
#include "archive/driver_reason.h"
#include "dataset/data_set_csv.h"
#include "files/data_set_folder.h"
#include "sheets/text_rules.h"
#include "words/data_set_words.h"

namespace ei::archive {

namespace {

// The class of PostgreSQL's advisory locks that number data-set versions;
// the second key is the data set's name, hashed.
constexpr int kVersionLock = 2043117002;

QString q(const std::string& text) { return QString::fromStdString(text); }

QString readFailure(const QSqlQuery& query) {
    if (!query.driver() || !query.driver()->isOpen()) return lostConnection();
    return driverReason(query.lastError(), query.driver());
}

// Serialises the numbering of one data set's versions between desks; SQLite
// does that already by its write lock, taken when the transaction began.
std::optional<QString> lockVersions(QSqlDatabase& db, Engine engine, const QString& name) {
    if (engine != Engine::Postgres) return std::nullopt;
    QSqlQuery query(db);
    QString error;
    if (!runBound(query, QStringLiteral("SELECT pg_advisory_xact_lock(?, hashtext(?))"), {kVersionLock, name}, error))
        return error;
    return std::nullopt;
}

// The newest stored version of `name`, 0 when there is none.
std::optional<int> readNewestVersion(QSqlDatabase& db, const QString& name, QString& error) {
    QSqlQuery query(db);
    if (!runBound(query, QStringLiteral("SELECT coalesce(max(version), 0) FROM data_set_versions WHERE name = ?"),
                  {name}, error))
        return std::nullopt;
    if (!query.next()) {
        error = readFailure(query);
        return std::nullopt;
    }
    return query.value(0).toInt();
}

// Writes `dataSet` as `version` of its name, with its files as they read
// back: its price list carries the version's number.
std::optional<QString> insertVersion(QSqlDatabase& db, const DataSet& dataSet, int version, const QString& note,
                                     int basedOn) {
    const QString name = q(dataSet.name);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QString error;
    QSqlQuery query(db);
    if (!runBound(query,
                  QStringLiteral("INSERT INTO data_sets (name, first_saved) VALUES (?, ?)"
                                 " ON CONFLICT (name) DO NOTHING"),
                  {name, now}, error))
        return error;
    if (!runBound(query,
                  QStringLiteral("INSERT INTO data_set_versions (name, version, saved_at, note, valid_from, based_on)"
                                 " VALUES (?, ?, ?, ?, ?, ?) RETURNING id"),
                  {name, version, now, note, q(dataSet.prices.validFrom), basedOn}, error))
        return error;
    if (!query.next()) return readFailure(query);
    const qint64 id = query.value(0).toLongLong();
    query.finish();
    DataSet numbered = dataSet;
    numbered.prices.version = std::to_string(version);
    for (const auto& [file, text] : dataSetFiles(numbered)) {
        if (!runBound(query,
                      QStringLiteral("INSERT INTO data_set_files (version_id, file_name, text) VALUES (?, ?, ?)"),
                      {id, q(file), q(text)}, error))
            return error;
    }
    return std::nullopt;
}

}  // namespace

// The set is checked as its files read back, with the rules of an import.
std::optional<QString> refuseDataSet(const DataSet& dataSet) {
    const auto parsed = parseDataSet(dataSetFiles(dataSet), &newDataSetRules());
    if (const DataSetFault* fault = std::get_if<DataSetFault>(&parsed)) {
        if (fault->check == DataSetCheck::MissingName)
            return QStringLiteral("这套资料没有名称（price_list.csv 的 data_set 列），不能存入档案");
        const QString message = q(dataSetFaultMessage(*fault));
        if (fieldTextFault(dataSet.name)) return QStringLiteral("这套资料有错，没有存入档案：%1").arg(message);
        return QStringLiteral("资料“%1”有错，没有存入档案：%2").arg(q(dataSet.name), message);
    }
    const DataSet& checked = std::get<DataSet>(parsed);
    if (checked.name == kFactoryDataSetName)
        return QStringLiteral("出厂资料是程序自带的资料，不能存入档案：请给这套资料另起一个名称");
    if (checked != dataSet)
        return QStringLiteral("资料“%1”写成文件再读回时与原来的不同（名称前后的空格？），没有存入档案")
            .arg(q(dataSet.name));
    return std::nullopt;
}

namespace {

// An archive of schema version 1, read where it is, has no tables of data
// sets: it holds none.
bool holdsDataSets(OrderArchive& archive) {
    QSqlDatabase db = archive.database();
    const SchemaVersion found = readSchemaVersion(db, archive.location().engine);
    return !found.version || *found.version >= 2;
}

}  // namespace

std::variant<std::vector<DataSetVersionInfo>, QString> ArchiveDataSets::listDataSets() {
    if (!holdsDataSets(archive_)) return std::vector<DataSetVersionInfo>{};
    QSqlQuery query(archive_.database());
    query.setForwardOnly(true);
    QString error;
    if (!runBound(query,
                  QStringLiteral("SELECT name, version, saved_at, note, valid_from FROM data_set_versions"
                                 " ORDER BY name, version DESC"),
                  {}, error))
        return QStringLiteral("档案 %1 读不了：%2").arg(archive_.location().display(), error);
    std::vector<DataSetVersionInfo> versions;
    while (query.next()) {
        versions.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString(),
                            query.value(3).toString(), query.value(4).toString()});
    }
    if (query.lastError().isValid())
        return QStringLiteral("档案 %1 读不了：%2").arg(archive_.location().display(), readFailure(query));
    return versions;
}

std::variant<StoredDataSet, QString> ArchiveDataSets::loadDataSet(const QString& name, std::optional<int> version) {
    const QString where = archive_.location().display();
    if (!holdsDataSets(archive_)) return QStringLiteral("档案 %1 里没有资料“%2”").arg(where, name);
    QSqlQuery query(archive_.database());
    QString error;
    QVariantList values{name};
    if (version) values << *version;
    const QString sql = version
                            ? QStringLiteral("SELECT id, version FROM data_set_versions WHERE name = ? AND version = ?")
                            : QStringLiteral(
                                  "SELECT id, version FROM data_set_versions WHERE name = ?"
                                  " ORDER BY version DESC LIMIT 1");
    if (!runBound(query, sql, values, error)) return QStringLiteral("档案 %1 读不了：%2").arg(where, error);
    if (!query.next()) {
        if (query.lastError().isValid()) return QStringLiteral("档案 %1 读不了：%2").arg(where, readFailure(query));
        if (version) return QStringLiteral("档案 %1 里没有资料“%2”的第 %3 版").arg(where, name).arg(*version);
        return QStringLiteral("档案 %1 里没有资料“%2”").arg(where, name);
    }
    const qint64 id = query.value(0).toLongLong();
    const int number = query.value(1).toInt();
    query.finish();
    if (!runBound(query, QStringLiteral("SELECT file_name, text FROM data_set_files WHERE version_id = ?"), {id},
                  error))
        return QStringLiteral("档案 %1 读不了：%2").arg(where, error);
    DataSetFiles files;
    while (query.next()) files[query.value(0).toString().toStdString()] = query.value(1).toString().toStdString();
    if (query.lastError().isValid()) return QStringLiteral("档案 %1 读不了：%2").arg(where, readFailure(query));
    auto parsed = parseDataSet(files);
    if (const DataSetFault* fault = std::get_if<DataSetFault>(&parsed))
        return QStringLiteral("档案 %1 里资料“%2”的第 %3 版读不了：%4")
            .arg(where, name)
            .arg(number)
            .arg(q(dataSetFaultMessage(*fault)));
    StoredDataSet stored{std::move(std::get<DataSet>(parsed)), number};
    stored.dataSet.prices.version = std::to_string(number);
    return stored;
}

// One transaction: the number is read and used under the lock, so a save
// that finds a newer version than it was based on stores nothing.
SaveDataSetResult ArchiveDataSets::saveDataSet(const DataSet& dataSet, const QString& note, int basedOn,
                                               bool evenIfNewer) {
    SaveDataSetResult result;
    if (auto refused = refuseDataSet(dataSet)) {
        result.error = *refused;
        return result;
    }
    if (const auto why = fieldTextFault(note.toStdString())) {
        result.error = QStringLiteral("这一版的说明%1，资料没有存入档案").arg(q(*why));
        return result;
    }
    QSqlDatabase db = archive_.database();
    const Engine engine = archive_.location().engine;
    const QString where = archive_.location().display();
    const QString name = q(dataSet.name);
    if (auto failed = archive_.upToDateForWriting()) {
        result.error = *failed;
        return result;
    }
    if (auto failed = beginWrite(db, engine)) {
        result.error = QStringLiteral("档案 %1 现在写不了：%2").arg(where, *failed);
        return result;
    }
    const auto store = [&]() -> std::optional<QString> {
        if (auto failed = lockVersions(db, engine, name)) return failed;
        QString error;
        const std::optional<int> newest = readNewestVersion(db, name, error);
        if (!newest) return error;
        if (basedOn < *newest && !evenIfNewer) {
            result.newer = *newest;
            return std::nullopt;
        }
        if (auto failed = insertVersion(db, dataSet, *newest + 1, note, basedOn)) return failed;
        result.stored = *newest + 1;
        return std::nullopt;
    };
    std::optional<QString> failure = store();
    const bool atCommit = !failure && result.stored;
    if (atCommit) failure = execute(db, QStringLiteral("COMMIT"));
    else if (!failure) rollback(db);  // a newer version: nothing to keep
    if (!failure) return result;
    result.stored.reset();
    const bool rolledBack = db.isOpen() && rollback(db);
    if (atCommit && !rolledBack && engine == Engine::Postgres)
        result.error =
            QStringLiteral("与档案服务器 %1 的连接在提交时断了，无法确定资料“%2”是否已存入档案：请重新打开它查看")
                .arg(where, name);
    else result.error = QStringLiteral("资料“%1”没有存入档案 %2，已全部撤销：%3").arg(name, where, *failure);
    return result;
}

}  // namespace ei::archive
