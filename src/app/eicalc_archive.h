// The runner's way to the order archive. The archive needs Qt SQL, so the
// runner sees it only through this interface; eicalc passes one when it is
// built with the Qt windows.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "dataset/data_set.h"

#include "design/press_result.h"
#include "files/design_file.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"

namespace ei {

struct RunOrderState {
    std::string verdict, rise, quote;      // quote empty unless the cost sheet was computed
    const FinishedPress* press = nullptr;  // the last press, when it finished
    std::string reason;                    // 变更说明 of the version (--reason)
    std::string author;                    // SQLite: who stores it (--author); empty: the login name
};

class RunArchive {
public:
    virtual ~RunArchive() = default;
    // Stores both sheets as one version; the failure message, if any.
    virtual std::optional<std::string> store(const std::string& location, const DesignSheet& design,
                                             const CostSheet& cost, DesignFileInfo& info, const std::string& filePath,
                                             const RunOrderState& state) = 0;
    // Writes every version matching `text` as CSV, newest first.
    virtual std::optional<std::string> list(const std::string& location, const std::string& text,
                                            std::ostream& out) = 0;
    // Compares the stored versions `older` and `newer` (ids as --list
    // prints them) and writes the fields that differ as CSV: whether any
    // differs, or why the versions cannot be read.
    virtual std::variant<bool, std::string> compare(const std::string& location, long long older, long long newer,
                                                    std::ostream& out) = 0;
    // Takes the status step `step` ("--submit", "--return", "--approve",
    // "--release", "--void") on a stored version as `author` (SQLite; empty:
    // the login name) and writes its new status as CSV (id, status,
    // revision); why it was refused, if it was.
    virtual std::optional<std::string> step(const std::string& location, const std::string& step, long long version,
                                            const std::string& comment, const std::string& author,
                                            std::ostream& out) = 0;
    // Brings the archive's schema (and on PostgreSQL its roles, owner and
    // grants) up to date; the failure message, if any.
    virtual std::optional<std::string> upgrade(const std::string& location) = 0;
    // The stored version `version` of the data set `name` (none: the
    // newest), or why there is none.
    virtual std::variant<DataSet, std::string> loadDataSet(const std::string& location, const std::string& name,
                                                           std::optional<int> version) = 0;
    // Stores `dataSet` as a new version of its name: the version made, or why not.
    virtual std::variant<int, std::string> importDataSet(const std::string& location, const DataSet& dataSet,
                                                         const std::string& note) = 0;
};

}  // namespace ei
