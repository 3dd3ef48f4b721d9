/*
 * Holds the tables of commands and their flags and derives everything else from them. flagRefused
 * finds the command with commandOf, looks each flag up in that command's table and words the
 * refusal; the three text functions walk the same kCommands for the help, the manual page and
 * README. A flag added to a table is therefore accepted and documented in one step. The tables are
 * constants, so the functions share no changing state and can be called in any order.
 */
#include "app/eicalc_commands.h"

#include <algorithm>

#include "app/man_page_text.h"

namespace ei {

namespace {

// clang-format off
constexpr TakenFlag kPressFlags[] = {
    // flag          value      only with
    {"--presses",   "N"},
    {"--answer",    "TEXT"},
    {"--date",      "TEXT"},
    {"--cost",      ""},
    {"--trace",     ""},
    {"--card",      ""},
    {"--tests",     ""},
    {"--tests-csv", "FILE"},
    {"--then",      "EDITS"},
    {"--pdf",       "FILE"},
    {"--documents", "",        "--pdf"},
    {"--save",      "OUT.eis"},
    {"--archive",   "DB"},
    {"--data",      "DIR"},
    {"--data-set",  "NAME",    "--archive"},
    {"--reason",    "TEXT",    "--archive"},
    {"--author",    "TEXT",    "--archive"},
};
// --archive and --data-set name each other, so either one alone is refused: here the archive is
// only the place a data set is read from. In the press's table --archive stands alone, because a
// press can store its order there.
constexpr TakenFlag kExploreFlags[] = {
    {"--answer",    "TEXT"},
    {"--date",      "TEXT"},
    {"--data",      "DIR"},
    {"--archive",   "DB",      "--data-set"},
    {"--data-set",  "NAME",    "--archive"},
};
constexpr TakenFlag kOptimiseFlags[] = {
    {"--limit",     "LIST"},
    {"--metals",    "LIST"},
    {"--shapes",    "LIST"},
    {"--b-min",     "T"},
    {"--b-step",    "T"},
    {"--jobs",      "N"},
    {"--data",      "DIR"},
    {"--archive",   "DB",      "--data-set"},
    {"--data-set",  "NAME",    "--archive"},
};
constexpr TakenFlag kListFlags[] = {
    {"--archive",   "DB"},
};
constexpr TakenFlag kCompareFlags[] = {
    {"--archive",   "DB"},
};
constexpr TakenFlag kStepFlags[] = {
    {"--archive",   "DB"},
    {"--author",    "TEXT"},
};
// The step flags and --comment, so a comment given with --submit, --approve, --release or --void
// is refused.
constexpr TakenFlag kReturnFlags[] = {
    {"--archive",   "DB"},
    {"--author",    "TEXT"},
    {"--comment",   "TEXT"},
};
constexpr TakenFlag kImportFlags[] = {
    {"--archive",   "DB"},
    {"--note",      "TEXT"},
};

// The order of the rows decides: commandOf returns the first row whose flag was given, and the
// empty flag matches anything, so the press must stay last. With --explore and --list both given,
// --list wins and --explore is then refused as a flag it does not take.
constexpr RunCommand kCommands[] = {
    // flag            synopsis                               operand  takes
    {"--export-data", "eicalc --export-data DIR",             "",      {}},
    {"--import-data", "eicalc --archive DB --import-data DIR", "",      kImportFlags},
    {"--list",        "eicalc --archive DB --list [TEXT]",    "TEXT",  kListFlags},
    {"--compare",     "eicalc --archive DB --compare V1 V2",  "",      kCompareFlags},
    {"--upgrade",     "eicalc --archive DB --upgrade",        "",      kListFlags},
    {"--submit",      "eicalc --archive DB --submit V",       "",      kStepFlags},
    {"--return",      "eicalc --archive DB --return V",       "",      kReturnFlags},
    {"--approve",     "eicalc --archive DB --approve V",      "",      kStepFlags},
    {"--release",     "eicalc --archive DB --release V",      "",      kStepFlags},
    {"--void",        "eicalc --archive DB --void V",         "",      kStepFlags},
    {"--optimise",    "eicalc --optimise SHEET",              "SHEET", kOptimiseFlags},
    {"--explore",     "eicalc --explore [SHEET]",             "SHEET", kExploreFlags},
    {"",              "eicalc [SHEET]",                       "SHEET", kPressFlags},
};
// clang-format on

bool given(const std::vector<std::string>& flags, std::string_view flag) {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Points into the constant tables, so the result stays valid; null means the command does not take
// the flag.
const TakenFlag* taken(const RunCommand& command, std::string_view flag) {
    for (const TakenFlag& t : command.takes) {
        if (t.flag == flag) return &t;
    }
    return nullptr;
}

std::string withValue(const TakenFlag& t) {
    std::string text(t.flag);
    if (!t.value.empty()) text.append(" ").append(t.value);
    return text;
}

// "--answer TEXT, --archive DB with --data-set, … and SHEET": each flag
// taken, the ones only taken with another saying so; `open` and `close` mark
// each flag.
std::string takenList(const RunCommand& command, std::string_view open, std::string_view close) {
    std::vector<std::string> parts;
    for (const TakenFlag& t : command.takes) {
        std::string part = std::string(open) + withValue(t) + std::string(close);
        if (!t.onlyWith.empty()) part.append(" with ").append(open).append(t.onlyWith).append(close);
        parts.push_back(part);
    }
    if (!command.operand.empty()) parts.emplace_back(command.operand);
    // Reached by --export-data, which has neither flags nor an operand.
    if (parts.empty()) return "nothing else, no SHEET";
    std::string text;
    // Nothing goes before the first part, " and " before the last and ", " before the others:
    // --submit gives "--archive DB and --author TEXT, no SHEET".
    for (std::size_t i = 0; i < parts.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ").append(parts[i]);
    if (command.operand.empty()) text += ", no SHEET";
    return text;
}

std::string commandName(const RunCommand& command) {
    return command.flag.empty() ? std::string("the press") : std::string(command.flag);
}

// Breaks `text` at spaces into lines of at most `width` columns, the first
// after `indent`, the others after `indent` and two spaces more.
std::string wrapped(const std::string& text, std::size_t width, std::string indent) {
    std::string out, line;
    std::size_t start = 0;
    // `<=` lets an empty last word through; `start` becomes size + 1 after the last word, which
    // ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the joining space. With width 80, an indent of 2 and a line of 70, a word of 7
        // still fits (80) and one of 8 starts a new line. A word wider than the line is not cut
        // but gets a line to itself.
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > width) {
            out.append(indent).append(line).append("\n");
            line.clear();
            // True only right after the first line was written, when its line break is the sole
            // one in `out`; so the indent grows once and not with every line.
            if (out.find('\n') == out.size() - 1) indent += "  ";
        }
        line.append(line.empty() ? "" : " ").append(word);
        start = end + 1;
    }
    if (!line.empty()) out.append(indent).append(line).append("\n");
    return out;
}

}  // namespace

std::span<const RunCommand> runCommands() { return kCommands; }

const RunCommand& commandOf(const std::vector<std::string>& flags) {
    for (const RunCommand& command : kCommands) {
        if (command.flag.empty() || given(flags, command.flag)) return command;
    }
    // Not reached while the last row has an empty flag, which matches whatever was given; it gives
    // the function a result on every path.
    return kCommands[std::size(kCommands) - 1];
}

std::optional<std::string> flagRefused(const std::vector<std::string>& flags) {
    const RunCommand& command = commandOf(flags);
    // Flags are checked in the order given, and the first one refused decides the message.
    for (const std::string& flag : flags) {
        if (flag == command.flag) continue;
        const TakenFlag* t = taken(command, flag);
        // For the press, a flag it does not take may belong to another command, and naming that
        // one helps more than listing the press's flags: --note gives "--note is used only with
        // --import-data". A flag in no table falls through to the general message.
        if (!t && command.flag.empty()) {
            for (const RunCommand& other : kCommands) {
                if (taken(other, flag)) return flag + " is used only with " + std::string(other.flag);
            }
        }
        // Both refusals below end with this list. "only " is left out for a command without flags,
        // giving "(it takes nothing else, no SHEET)".
        const std::string takes =
            " (it takes " + std::string(command.takes.empty() ? "" : "only ") + takenList(command, "", "") + ")";
        if (!t) return flag + " cannot be used with " + commandName(command) + takes;
        if (!t->onlyWith.empty() && !given(flags, t->onlyWith))
            return flag + " cannot be used with " + commandName(command) + " without " + std::string(t->onlyWith) +
                   takes;
    }
    return std::nullopt;
}

std::string commandsHelp() {
    std::string text = "Which flags each command takes (any other is refused):\n";
    for (const RunCommand& command : kCommands)
        text += wrapped(std::string(command.synopsis) + ": " + takenList(command, "", ""), 80, "  ");
    return text;
}

std::string commandsManPage() {
    std::string text = ".PP\nWhich flags each command takes; any other is refused with status 2:\n";
    for (const RunCommand& command : kCommands) {
        // .TP takes the next line as the tag and the text after it as the indented paragraph, so
        // the synopsis must end its line before the list starts.
        text.append(".TP\n.B ").append(manPageText(command.synopsis)).append("\n");
        text.append(manPageText(takenList(command, "", ""))).append(".\n");
    }
    return text;
}

std::string commandsReadme() {
    std::string text = "| command | takes |\n|---|---|\n";
    for (const RunCommand& command : kCommands) {
        // A "|" in a synopsis or value name would split the table cell, so the tables must stay
        // free of it.
        text.append("| `").append(command.synopsis).append("`");
        if (command.flag.empty()) text += " (press)";
        text.append(" | ").append(takenList(command, "`", "`")).append(" |\n");
    }
    return text;
}

}  // namespace ei
