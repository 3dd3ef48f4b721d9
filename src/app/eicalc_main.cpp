// eicalc: computes a saved design sheet from a script.
//
//   eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--then EDITS]... [--pdf FILE] [--explore] [SHEET]
//
// Reads SHEET (or standard input for "-"), presses the compute command N
// times on the same sheet and Module1, and prints the results in sections;
// with --pdf also writes the order's PDF document.
#include <iostream>

#include "app/eicalc_run.h"
#ifdef EI_WITH_PDF
#include "app/eicalc_pdf.h"
#endif

namespace {

// One line per flag; data/man/eicalc.1 lists the same flags.
const char* const kHelp =
    "usage: eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--then EDITS]... [--pdf FILE] [--explore] [SHEET]\n"
    "\n"
    "Computes the design sheet SHEET (standard input when SHEET is \"-\" or not given)\n"
    "and prints the results in sections: [outcome], [prompts], [surface], [sheet],\n"
    "[module1], [listing], [writes], [cost].\n"
    "\n"
    "  --presses N     press the compute command N times on the same sheet (default 1)\n"
    "  --answer TEXT   answer the next number prompt; once per prompt, in order\n"
    "                  (a prompt without an answer is cancelled)\n"
    "  --date TEXT     use TEXT as today's date\n"
    "  --cost          price the design on the cost sheet\n"
    "  --trace         list every field write\n"
    "  --then EDITS    then type the fields of the sheet file EDITS and press once more;\n"
    "                  repeatable, in order (with --cost, priced after every step)\n"
    "  --explore       instead of pressing: every core of the catalogue as CSV rows\n"
    "                  (the first --answer answers the 王字 section question)\n"
    "  --pdf FILE      after the presses, write the order as a PDF document to FILE:\n"
    "                  the design sheet, the listing of the last press that fitted\n"
    "                  and, with --cost, the cost sheet (needs no display)\n"
    "  --help          print this help and exit (as the first argument)\n"
    "\n"
    "Exit status: 0 when the commands ran, 1 when an output file could not be written,\n"
    "2 for a bad command line or sheet file.\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--help") {
        std::cout << kHelp;
        return 0;
    }
#ifdef EI_WITH_PDF
    return ei::runEicalc(args, std::cin, std::cout, std::cerr, ei::gui::writeRunPdf);
#else
    return ei::runEicalc(args, std::cin, std::cout, std::cerr);
#endif
}
