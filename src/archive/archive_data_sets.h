// The team's data sets kept in the order archive, in tables of their own:
// each version the whole set of its CSV files, numbered per data set inside
// the transaction that stores it, so two desks never make the same number.
#pragma once

#include "archive/data_set_keeper.h"
#include "archive/order_archive.h"

namespace ei::archive {

class ArchiveDataSets : public DataSetKeeper {
public:
    explicit ArchiveDataSets(OrderArchive& archive) : archive_(archive) {}

    std::variant<std::vector<DataSetVersionInfo>, QString> listDataSets() override;
    std::variant<StoredDataSet, QString> loadDataSet(const QString& name, std::optional<int> version) override;
    SaveDataSetResult saveDataSet(const DataSet& dataSet, const QString& note, int basedOn, bool evenIfNewer) override;

private:
    OrderArchive& archive_;
};

// Why a data set cannot be stored as it is, before the archive is asked.
std::optional<QString> refuseDataSet(const DataSet& dataSet);

}  // namespace ei::archive
