// eicalc --data and --export-data: a factory's own data set from CSV files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/eicalc_fixture.h"
#include "files/design_file.h"

namespace ei {
namespace {

using namespace eicalc_test;

// 出厂资料 exported into a folder that lives as long as the test.
struct DataFolder {
    DataFolder() {
        char pattern[] = "/tmp/ei-data-XXXXXX";
        path = ::mkdtemp(pattern);
        const EicalcRun r = eicalc({"--export-data", path});
        EXPECT_EQ(r.status, 0) << r.err;
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    void append(const std::string& file, const std::string& line) const {
        std::ofstream(path + "/" + file, std::ios::app) << line << "\r\n";
    }
    void write(const std::string& file, const std::string& text) const { std::ofstream(path + "/" + file) << text; }
    std::string path;
};

// An EI-30 lamination: 30 × 20 mm, tongue 10, windows 5 × 15 mm, path 5.7 cm.
constexpr const char* kEi30 = "30,20,10,5,15,5.7,10;12;15,,1.8,28,1.65,12.2,10.2,10.2,6.4,4.2,13.2,4.3,6.8,3.8,5.6";
constexpr const char* kEi30Sheet = "TxtEI=30\ntxtH=12\ncboU2=12\ncboI2=0.3\n";

TEST(EicalcData, AnAddedCoreIsTypedAndComputed) {
    const EicalcRun builtIn = eicalc(withDate({}), kEi30Sheet);
    EXPECT_EQ(builtIn.section("outcome").at(0).rfind("stopped: 铁心尺寸 EI-30 不在铁心目录中", 0), 0u);

    const DataFolder data;
    data.append("cores.csv", kEi30);
    const EicalcRun r = eicalc(withDate({"--data", data.path, "--cost"}), kEi30Sheet);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.section("outcome").at(0).rfind("stopped", 0), std::string::npos) << r.section("outcome").at(0);
    EXPECT_EQ(r.values("module1").at("EI"), "30");
    EXPECT_EQ(r.values("cost").at("TxtEI"), "30");
    EXPECT_NE(r.values("module1").at("Gc"), "0");
    // Another data set than 出厂资料 names itself after the cost section.
    EXPECT_EQ(r.names().back(), "prices");
    // The folder has no table of the automatic choice nor curves of its own.
    EXPECT_EQ(r.section("prices"),
              (std::vector<std::string>{"data-set=出厂资料", "version=1", "valid-from=", "core-choices=出厂资料",
                                        "curves=出厂资料", "wire-prices=出厂资料"}));
}

TEST(EicalcData, AnAddedCoreWithoutStackAsksWithAPromptOfItsStacks) {
    const DataFolder data;
    data.append("cores.csv", kEi30);
    const EicalcRun r = eicalc(withDate({"--data", data.path}), "TxtEI=30\ncboU2=12\ncboI2=0.3\n");
    EXPECT_EQ(r.section("prompts").at(0), "输入铁芯迭厚 H=(10,12,15)");
}

TEST(EicalcData, TheSweepCoversTheAddedCore) {
    const DataFolder data;
    data.append("cores.csv", kEi30);
    const EicalcRun r = eicalc(withDate({"--explore", "--data", data.path}), "cboU2=12\ncboI2=0.3\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\n30,10,"), std::string::npos) << r.out.substr(0, 400);
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// --save names the data set of --data and its price list's version in a file
// of version 4; without --data the file is of version 3, without the line,
// even when the sheet read named a data set.
TEST(EicalcData, SaveNamesTheDataSetUsed) {
    const DataFolder data;
    data.write(
        "price_list.csv",
        "data_set,version,valid_from,note,core_price_per_kg,clamp_price,lead_out_price,case_price,labour_factor\r\n"
        "厂甲 (A),3,2026-12-01,,50,,,,\r\n");
    const std::string sheet = "# ei-design 4\n# data-set: 厂乙 (version 9)\ncboU2=12\ncboI2=0.3\n";
    const std::string own = data.path + "/own.eis", builtIn = data.path + "/built-in.eis";
    ASSERT_EQ(eicalc(withDate({"--data", data.path, "--save", own}), sheet).status, 0);
    ASSERT_EQ(eicalc(withDate({"--save", builtIn}), sheet).status, 0);
    const std::string line = "# data-set: 厂甲 (A) (version 3)\n";
    std::string text = fileText(own);
    ASSERT_NE(text.find("\n" + line), std::string::npos) << text;
    EXPECT_EQ(text.rfind("# ei-design 4\n", 0), 0u) << text;
    text.erase(text.find(line), line.size());
    text.replace(0, 14, "# ei-design 3\n");
    EXPECT_EQ(fileText(builtIn), text);  // the same sheets, no data-set line
}

// A price list whose only price is the clamp's, 5 元.
void writeClampList(const DataFolder& data) {
    data.write(
        "price_list.csv",
        "data_set,version,valid_from,note,core_price_per_kg,clamp_price,lead_out_price,case_price,labour_factor\r\n"
        "价厂,2,,,,5,,,\r\n");
}

DesignFileInfo savedInfo(const std::string& path, CostSheet& cost) {
    DesignSheet design;
    DesignFileInfo info;
    const auto error = readDesignFile(fileText(path), design, cost, info);
    EXPECT_FALSE(error) << error->message;
    return info;
}

// The clamp typed as 0 over the fresh "0": no list fills it, the quote is
// that of 出厂资料 (which has no clamp price), and the saved file names it
// typed and not filled in.
TEST(EicalcData, APriceTypedAsTheFreshTextStaysAsTyped) {
    const DataFolder data;
    writeClampList(data);
    const std::string sheet = "# ei-design 4\n# typed: txtV3\ncboU2=12\ncboI2=0.3\n[cost]\ntxtV3=0\n";
    const std::string saved = data.path + "/saved.eis";
    const EicalcRun r = eicalc(withDate({"--data", data.path, "--cost", "--save", saved}), sheet);
    const EicalcRun builtIn = eicalc(withDate({"--cost"}), sheet);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.values("cost").at("txtV3"), "0");
    EXPECT_EQ(r.values("cost").at("txtQ5"), builtIn.values("cost").at("txtQ5"));
    CostSheet cost;
    const DesignFileInfo info = savedInfo(saved, cost);
    EXPECT_EQ(info.typedPrices, std::vector<FieldId>{costField("txtV3")});
    EXPECT_FALSE(cost.isFilledIn(costField("txtV3")));
}

// A file's data set that is not at hand: eicalc says so as the window does,
// computes with 出厂资料 and keeps the file's prices as typed.
TEST(EicalcData, AMissingDataSetIsToldAndThePricesStayAsTyped) {
    const std::string sheet =
        "# ei-design 4\n# data-set: 价厂 (version 2)\n# filled: txtV3\ncboU2=12\ncboI2=0.3\n[cost]\ntxtV3=5\n";
    const DataFolder data;
    const std::string saved = data.path + "/saved.eis";
    const EicalcRun r = eicalc(withDate({"--cost", "--save", saved}), sheet);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.err,
        "eicalc: 订单所用的资料“价厂”第 2 版，档案中没有（没有档案）。\n已改用出厂资料，文件中的价格按输入的保留。\n");
    EXPECT_EQ(r.values("cost").at("txtV3"), "5");
    CostSheet cost;
    const DesignFileInfo info = savedInfo(saved, cost);
    EXPECT_FALSE(cost.isFilledIn(costField("txtV3")));
    EXPECT_FALSE(info.dataSet);  // computed with 出厂资料, as the window saves it
}

