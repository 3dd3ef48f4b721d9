// Changing one cell of a data set's CSV files, and reading them back, for the
// tests of its checks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "dataset/csv.h"
#include "dataset/data_set_csv.h"

namespace ei::testing {

// Sets one cell of a file; row 0 is the header. A column the file lacks is
// added, empty in every row; "<drop>" leaves the column out.
inline void setCell(DataSetFiles& files, const std::string& file, std::size_t row, const std::string& column,
                    const std::string& text) {
    auto records = std::get<std::vector<CsvRecord>>(parseCsv(files.at(file)));
    const auto& header = records.front().fields;
    const auto at = static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
    if (at == header.size()) {
        if (text == "<drop>") return;  // already left out
        for (auto& record : records) record.fields.emplace_back();
        records.front().fields.back() = column;
    }
    if (text == "<drop>") {
        for (auto& record : records) record.fields.erase(record.fields.begin() + static_cast<long>(at));
    } else {
        records.at(row).fields.at(at) = text;
    }
    std::string out;
    for (const auto& record : records) out += csvRecord(record.fields);
    files[file] = out;
}

// The set the files make; a fault fails the test.
inline DataSet parsed(const DataSetFiles& files) {
    auto read = parseDataSet(files);
    if (const DataSetFault* fault = std::get_if<DataSetFault>(&read))
        ADD_FAILURE() << fault->file << " line " << fault->line << " column " << fault->column;
    return std::holds_alternative<DataSet>(read) ? std::get<DataSet>(read) : DataSet{};
}

}  // namespace ei::testing
