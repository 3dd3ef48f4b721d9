// eisheet: the design data sheet and the cost sheet on the desktop.
//
//   eisheet [--screenshot DIR]
//
// --screenshot writes pictures of both sheets into DIR and ends.
#include <cstdio>
#include <cstring>

#include "sheets/qt/design_window.h"

namespace {

// One line per flag; data/man/eisheet.1 lists the same flags.
const char* const kHelp =
    "usage: eisheet [--screenshot DIR]\n"
    "\n"
    "Shows the design data sheet of a small EI transformer and its cost sheet.\n"
    "\n"
    "  --screenshot DIR  write pictures of both sheets into DIR and end\n"
    "  --help            print this help and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, are accepted as well.\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so that it works without a display.
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    return ei::gui::runEisheet(argc, argv);
}
