#include "archive/desk_data_sets.h"

#include "archive/archive_data_sets.h"
#include "archive/archive_location.h"
#include "archive/order_archive.h"

namespace ei::archive {

namespace {

struct Opened {
    std::unique_ptr<OrderArchive> archive;
    QString error;
    bool missing = false;
};

Opened openDesk(Access access) {
    Opened opened;
    const LocationParse where = parseArchiveLocation(archiveLocationText());
    opened.error = where.error;
    if (where.location) opened.archive = OrderArchive::open(*where.location, opened.error, access, &opened.missing);
    return opened;
}

}  // namespace

std::variant<std::vector<DataSetVersionInfo>, QString> DeskDataSets::listDataSets() {
    Opened opened = openDesk(Access::Read);
    if (!opened.archive) {
        if (opened.missing) return std::vector<DataSetVersionInfo>{};
        return opened.error;
    }
    return ArchiveDataSets(*opened.archive).listDataSets();
}

std::variant<StoredDataSet, QString> DeskDataSets::loadDataSet(const QString& name, std::optional<int> version) {
    Opened opened = openDesk(Access::Read);
    if (!opened.archive) return opened.error;
    return ArchiveDataSets(*opened.archive).loadDataSet(name, version);
}

SaveDataSetResult DeskDataSets::saveDataSet(const DataSet& dataSet, const QString& note, int basedOn,
                                            bool evenIfNewer) {
    if (const auto refused = refuseDataSet(dataSet)) return {std::nullopt, std::nullopt, *refused};
    Opened opened = openDesk(Access::Write);
    if (!opened.archive) return {std::nullopt, std::nullopt, opened.error};
    return ArchiveDataSets(*opened.archive).saveDataSet(dataSet, note, basedOn, evenIfNewer);
}

}  // namespace ei::archive
