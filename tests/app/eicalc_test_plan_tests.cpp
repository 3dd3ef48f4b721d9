// eicalc --tests and --tests-csv: the section after [card], the tester's
// file, the order's insulation type and the data set's rules; no file and
// exit status 1 after a press that did not fit.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/eicalc_fixture.h"
#include "documents/document_text.h"

using namespace ei;
using namespace ei::eicalc_test;

namespace {

namespace fs = std::filesystem;

// A folder of its own for the files a test writes.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("eicalc-tests-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// After [card], from the press's resistances; the default order is of 基本绝缘.
TEST(EicalcTests, SectionAfterTheCard) {
    const EicalcRun r = eicalc(withDate({"--card", "--tests"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> names = r.names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "card");
    EXPECT_EQ(names.back(), "tests");
    const auto tests = r.section("tests");
    ASSERT_GE(tests.size(), 5u);
    EXPECT_EQ(tests[0], "测试规范");
    EXPECT_EQ(tests[1], "绝缘类型：基本绝缘");
    const double r1 = *parseNumber(r.values("sheet").at("TextR1"));
    EXPECT_EQ(tests[4], "1. 直流电阻（20 ℃） P1：" + shown(r1, 3) + " Ω（" + shown(r1 * 0.9, 3) + " 至 " +
                            shown(r1 * 1.1, 3) + " Ω）");
    EXPECT_TRUE(hasLine(tests, "7. 耐压 P1-S1：AC 2.1 kV 60 s")) << r.out;
    EXPECT_TRUE(hasLine(tests, "   ≥ 2 MΩ")) << r.out;
}

// The order's insulation type and the data set's own rules choose the limits.
TEST(EicalcTests, InsulationTypeAndTheDataSetsRules) {
    const EicalcRun reinforced = eicalc(withDate({"--tests"}), "# ei-design 3\n# insulation: 加强绝缘\n");
    ASSERT_EQ(reinforced.status, 0) << reinforced.err;
    const auto tests = reinforced.section("tests");
    EXPECT_TRUE(hasLine(tests, "绝缘类型：加强绝缘"));
    EXPECT_TRUE(hasLine(tests, "7. 耐压 P1-S1：AC 4.2 kV 60 s")) << reinforced.out;
    EXPECT_TRUE(hasLine(tests, "   ≥ 7 MΩ")) << reinforced.out;

    const Folder folder;
    const std::string data = folder.file("data");
    ASSERT_EQ(eicalc({"--export-data", data}).status, 0);
    std::string rules = readWhole(data + "/test_rules.csv");
    const std::string factoryDcr = "dcr,,10,%\r\n";
    ASSERT_NE(rules.find(factoryDcr), std::string::npos) << rules;
    rules.replace(rules.find(factoryDcr), factoryDcr.size(), "dcr,,7.5,%\r\n");
    std::ofstream(data + "/test_rules.csv", std::ios::binary) << rules;
    const EicalcRun own = eicalc(withDate({"--data", data, "--tests"}));
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(own.section("tests").at(3).rfind("公差：直流电阻 ±7.5 %，", 0), 0u) << own.out;

    std::ofstream(data + "/test_rules.csv", std::ios::app | std::ios::binary) << "hipot_time,,1,min\r\n";
    const EicalcRun bad = eicalc(withDate({"--data", data, "--tests"}));
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("test_rules.csv 第 15 行 unit 列：此试验的单位须为 s。"), std::string::npos) << bad.err;
}

// The tester's file: its header and a row of each kind, the figures as the sheet shows them.
TEST(EicalcTests, CsvForTheTester) {
    const Folder folder;
    const std::string path = folder.file("tests.csv");
    const EicalcRun r = eicalc(withDate({"--tests-csv", path}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string csv = readWhole(path);
    const auto sheet = r.values("sheet");
    EXPECT_EQ(csv.rfind("step,test,between,nominal,min,max,unit,time_s\r\n1,dcr,P1," + sheet.at("TextR1") + ",", 0), 0u)
        << csv;
    for (const std::string& row :
         {"\r\n3,open_voltage,S1," + sheet.at("txtU20") + ",", "\r\n5,no_load_loss,P1," + sheet.at("txtPc") + ",,",
          std::string("\r\n7,hipot,P1-S1,2.1,,,kV,60\r\n7,hipot,P1-S1,,,5,mA,60\r\n")})
        EXPECT_NE(csv.find(row), std::string::npos) << row << "\nnot in:\n" << csv;
    EXPECT_EQ(r.names().back(), "module1");  // the file alone prints no section
}

struct NoFit {
    const char* name;
    const char* sheet;
    const char* why;
};

void PrintTo(const NoFit& c, std::ostream* os) { *os << c.name; }

class EicalcNoTests : public ::testing::TestWithParam<NoFit> {};

// One line says why; no file is written, the other outputs still are, exit status 1.
TEST_P(EicalcNoTests, SaysWhyAndWritesNoFile) {
    const Folder folder;
    const std::string csv = folder.file("tests.csv"), saved = folder.file("order.eis");
    const EicalcRun r = eicalc(withDate({"--tests", "--tests-csv", csv, "--save", saved}), GetParam().sheet);
    EXPECT_EQ(r.status, 1);
    const std::string line = std::string("没有测试规范：") + GetParam().why;
    EXPECT_EQ(r.section("tests"), std::vector<std::string>{line});
    EXPECT_NE(r.err.find(csv + ": " + line), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_TRUE(fs::exists(saved));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Presses, EicalcNoTests,
    ::testing::Values(
        NoFit{"DoesNotFit", "TxtEI=41\ntxtH=16.5\ncboU2=12\ncboI2=0.4\ntxtd20=0.45\n", "结论是 “绕不下”，不是 “能绕下”"},
        NoFit{"Stopped",    "cboF1=0\n",                                            "计算停止：工作频率必须大于 0。"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
