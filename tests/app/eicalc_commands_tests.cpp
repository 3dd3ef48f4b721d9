// The flags each command of eicalc takes: refused or taken by the one list,
// and shown by --help within 80 columns.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/eicalc_commands.h"

namespace ei {
namespace {

struct FlagsCase {
    const char* name;
    std::vector<std::string> flags;
    const char* refused;  // the start of the refusal; empty: taken
};

class CommandFlags : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(CommandFlags, AreTakenOrRefusedNamingTheFlag) {
    const FlagsCase& c = GetParam();
    const auto refused = flagRefused(c.flags);
    if (std::string(c.refused).empty()) {
        EXPECT_FALSE(refused) << *refused;
    } else {
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->rfind(c.refused, 0), 0u) << *refused;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, CommandFlags, ::testing::Values(
    FlagsCase{"ExploreTakesData",            {"--explore", "--data"},                    ""},
    FlagsCase{"ExploreArchiveWithDataSet",   {"--archive", "--explore", "--data-set"},   ""},
    FlagsCase{"ExploreArchiveAlone",         {"--archive", "--explore"},                 "--archive cannot be used with --explore"},
    FlagsCase{"ExploreSave",                 {"--explore", "--save"},                    "--save cannot be used with --explore"},
    FlagsCase{"ListTakesArchive",            {"--archive", "--list"},                    ""},
    FlagsCase{"ListCost",                    {"--archive", "--list", "--cost"},          "--cost cannot be used with --list"},
    FlagsCase{"ListWinsOverExplore",         {"--archive", "--list", "--explore"},       "--explore cannot be used with --list"},
    FlagsCase{"ImportTakesNote",             {"--archive", "--import-data", "--note"},   ""},
    FlagsCase{"ImportData",                  {"--archive", "--import-data", "--data"},   "--data cannot be used with --import-data"},
    FlagsCase{"NoteWithoutImport",           {"--note", "--cost"},                       "--note is used only with --import-data"},
    FlagsCase{"ExportTakesNothing",          {"--export-data", "--archive"},             "--archive cannot be used with --export-data"},
    FlagsCase{"PressTakesEveryOutput",       {"--pdf", "--documents", "--card", "--save", "--archive", "--data-set"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CommandsHelp, NamesEveryCommandWithinEightyColumns) {
    std::istringstream lines(commandsHelp());
    std::string line, all;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 80u) << line;
        all += line + " ";
    }
    for (const RunCommand& command : runCommands()) {
        EXPECT_NE(all.find(std::string(command.synopsis) + ": "), std::string::npos) << command.synopsis;
        for (const TakenFlag& t : command.takes) EXPECT_NE(all.find(t.flag), std::string::npos) << t.flag;
    }
}

}  // namespace
}  // namespace ei
