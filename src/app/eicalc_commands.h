// eicalc's commands and the flags each takes: the one list that the runner
// refuses flags by, and that --help, the manual page and README show.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ei {

// A flag a command takes, with the name of its value, if any; `onlyWith`
// names a flag it is taken only together with.
struct TakenFlag {
    std::string_view flag;
    std::string_view value;
    std::string_view onlyWith = {};
};

struct RunCommand {
    std::string_view flag;      // the flag that makes the command; empty for the press
    std::string_view synopsis;  // as README's table shows it
    std::string_view operand;   // the positional argument it takes; empty for none
    std::span<const TakenFlag> takes;
};

// The commands in the order they win when flags of several are given, the
// press last.
std::span<const RunCommand> runCommands();

// The command that `flags` (every flag given, in order) make.
const RunCommand& commandOf(const std::vector<std::string>& flags);

// Why a flag given cannot be used with its command; none when all can.
std::optional<std::string> flagRefused(const std::vector<std::string>& flags);

// Which flags each command takes, for --help (lines of at most 80 columns),
// the manual page and README.
std::string commandsHelp();
std::string commandsManPage();
std::string commandsReadme();

}  // namespace ei