TEST(EicalcData, BadDataFilesStopBeforeAnythingIsComputed) {
    const DataFolder data;
    data.append("cores.csv", "30,20,10,5,25,5.7,10;12,,1.8,28,1.65,12.2,10.2,10.2,6.4,4.2,13.2,4.3,6.8,3.8,5.6");
    const EicalcRun r = eicalc(withDate({"--data", data.path, "--cost"}), kEi30Sheet);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cores.csv 第 16 行 window_height 列"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(EicalcData, ListAndExportTakeNoDataSet) {
    const EicalcRun list = eicalc({"--archive", "/tmp/none.sqlite", "--list", "--data", "/tmp"});
    EXPECT_EQ(list.status, 2);
    EXPECT_NE(list.err.find("--data cannot be used with --list"), std::string::npos) << list.err;
    const EicalcRun exported = eicalc({"--export-data", "/tmp/x", "--cost"});
    EXPECT_EQ(exported.status, 2);
    EXPECT_NE(exported.err.find("--cost cannot be used with --export-data"), std::string::npos) << exported.err;
}

// A data set's own CCA prices price a CCA order; a copper order keeps the
// copper table; [prices] names the set whose wire prices were used.
TEST(EicalcData, ACcaOrderIsPricedWithTheSetsCcaTable) {
    const DataFolder data;
    data.write("price_list.csv",
               "data_set,version,valid_from,note,core_price_per_kg,clamp_price,lead_out_price,"
               "case_price,labour_factor\r\n厂乙,1,2026-12-01,,,,,,\r\n");
    data.append("wire_prices.csv", "opt15,0.04,60");
    const EicalcRun cca = eicalc(withDate({"--data", data.path, "--cost"}), "Frame1=opt15\ncboU2=12\ncboI2=0.3\n");
    ASSERT_EQ(cca.status, 0) << cca.err;
    EXPECT_EQ(cca.values("cost").at("txtX1"), "60");
    EXPECT_EQ(cca.section("prices").back(), "wire-prices=厂乙");
    const EicalcRun copper = eicalc(withDate({"--data", data.path, "--cost"}), "cboU2=12\ncboI2=0.3\n");
    ASSERT_EQ(copper.status, 0) << copper.err;
    EXPECT_NE(copper.values("cost").at("txtX1"), "60");
    const EicalcRun builtIn = eicalc(withDate({"--cost"}), "cboU2=12\ncboI2=0.3\n");
    EXPECT_EQ(copper.values("cost").at("txtX1"), builtIn.values("cost").at("txtX1"));
}

TEST(EicalcData, ARepeatedMetalStopsBeforeAnythingIsComputed) {
    const DataFolder data;
    data.append("wire_metals.csv", "opt14,紫铜,8.9,0.022,20");
    const EicalcRun r = eicalc(withDate({"--data", data.path, "--cost"}), kEi30Sheet);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("wire_metals.csv 第 5 行 metal 列：导线种类 opt14 重复。"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace ei
