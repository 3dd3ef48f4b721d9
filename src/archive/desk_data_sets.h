// The data sets of the archive the windows use (archiveLocationText): the
// archive is opened for each request and closed after it, as a store of an
// order does, so a team's server is asked only when a data set is.
#pragma once

#include "archive/data_set_keeper.h"

namespace ei::archive {

class DeskDataSets : public DataSetKeeper {
public:
    // Before the first store an archive holds none.
    std::variant<std::vector<DataSetVersionInfo>, QString> listDataSets() override;
    std::variant<StoredDataSet, QString> loadDataSet(const QString& name, std::optional<int> version) override;
    SaveDataSetResult saveDataSet(const DataSet& dataSet, const QString& note, int basedOn, bool evenIfNewer) override;
};

}  // namespace ei::archive
