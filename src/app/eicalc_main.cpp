// eicalc: computes a saved design sheet from a script.
//
//   eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--save OUT.eis] [SHEET]
//
// Reads SHEET (or standard input for "-"), a sheet file or a design file,
// presses the compute command N times on the same sheet and Module1, and
// prints the results in sections; --save writes both sheets afterwards.
#include <iostream>

#include "app/eicalc_run.h"

namespace {

// One line per flag; data/man/eicalc.1 lists the same flags.
const char* const kHelp =
    "usage: eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--save OUT.eis] [SHEET]\n"
    "\n"
    "Computes the design sheet SHEET (standard input when SHEET is \"-\" or not given)\n"
    "and prints the results in sections: [outcome], [prompts], [surface], [sheet],\n"
    "[module1], [listing], [writes], [cost]. SHEET may be a design file (.eis): its\n"
    "[cost] part fills the cost sheet.\n"
    "\n"
    "  --presses N     press the compute command N times on the same sheet (default 1)\n"
    "  --answer TEXT   answer the next number prompt; once per prompt, in order\n"
    "                  (a prompt without an answer is cancelled)\n"
    "  --date TEXT     use TEXT as today's date\n"
    "  --cost          price the design on the cost sheet\n"
    "  --trace         list every field write\n"
    "  --save OUT.eis  after the presses (and the cost sheet's compute), write both\n"
    "                  sheets to the design file OUT.eis\n"
    "  --help          print this help and exit (as the first argument)\n"
    "\n"
    "Exit status: 0 when the commands ran, 1 when an output file could not be\n"
    "written, 2 for a bad command line or sheet file.\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--help") {
        std::cout << kHelp;
        return 0;
    }
    return ei::runEicalc(args, std::cin, std::cout, std::cerr);
}
