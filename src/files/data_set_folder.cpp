/*
 * Reads a data set from a folder of files and writes one back. readDataSet gathers the texts by
 * file name, each checked to be UTF-8, and hands them to parseDataSet; the first fault ends the
 * read. writeDataSet goes in two passes, staging all the texts and then committing them one by
 * one, so that a failure to write shows before an old file is replaced.
 */
#include "files/data_set_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "dataset/company_csv.h"
#include "dataset/core_choice_table.h"
#include "dataset/data_set_columns.h"
#include "dataset/grades_rules_order_csv.h"
#include "dataset/steel_curve_tables.h"
#include "dataset/test_rules_csv.h"
#include "dataset/wire_metal_tables.h"
#include "files/system_reason.h"
#include "files/text_file.h"
#include "sheets/text_rules.h"

namespace ei {

namespace {

// Files a folder must have, but for the stack-only sizes, which readDataSet lets it lack.
constexpr std::string_view kFileNames[] = {kCoresFile, kPriceListFile, kCopperPricesFile, kBobbinPricesFile,
                                           kStackOnlySizesFile};
// Files a folder may lack: the set then has none of their rows, or 出厂资料's.
constexpr std::string_view kOptionalFileNames[] = {
    kCoreChoicesFile,  kCurveGroupsFile, kCurveStepsFile, kSteelGradesFile, kWireMetalsFile, kWirePricesFile,
    kEnamelGradesFile, kDesignRulesFile, kNewOrderFile,   kTestRulesFile,   kCompanyFile};

// The first line, from 1, that is not UTF-8 text; none when all are.
std::optional<int> firstNonUtf8Line(std::string_view text) {
    text = withoutBom(text);
    int line = 1;
    while (!text.empty()) {
        // Without a newline left, find gives npos and min brings it down to the size; the min
        // below keeps remove_prefix inside a last line that has no newline.
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (!isUtf8(text.substr(0, end))) return line;
        text.remove_prefix(std::min(end + 1, text.size()));
        ++line;
    }
    return std::nullopt;
}

// A reason and what it left: "<why>；<then>".
std::string joined(std::string why, std::string_view then) {
    // The stop is several bytes long in UTF-8, so its whole size is cut off: “X。” and “Y” give
    // “X；Y”.
    constexpr std::string_view kStop = "。";
    if (why.ends_with(kStop)) why.resize(why.size() - kStop.size());
    return why + "；" + std::string(then);
}

bool missing(const std::string& path) {
    // lstat looks at a link itself, so a link whose target is gone counts as there. So does a path
    // that fails for another reason, such as a lack of permission: it goes on to the read instead
    // of passing for a file left out.
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// Reads the file `name` of the folder into `files`; a file the folder may
// lack is left out when it is not there.
std::optional<DataSetFault> readFolderFile(const std::string& dir, std::string_view name, bool mayLack,
                                           DataSetFiles& files) {
    const std::string path = (std::filesystem::path(dir) / name).string();
    if (mayLack && missing(path)) return std::nullopt;
    TextFileRead read = readTextFile(path, kInputMaxBytes, "资料文件");
    // A file that cannot be read is named by its whole path and no line, one with bad text by its
    // bare name and the line.
    if (read.error) return DataSetFault{path, 0, {}, 0, DataSetCheck::CannotRead, *read.error};
    if (const auto line = firstNonUtf8Line(read.text))
        return DataSetFault{std::string(name), *line, {}, 0, DataSetCheck::NotUtf8File, {}};
    files.emplace(std::string(name), std::move(read.text));
    return std::nullopt;
}

}  // namespace

const NewDataSetRules& newDataSetRules() {
    static const NewDataSetRules rules{&fieldTextFault};
    return rules;
}

std::variant<DataSet, DataSetFault> readDataSet(const std::string& dir) {
    DataSetFiles files;
    for (std::string_view name : kFileNames) {
        // A folder written before the stack-only sizes has none.
        const bool mayLack = name == kStackOnlySizesFile;
        if (auto fault = readFolderFile(dir, name, mayLack, files)) return *fault;
    }
    for (std::string_view name : kOptionalFileNames) {
        if (auto fault = readFolderFile(dir, name, true, files)) return *fault;
    }
    return parseDataSet(files, &newDataSetRules());
}

std::optional<std::string> writeDataSet(const std::string& dir, const DataSet& dataSet) {
    std::error_code error;
    // A folder that is already there is no error.
    std::filesystem::create_directories(dir, error);
    if (error) return "无法建立文件夹 " + dir + "：" + systemReason(error.value());
    std::vector<StagedFile> staged;
    const auto discardAll = [&] {
        for (const StagedFile& file : staged) discardStagedFile(file);
    };
    for (const auto& [name, text] : dataSetFiles(dataSet)) {
        auto written = stageTextFile((std::filesystem::path(dir) / name).string(), text);
        if (const std::string* failed = std::get_if<std::string>(&written)) {
            // No file has been renamed yet, so dropping the staged ones leaves the old ones in
            // place.
            discardAll();
            return joined(*failed, "资料没有导出，文件夹 " + dir + " 没有改动。");
        }
        staged.push_back(std::move(std::get<StagedFile>(written)));
    }
    // From here a failure cannot be undone. If the commit at i = 2 of 5 fails, files 0 and 1 are
    // already new, 3 and 4 are discarded, and the message says that the first 2 were replaced.
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (auto failed = commitStagedFile(staged[i])) {
            for (std::size_t k = i + 1; k < staged.size(); ++k) discardStagedFile(staged[k]);
            return joined(*failed, "文件夹 " + dir + " 里只有前 " + std::to_string(i) + " 个文件已换成新的。");
        }
    }
    return std::nullopt;
}

}  // namespace ei
