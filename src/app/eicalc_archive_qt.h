// The order archive for eicalc, through Qt SQL; creates the QCoreApplication
// that Qt SQL needs on first use.
#pragma once

#include "app/eicalc_archive.h"

namespace ei {

// Carries out the runner's archive commands without keeping any state: each call is given the
// location, opens the archive, does its job and lets it go, so no call depends on an earlier one.
// main makes one object and passes its address to runEicalc when the program is built with
// EI_WITH_ARCHIVE; otherwise the runner gets a null pointer.
class QtRunArchive : public RunArchive {
public:
    std::optional<std::string> store(const std::string& location, const DesignSheet& design, const CostSheet& cost,
                                     DesignFileInfo& info, const std::string& filePath,
                                     const RunOrderState& state) override;
    std::optional<std::string> list(const std::string& location, const std::string& text, std::ostream& out) override;
    std::variant<bool, std::string> compare(const std::string& location, long long older, long long newer,
                                            std::ostream& out) override;
    // `step` is the flag with its two dashes, as typed on the command line.
    std::optional<std::string> step(const std::string& location, const std::string& step, long long version,
                                    const std::string& comment, const std::string& author, std::ostream& out) override;
    std::optional<std::string> upgrade(const std::string& location) override;
    std::variant<DataSet, std::string> loadDataSet(const std::string& location, const std::string& name,
                                                   std::optional<int> version) override;
    std::variant<int, std::string> importDataSet(const std::string& location, const DataSet& dataSet,
                                                 const std::string& note) override;
};

}  // namespace ei
