#include "app/eicalc_archive_qt.h"

#include <iostream>
#include <ostream>

#include "app/qt_run.h"

#include "archive/archive_csv.h"
#include "archive/archive_data_sets.h"
#include "archive/order_archive.h"
#include "archive/store_order.h"
#include "files/version_comparison.h"

namespace ei {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The archive at `location`, or why it cannot be opened.
std::unique_ptr<archive::OrderArchive> openArchive(const std::string& location, archive::Access access,
                                                   std::string& error) {
    startQtRun(false);
    const archive::LocationParse where = archive::parseArchiveLocation(q(location));
    if (!where.location) {
        error = where.error.toStdString();
        return nullptr;
    }
    QString failed;
    auto opened = archive::OrderArchive::open(*where.location, failed, access);
    if (!opened) error = failed.toStdString();
    return opened;
}

}  // namespace

std::optional<std::string> QtRunArchive::store(const std::string& location, const DesignSheet& design,
                                               const CostSheet& cost, DesignFileInfo& info, const std::string& filePath,
                                               const RunOrderState& state) {
    startQtRun(false);
    const archive::StoreOutcome stored = archive::storeOrder(
        q(location), design, cost, info, q(filePath), {q(state.verdict), q(state.rise), q(state.quote), state.press},
        {q(state.reason), q(state.author), std::nullopt});
    if (!stored.notice.isEmpty()) std::cerr << "eicalc: " << stored.notice.toStdString() << '\n';
    if (stored.ok) return std::nullopt;
    return stored.message.toStdString();
}

std::optional<std::string> QtRunArchive::list(const std::string& location, const std::string& text, std::ostream& out) {
    std::string error;
    const auto opened = openArchive(location, archive::Access::Read, error);
    if (!opened) return error;
    archive::ArchiveQuery query;
    query.text = q(text);
    std::vector<archive::ArchiveRow> rows;
    if (auto failed = opened->list(query, rows)) return failed->toStdString();
    const QByteArray csv = archive::archiveCsv(rows);
    out.write(csv.constData(), csv.size());
    return std::nullopt;
}

std::variant<bool, std::string> QtRunArchive::compare(const std::string& location, long long older, long long newer,
                                                      std::ostream& out) {
    std::string error;
    const auto opened = openArchive(location, archive::Access::Read, error);
    if (!opened) return error;
    OrderVersion versions[2];
    archive::VersionRecord records[2];
    const long long ids[2] = {older, newer};
    for (int i = 0; i < 2; ++i) {
        QString text;
        if (auto failed = opened->designFile(ids[i], text))
            return "版本 " + std::to_string(ids[i]) + "：" + failed->toStdString();
        if (auto failed = opened->record(ids[i], records[i]))
            return "版本 " + std::to_string(ids[i]) + "：" + failed->toStdString();
        if (auto bad = readOrderVersion(text.toStdString(), versions[i]))
            return "版本 " + std::to_string(ids[i]) + " 的设计文件读不了：" + bad->message;
    }
    std::vector<FieldDifference> rows = compareVersions(versions[0], versions[1], false);
    for (FieldDifference& row :
         compareRecords(archive::recordedFields(records[0]), archive::recordedFields(records[1]), false))
        rows.push_back(std::move(row));
    const QByteArray csv = archive::comparisonCsv(rows);
    out.write(csv.constData(), csv.size());
    return anyDifference(rows);
}

std::optional<std::string> QtRunArchive::step(const std::string& location, const std::string& step, long long version,
                                              const std::string& comment, const std::string& author,
                                              std::ostream& out) {
    const std::optional<archive::Step> taken = archive::stepOfCode(q(step.substr(2)));
    if (!taken) return "不认识的步骤 " + step;
    std::string error;
    const auto opened = openArchive(location, archive::Access::Write, error);
    if (!opened) return error;
    opened->actAs(q(author));
    if (auto failed = opened->step(version, *taken, q(comment))) return failed->toStdString();
    archive::VersionRecord record;
    if (auto failed = opened->record(version, record)) return failed->toStdString();
    const QByteArray csv = archive::stepCsv(record);
    out.write(csv.constData(), csv.size());
    return std::nullopt;
}

std::optional<std::string> QtRunArchive::upgrade(const std::string& location) {
    std::string error;
    const auto opened = openArchive(location, archive::Access::Upgrade, error);
    if (!opened) return error;
    return std::nullopt;
}

std::variant<DataSet, std::string> QtRunArchive::loadDataSet(const std::string& location, const std::string& name,
                                                             std::optional<int> version) {
    std::string error;
    const auto opened = openArchive(location, archive::Access::Read, error);
    if (!opened) return error;
    auto loaded = archive::ArchiveDataSets(*opened).loadDataSet(q(name), version);
    if (const QString* failed = std::get_if<QString>(&loaded)) return failed->toStdString();
    return std::move(std::get<archive::StoredDataSet>(loaded).dataSet);
}

// An import is the factory's word: it is stored even when a desk saved a
// newer version since the files were written, based on the version they name.
std::variant<int, std::string> QtRunArchive::importDataSet(const std::string& location, const DataSet& dataSet,
                                                           const std::string& note) {
    std::string error;
    const auto opened = openArchive(location, archive::Access::Write, error);
    if (!opened) return error;
    bool whole = false;
    const int basedOn = q(dataSet.prices.version).toInt(&whole);
    const archive::SaveDataSetResult saved =
        archive::ArchiveDataSets(*opened).saveDataSet(dataSet, q(note), whole && basedOn > 0 ? basedOn : 0, true);
    if (!saved.stored) return saved.error.toStdString();
    return *saved.stored;
}

}  // namespace ei
