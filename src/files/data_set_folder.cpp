#include "files/data_set_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "dataset/data_set_columns.h"
#include "dataset/grades_rules_order_csv.h"
#include "files/system_reason.h"
#include "files/text_file.h"
#include "sheets/text_rules.h"

namespace ei {

namespace {

constexpr std::string_view kFileNames[] = {kCoresFile,          kPriceListFile,    kCopperPricesFile, kBobbinPricesFile,
                                           kStackOnlySizesFile, kEnamelGradesFile, kDesignRulesFile,  kNewOrderFile};

// The first line, from 1, that is not UTF-8 text; none when all are.
std::optional<int> firstNonUtf8Line(std::string_view text) {
    text = withoutBom(text);
    int line = 1;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (!isUtf8(text.substr(0, end))) return line;
        text.remove_prefix(std::min(end + 1, text.size()));
        ++line;
    }
    return std::nullopt;
}

// A reason and what it left: "<why>；<then>".
std::string joined(std::string why, std::string_view then) {
    constexpr std::string_view kStop = "。";
    if (why.ends_with(kStop)) why.resize(why.size() - kStop.size());
    return why + "；" + std::string(then);
}

bool missing(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace

const NewDataSetRules& newDataSetRules() {
    static const NewDataSetRules rules{&fieldTextFault};
    return rules;
}

std::variant<DataSet, DataSetFault> readDataSet(const std::string& dir) {
    DataSetFiles files;
    for (std::string_view name : kFileNames) {
        const std::string path = (std::filesystem::path(dir) / name).string();
        // A folder written before the stack-only sizes has none.
        if ((name == kStackOnlySizesFile || isOptionalTableFile(name)) && missing(path)) continue;
        TextFileRead read = readTextFile(path, kInputMaxBytes, "资料文件");
        if (read.error) return DataSetFault{path, 0, {}, 0, DataSetCheck::CannotRead, *read.error};
        if (const auto line = firstNonUtf8Line(read.text))
            return DataSetFault{std::string(name), *line, {}, 0, DataSetCheck::NotUtf8File, {}};
        files.emplace(std::string(name), std::move(read.text));
    }
    return parseDataSet(files, &newDataSetRules());
}

std::optional<std::string> writeDataSet(const std::string& dir, const DataSet& dataSet) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return "无法建立文件夹 " + dir + "：" + systemReason(error.value());
    std::vector<StagedFile> staged;
    const auto discardAll = [&] {
        for (const StagedFile& file : staged) discardStagedFile(file);
    };
    for (const auto& [name, text] : dataSetFiles(dataSet)) {
        auto written = stageTextFile((std::filesystem::path(dir) / name).string(), text);
        if (const std::string* failed = std::get_if<std::string>(&written)) {
            discardAll();
            return joined(*failed, "资料没有导出，文件夹 " + dir + " 没有改动。");
        }
        staged.push_back(std::move(std::get<StagedFile>(written)));
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (auto failed = commitStagedFile(staged[i])) {
            for (std::size_t k = i + 1; k < staged.size(); ++k) discardStagedFile(staged[k]);
            return joined(*failed, "文件夹 " + dir + " 里只有前 " + std::to_string(i) + " 个文件已换成新的。");
        }
    }
    return std::nullopt;
}

}  // namespace ei
