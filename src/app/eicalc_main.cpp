// eicalc: computes a saved design sheet from a script.
//
//   eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--card] [--tests] [--tests-csv FILE] [--then EDITS]... [--pdf FILE [--documents]] [--save OUT.eis] [--explore] [--archive DB] [--data DIR] [SHEET]
//   eicalc --archive DB --list [TEXT]
//   eicalc --export-data DIR
//   eicalc --archive DB --data-set NAME [...] SHEET
//   eicalc --archive DB --import-data DIR [--note TEXT]
//
// Reads SHEET (or standard input for "-"), a sheet file or a design file,
// presses the compute command N times on the same sheet and Module1, and
// prints the results in sections; --save writes both sheets afterwards,
// --pdf the order's PDF document, and --archive stores the order in the
// archive DB.
#include <algorithm>
#include <csignal>
#include <iostream>

#include "app/eicalc_commands.h"
#include "app/eicalc_run.h"
#ifdef EI_WITH_PDF
#include "app/eicalc_pdf.h"
#endif
#ifdef EI_WITH_ARCHIVE
#include "app/eicalc_archive_qt.h"
#include "app/qt_run.h"
#endif

namespace {

// One line per flag; data/man/eicalc.1 lists the same flags.
const char* const kHelp =
    "usage: eicalc [--presses N] [--answer TEXT]... [--date TEXT] [--cost] [--trace] [--card] [--tests] [--tests-csv "
    "FILE] [--then EDITS]... [--pdf "
    "FILE [--documents]] [--save OUT.eis] [--explore] [--archive DB] [--data DIR] [SHEET]\n"
    "       eicalc --archive DB --list [TEXT]\n"
    "       eicalc --archive DB --submit V | --approve V | --release V | --void V | --return V --comment TEXT\n"
    "       eicalc --archive DB --upgrade\n"
    "       eicalc --export-data DIR\n"
    "       eicalc --archive DB --data-set NAME [...] SHEET\n"
    "       eicalc --archive DB --import-data DIR [--note TEXT]\n"
    "       eicalc --optimise [--limit LIST] [--metals LIST] [--shapes LIST] [--b-min T] [--b-step T] [--jobs N] "
    "SHEET\n"
    "\n"
    "Computes the design sheet SHEET (standard input when SHEET is \"-\" or not given)\n"
    "and prints the results in sections: [outcome], [prompts], [surface], [sheet],\n"
    "[module1], [listing], [advice], [writes], [cost], [prices], [card], [tests]. SHEET may be a design file\n"
    "(.eis): its [cost] part fills the cost sheet.\n"
    "\n"
    "  --presses N     press the compute command N times on the same sheet (1 to 1000,\n"
    "                  default 1)\n"
    "  --answer TEXT   answer the next number prompt; once per prompt, in order\n"
    "                  (a prompt without an answer is cancelled)\n"
    "  --date TEXT     use TEXT as today's date\n"
    "  --cost          price the design on the cost sheet\n"
    "  --trace         list every field write\n"
    "  --card          print the winding card of the last press, last, in [card]\n"
    "                  (one line saying why there is none when it did not fit)\n"
    "  --tests         print the test plan of the last press in [tests], after\n"
    "                  [card] (one line saying why there is none when it did not fit)\n"
    "  --tests-csv FILE  write its tests as CSV for an automatic tester (none, and exit\n"
    "                  status 1, when the last press did not fit)\n"
    "  --then EDITS    then type the fields of the sheet file EDITS and press once more;\n"
    "                  repeatable, in order (with --cost, priced after every step)\n"
    "  --explore       instead of pressing: every core of the catalogue as CSV rows\n"
    "                  (the first --answer answers the 王字 section question)\n"
    "  --optimise      instead of pressing: the designs within the limits over every\n"
    "                  core, stack, B, metal and shape, cheapest first, as CSV rows;\n"
    "                  the counts tried, feasible and failed per limit on standard error\n"
    "  --limit LIST    with --optimise: rise=K,regulation=P,efficiency=P,noload=MA,\n"
    "                  weight=G,layers=1 (rise and regulation may be off;\n"
    "                  regulation-of=load takes (U0-U)/U)\n"
    "  --metals LIST   with --optimise: of cu,cca,al (default all three)\n"
    "  --shapes LIST   with --optimise: of equal,shared,bigsmall (default the sheet's)\n"
    "  --b-min T       with --optimise: the lowest flux density (0.5 to 2.5, default 1.0)\n"
    "  --b-step T      with --optimise: its step (0.01 to 0.5, default 0.05)\n"
    "  --jobs N        with --optimise: threads (default every core)\n"
    "  --pdf FILE      after the presses, write the order as a PDF document to FILE:\n"
    "                  the design sheet, the listing of the last press that fitted\n"
    "                  and, with --cost, the cost sheet (needs no display)\n"
    "  --documents     with --pdf: then the winding card, the datasheet, the test\n"
    "                  plan, 报价核算 and 报价单, one A4 page each, and the sample\n"
    "                  approval (承认书) with its pages\n"
    "  --save OUT.eis  after the presses (and the cost sheet's compute), write both\n"
    "                  sheets to the design file OUT.eis\n"
    "  --archive DB    store the sheet after the presses as one version of its order in\n"
    "                  the archive DB (an SQLite file or postgresql://user@host:port/db)\n"
    "  --list          with --archive: print every version whose field texts contain TEXT\n"
    "                  (all when not given) as CSV, newest first; reads no sheet\n"
    "  --reason TEXT   with --archive: the reason (变更说明) kept with the version; needed\n"
    "                  once the order was released\n"
    "  --author TEXT   with an SQLite --archive: who stores or takes the step (else the\n"
    "                  login name); the server records its own user\n"
    "  --submit V, --approve V, --release V, --void V, --return V\n"
    "                  with --archive: take that status step on the stored version V\n"
    "                  (the id column of --list) and print its new status as CSV\n"
    "  --comment TEXT  with --return: why the version goes back\n"
    "  --upgrade       with --archive: bring the archive (on PostgreSQL its roles and\n"
    "                  grants too) up to date; for an administrator\n"
    "  --data DIR      use the data set of the CSV files in DIR instead of 出厂资料\n"
    "                  (cores, bobbins and prices; [prices] names it after [cost])\n"
    "  --data-set NAME with --archive: use the newest version of the data set NAME\n"
    "                  kept in the archive DB (not with --data)\n"
    "  --export-data DIR  write 出厂资料 as CSV files into DIR and exit\n"
    "  --import-data DIR  with --archive: store the data set of the CSV files in DIR\n"
    "                  as a new version of the name in its price_list.csv, print the\n"
    "                  version made and exit\n"
    "  --note TEXT     with --import-data: the note of the version it makes\n"
    "  --help          print this help and exit (as the first argument)\n"
    "  --version       print the version and exit (as the first argument)\n"
    "\n"
    "The outputs --pdf, --archive and --save are done each on its own.\n"
    "\n"
    "Exit status: 0 when the commands ran, 1 when one or more outputs failed (each\n"
    "told on standard error), 2 for a bad command line or sheet file.\n";

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // past a file-size limit a write fails with EFBIG, which the writers report
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--help") {
        std::cout << kHelp << '\n' << ei::commandsHelp();
        return 0;
    }
    if (!args.empty() && args.front() == "--version") {
        std::cout << "eicalc " EI_VERSION "\n";
        return 0;
    }
#ifdef EI_WITH_ARCHIVE
    const ei::QtRunScope qt;  // ends Qt before the exit handlers run
    ei::QtRunArchive archive;
    ei::RunArchive* const runArchive = &archive;
#else
    ei::RunArchive* const runArchive = nullptr;
#endif
#ifdef EI_WITH_PDF
#ifdef EI_WITH_ARCHIVE
    // The archive would start Qt without painting before the PDF is drawn.
    if (std::find(args.begin(), args.end(), "--pdf") != args.end()) ei::startQtRun(true);
#endif
    return ei::runEicalc(args, std::cin, std::cout, std::cerr, ei::gui::writeRunPdf, runArchive);
#else
    return ei::runEicalc(args, std::cin, std::cout, std::cerr, {}, runArchive);
#endif
}
