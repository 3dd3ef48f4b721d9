// The team's data sets kept in memory instead of the archive: each version
// as stored, none changed in place.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "archive/data_set_keeper.h"

namespace ei::testing {

// Data sets are held in one growing list, and listing, loading and saving all work on it. Saving
// goes through add, which numbers the new entry, so tests can fill the keeper with add and meet
// the same versions through the interface. Callers get copies, so changing a result leaves the
// stored entry as it was.
class FakeDataSetKeeper : public archive::DataSetKeeper {
public:
    // Stores `dataSet` as the next version of its name; its price list's
    // version becomes that number.
    archive::StoredDataSet add(DataSet dataSet) {
        // Numbers run separately for each name: the first is 1, and with 1 and 2 stored the next
        // is 3.
        int version = 1;
        for (const archive::StoredDataSet& s : stored_) {
            if (s.dataSet.name == dataSet.name) version = std::max(version, s.version + 1);
        }
        // Has to come before the move below, which empties dataSet.
        dataSet.prices.version = std::to_string(version);
        stored_.push_back({std::move(dataSet), version});
        return stored_.back();
    }

    std::variant<std::vector<archive::DataSetVersionInfo>, QString> listDataSets() override {
        std::vector<archive::DataSetVersionInfo> list;
        for (const archive::StoredDataSet& s : stored_) {
            list.push_back({QString::fromStdString(s.dataSet.name),
                            s.version,
                            {},
                            {},
                            QString::fromStdString(s.dataSet.prices.validFrom)});
        }
        // Names ascend and the newest version comes first within a name: A 2, A 1, B 1.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a.name != b.name ? a.name < b.name : a.version > b.version;
        });
        return list;
    }

    std::variant<archive::StoredDataSet, QString> loadDataSet(const QString& name,
                                                              std::optional<int> version) override {
        const archive::StoredDataSet* found = nullptr;
        for (const archive::StoredDataSet& s : stored_) {
            // Without a version, each entry of that name is a candidate and the highest number
            // wins; with one, only that version matches.
            if (QString::fromStdString(s.dataSet.name) != name || (version && s.version != *version)) continue;
            if (!found || s.version > found->version) found = &s;
        }
        if (found) return *found;
        // Both places are filled in one call, so a percent sign in the name is not taken for a
        // placeholder.
        return QStringLiteral("档案中没有资料“%1”%2")
            .arg(name, version ? QStringLiteral("第 %1 版").arg(*version) : "");
    }

    // The last three arguments are ignored and no conflict is ever reported; the result carries
    // the new version number.
    archive::SaveDataSetResult saveDataSet(const DataSet& dataSet, const QString&, int, bool) override {
        return {add(dataSet).version, std::nullopt, {}};
    }

private:
    std::vector<archive::StoredDataSet> stored_;
};

}  // namespace ei::testing
