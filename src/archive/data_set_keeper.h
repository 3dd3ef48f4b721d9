// Where the team's data sets are kept: every save a new version, numbered per
// data set by the archive, none changed in place, because stored orders name
// the version that priced them. 出厂资料 is built in and never stored.
#pragma once

#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "dataset/data_set.h"

namespace ei::archive {

// One stored version of a data set, as listed.
struct DataSetVersionInfo {
    QString name;
    int version = 0;    // from 1, per data set
    QString savedAt;    // UTC, ISO 8601 with milliseconds
    QString note;       // given when it was saved
    QString validFrom;  // the date of its price list
};

struct StoredDataSet {
    DataSet dataSet;  // its price list's version is the stored version's number
    int version = 0;
};

struct SaveDataSetResult {
    std::optional<int> stored;  // the version made
    std::optional<int> newer;   // nothing stored: another desk saved this version meanwhile
    QString error;              // nothing stored: why, in Chinese
};

class DataSetKeeper {
public:
    virtual ~DataSetKeeper() = default;
    // Every stored version of every data set: by name, then newest first.
    virtual std::variant<std::vector<DataSetVersionInfo>, QString> listDataSets() = 0;
    // One version, or without `version` the newest; the reason in Chinese
    // when there is no such data set or version.
    virtual std::variant<StoredDataSet, QString> loadDataSet(const QString& name, std::optional<int> version) = 0;
    // Stores `dataSet` as the next version of its name. `basedOn` is the
    // version the edit started from (0 for a new data set); when a newer one
    // is stored and not `evenIfNewer`, nothing is stored and `newer` says which.
    virtual SaveDataSetResult saveDataSet(const DataSet& dataSet, const QString& note, int basedOn,
                                          bool evenIfNewer) = 0;
};

}  // namespace ei::archive
